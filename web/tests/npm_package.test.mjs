// The npm package karvo-case, installed from its packed tarball into an empty
// folder, against the outputs of karvo-case (tests/case_command): every case
// there, computed in Node, gives the same outcome or error object, and
// PARBALL and PAROVER byte for byte. Run by run_npm_tests.sh with node --test
// from the folder the package is installed in.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { checkCase, computeCase, ready } from 'karvo-case';

const cases = process.env.KARVO_CASE_COMMAND_CASES;
assert.ok(cases, 'KARVO_CASE_COMMAND_CASES names the folder of karvo-case cases');
const read = (name) => readFileSync(join(cases, name), 'utf8');

// The options a case is run with (one a line); null for a case whose input
// is not read from standard input. A case that karvo-case computes with a
// calibration file by its path (<name>.calibration names the shipped file
// copied there) is given that file's text as calibrationText.
function optionsOf(name) {
  const path = join(cases, `${name}.args`);
  const args = existsSync(path) ? readFileSync(path, 'utf8').split('\n').filter((arg) => arg !== '') : [];
  if (args.some((arg) => !arg.startsWith('-'))) return null;
  const options = args.includes('--no-par-tables') ? { parTables: false } : {};
  const calibration = join(cases, `${name}.calibration`);
  if (existsSync(calibration)) {
    options.calibrationText = readFileSync(join(cases, '..', '..', 'data', read(`${name}.calibration`).trim()), 'utf8');
  }
  return options;
}

// The single cases whose input is JSON (not_json's is not, and an object
// cannot carry that fault), read from standard input.
const singleCases = readdirSync(cases)
  .filter((name) => name.endsWith('.json'))
  .map((name) => name.slice(0, -'.json'.length))
  .filter((name) => !existsSync(join(cases, `${name}.stderr`)) && optionsOf(name) !== null);
// Faults that do not survive JSON.parse (the last of two keys is kept, a
// number beyond range becomes Infinity, bytes after the value are refused
// by it): only their text is handed over.
const textOnly = new Set(['duplicate_key', 'number_beyond_range', 'trailing_bytes']);

test('the package loads its engine in Node', async () => {
  await ready();
});

for (const name of singleCases) {
  test(`${name}: the outcome karvo-case writes`, async () => {
    const options = optionsOf(name);
    const expected = JSON.parse(read(`${name}.out`));
    const outcome = await computeCase(read(`${name}.json`), options);
    assert.deepEqual(outcome, expected);
    // The same case handed over as an object.
    if (!textOnly.has(name)) assert.deepEqual(await computeCase(JSON.parse(read(`${name}.json`)), options), expected);
    for (const [file, entry] of [['PARBALL', 'parBall'], ['PAROVER', 'parOver']]) {
      if (existsSync(join(cases, `${name}.${file}`))) assert.equal(outcome[entry], read(`${name}.${file}`));
    }
  });
}

test('calibrationText stands in for the calibration a case names', async () => {
  const match = { format: 20, oversEach: 20, team1Runs: 130 };
  const womensText = readFileSync(join(cases, '..', '..', 'data', 'women', 'D202014'), 'utf8');
  // The figures are the women's; the outcome names the calibration the case
  // names, here none but the default.
  const { calibration, ...womens } = await computeCase({ ...match, players: 'women' });
  assert.equal(calibration, 'women');
  assert.deepEqual(await computeCase(match, { calibrationText: womensText }), womens);
  assert.notDeepEqual(await computeCase(match), womens);
  const short = await computeCase(match, { calibrationText: womensText.slice(0, 3000) });
  assert.equal(short.error.entry, 'calibration');
  assert.match(short.error.reason, /^Calibration file D202014 ends at record/);
});

test('a season of cases, one by one, as karvo-case --lines writes them', async () => {
  const inputs = read('season.jsonl').split('\n').map((line, index) => [line, index + 1]);
  const expected = read('season.out').split('\n').filter((line) => line !== '').map((line) => JSON.parse(line));
  const outcomes = [];
  for (const [line, number] of inputs) {
    if (line.trim() === '') continue;
    const outcome = await computeCase(line);
    // The batch names the line of an error (a single case has no line), and
    // text that is not JSON is a line there, not a case.
    if (outcome.error) outcome.error.line = number;
    outcomes.push(outcome);
  }
  assert.deepEqual(outcomes, expected);
});

test('the cases the command line tests single out: a refusal and a decided chase', async () => {
  const refused = await computeCase({ format: 20, oversEach: 25, team1Runs: 150 });
  assert.deepEqual(refused, {
    error: {
      entry: 'oversEach',
      reason: "the overs each side must be at least 1 and at most the format's limit",
      consoleRule: 'Maximum number of overs should not exceed 20',
    },
  });
  const decided = await computeCase({
    format: 20, oversEach: 20, team1Runs: 165,
    team2Stoppages: [{ at: { overs: 12, balls: 0 }, wickets: 4, cutTo: { overs: 12, balls: 0 }, penaltyRuns: 0 }],
    team2Score: 95,
  });
  assert.equal(decided.targets.at(-1).runs, 97);
  assert.deepEqual(decided.result, {
    tie: false, parScore: 96, team2Score: 95, winner: 1, margin: 1, shownInFull: true, shown: '  Team-1 wins by   1 Run(s)',
  });
});

test('a case so far: every rule broken at once, entries missing left alone', async () => {
  const check = await checkCase({
    format: 50, oversEach: 50,
    team1Stoppages: [{ at: { overs: 20, balls: 0 }, wickets: 3, cutTo: { overs: 45, balls: 0 } },
      { at: { overs: 19, balls: 0 }, wickets: 2 }, { wickets: 10 }],
  });
  assert.deepEqual(check.broken.map((b) => [b.entry, b.rule, b.clashesWith, b.value, b.limit]), [
    ['team1Stoppages[1].at', 'stoppageBeforeStoppageBefore', 'team1Stoppages[0].at', 114, 120],
    ['team1Stoppages[1].wickets', 'wicketsFewerThanBefore', 'team1Stoppages[0].wickets', 2, 3],
    ['team1Stoppages[2].wickets', 'wicketsAboveNine', undefined, 10, 9],
  ]);
  assert.deepEqual(check.notices, []);
  assert.deepEqual(await checkCase({ format: 20 }), { broken: [], team2Asks: [], notices: [] });
  assert.equal((await checkCase('{"format": 20, "oversEach": "20"}')).error.entry, 'oversEach');
});

test('entries that are not a case are refused by name', async () => {
  const refusals = [
    [{ format: 50, oversEach: 50 }, 'team1Runs', 'is missing'],
    [{ format: 50, oversEach: 50, team1Runs: 200, team1Stopages: [] }, 'team1Stopages', 'is not an entry of a case'],
    [{ format: 30, oversEach: 30, team1Runs: 200 }, 'format', 'must be 50 (ODI) or 20 (T20)'],
    [{ format: 50, oversEach: 4294967296, team1Runs: 200 }, 'oversEach',
      'is outside the range the programs read (-2147483648 to 2147483647)'],
    [{ format: 50, oversEach: 50, team1Runs: '200' }, 'team1Runs', 'must be a number'],
  ];
  for (const [match, entry, reason] of refusals) {
    assert.deepEqual(await computeCase(match), { error: { entry, reason } }, JSON.stringify(match));
  }
  const notJson = await computeCase('{"format": 50,');
  assert.equal(notJson.error.entry, '');
  assert.match(notJson.error.reason, /^the case is not JSON: /);
  assert.deepEqual([notJson.error.line, notJson.error.column], [1, 15]);
  assert.deepEqual(await computeCase(undefined), { error: { entry: '', reason: 'the case is not JSON' } });
});

test('a case larger than the limit is refused before it reaches the engine', async () => {
  const { largestCaseBytes } = await import('karvo-case');
  const padded = `{"format": 50, "oversEach": 50, "team1Runs": 240, "pad": "${'x'.repeat(largestCaseBytes)}"}`;
  const refused = await computeCase(padded);
  assert.equal(refused.error.entry, '');
  assert.match(refused.error.reason, /larger than 1048576 bytes/);
});

test('require() gives the same functions and outcomes as import', async () => {
  const { execFileSync } = await import('node:child_process');
  const script = `
    const { computeCase, ready, largestCaseBytes } = require('karvo-case');
    (async () => {
      await ready();
      const outcome = await computeCase(process.argv[1]);
      process.stdout.write(JSON.stringify({ outcome, largestCaseBytes }));
    })();`;
  const text = read('t20_chase_decided.json');
  const shown = JSON.parse(execFileSync(process.execPath, ['-e', script, text], { encoding: 'utf8' }));
  assert.deepEqual(shown.outcome, await computeCase(text));
  assert.equal(shown.largestCaseBytes, 1048576);
});
