// The page in Chromium against the programs: each case is typed into the
// form and the same case is given to karvo-case, whose lines and files are
// the console programs' own (the library's tests feed its cases to karvo50
// and karvo20); the target lines, the result and the downloaded PARBALL and
// PAROVER must be theirs, byte for byte. Then the address round trip (a link
// reproduces the case; back and forward work), a refused entry and what the
// page says beside the figures (a notice, a score awaited), women's cases
// against karvo-case's women's cases and its men's; then the
// page offline and updated (offline_checks.mjs), at phone and desktop widths
// (layout_checks.mjs), the warnings and refusals the page adds to the
// console's rules (entry_checks.mjs) and the printed sheet (print_checks.mjs).
//
// node browser_test.mjs --url http://127.0.0.1:PORT/ --bin BUILD/bin
//                       --work SCRATCH --page PAGE_FOLDER
//                       --next NEXT_BUILD_FOLDER --stuck STUCK_BUILD_FOLDER
//                       [--only REGEX]

import { execFileSync } from 'node:child_process';
import { readFileSync, rmSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

import { caseJsonOfForm, formCases } from './cases.mjs';
import { entryChecks } from './entry_checks.mjs';
import { desktopBeside, phoneWidths, widestCases } from './layout_checks.mjs';
import { offlineAfterOneVisit, updateThatNeverTakesOver, updateToNextBuild, withoutItsEngine } from './offline_checks.mjs';
import { printChecks } from './print_checks.mjs';
import {
  addressParts, axeReports, checksBeforeTheEngine, desktopPanel, figuresOfTheCaseAsEntered, nothingTypedLost, tapsBeforeTheScripts, tapTargets,
} from './current_checks.mjs';

const options = Object.fromEntries(process.argv.slice(2).reduce((pairs, arg, i, all) =>
  (arg.startsWith('--') ? [...pairs, [arg.slice(2), all[i + 1]]] : pairs), []));
for (const key of ['url', 'bin', 'work', 'page', 'next', 'stuck'])
  if (!options[key]) throw new Error(`--${key} is required`);

// ---- the programs -------------------------------------------------------------

// What the programs show and write for a form's case: the target lines, the
// result line and the par files, as karvo-case gives them.
function programRun(form, players) {
  const outcome = JSON.parse(execFileSync(resolve(options.bin, 'karvo-case'), [],
    { input: JSON.stringify(caseJsonOfForm(form, players)), encoding: 'latin1' }));
  if (outcome.error) throw new Error(`karvo-case refuses ${JSON.stringify(form)}: ${JSON.stringify(outcome.error)}`);
  return {
    targets: outcome.targets.map((t) => t.shown),
    results: outcome.result ? [outcome.result.shown] : [],
    parBall: Buffer.from(outcome.parBall, 'latin1'),
    parOver: Buffer.from(outcome.parOver, 'latin1'),
  };
}

// ---- the page ----------------------------------------------------------------

const failures = [];
function check(condition, what) {
  if (!condition) failures.push(what);
  return condition;
}

// The page works offline: nothing but the page's own server is asked for
// anything.
async function openPage(context, search = '') {
  const page = await context.newPage();
  page.on('request', (request) => {
    const url = request.url();
    check(url.startsWith(options.url) || url.startsWith('blob:') || url.startsWith('data:'),
      `the page asked for ${url}`);
  });
  await page.goto(new URL(search, options.url).href);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

// Overs typed as 30.2 on some cases and 30,2 on others.
const typedOvers = (value, dots) => (dots ? value.replace(',', '.') : value);

async function fillForm(page, form, dots) {
  await page.click('#new-case');
  await page.check(`input[name="format"][value="${form.format}"]`);
  await page.check(`input[name="players"][value="${form.players ?? 'men'}"]`);
  await page.fill('#quota', form.quota);
  for (const [i, row] of form.team1.entries()) {
    await page.click('#add-team1');
    await page.fill(`#t1-${i}-stop`, typedOvers(row.stop, dots));
    await page.fill(`#t1-${i}-wickets`, row.wickets);
    await page.fill(`#t1-${i}-cut`, typedOvers(row.cut, dots));
  }
  await page.fill('#runs', form.runs);
  await page.fill('#team2Overs', form.team2Overs);
  for (const [i, row] of form.team2.entries()) {
    await page.click('#add-team2');
    await page.fill(`#t2-${i}-stop`, typedOvers(row.stop, dots));
    await page.fill(`#t2-${i}-wickets`, row.wickets);
    if (row.cut !== '') await page.fill(`#t2-${i}-cut`, typedOvers(row.cut, dots));
    if (row.penalty !== '') await page.fill(`#t2-${i}-penalty`, row.penalty);
  }
  await page.fill('#score', form.score);
  await page.locator('#score').blur();
}

// The par file the page hands over. With CTest running the calibration
// tool's heavy tests beside this one on two cores, the download has taken
// more than Playwright's usual 30 seconds to start: it is given two minutes.
// Its bytes, with the name it is saved under.
async function download(page, selector) {
  const [file] = await Promise.all([page.waitForEvent('download', { timeout: 120000 }), page.click(selector)]);
  return Object.assign(readFileSync(await file.path()), { savedAs: file.suggestedFilename() });
}

// Where the page marks figures as women's: each figure's caption, the foot
// bar, the headings of the targets, the par tables and the chart.
async function womensMarks(page) {
  return page.evaluate(() => {
    const text = (selector) => [...document.querySelectorAll(selector)].map((e) => e.textContent);
    return {
      captions: text('#targets .step, #result .step'),
      bar: document.getElementById('latest').textContent,
      headings: text('#outcome-title, #par-title, #par-over-title, #par-ball-title, #chart-figure figcaption'),
    };
  });
}

// The figures once the page has worked them out (an update may still be
// waiting for the case's calibration file).
async function pageFigures(page) {
  await page.waitForSelector('#outcome:not([aria-busy])', { state: 'attached' });
  const targets = await page.locator('#targets samp').allTextContents();
  const results = await page.locator('#result samp').allTextContents();
  const alerts = await page.locator('#alerts p').allTextContents();
  const sheet = await page.locator('#par-sheet').isVisible();
  return { targets, results, alerts, sheet };
}

async function compareCase(context, name, form, index) {
  const expected = programRun(form);
  const page = await openPage(context);
  await fillForm(page, form, index % 2 === 1);
  const shown = await pageFigures(page);
  const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
  check(same(shown.targets, expected.targets),
    `${name}: targets ${JSON.stringify(shown.targets)} instead of ${JSON.stringify(expected.targets)}`);
  check(same(shown.results, expected.results),
    `${name}: result ${JSON.stringify(shown.results)} instead of ${JSON.stringify(expected.results)}`);
  check(shown.alerts.every((a) => !/refused|stopped/.test(a)), `${name}: alerts ${JSON.stringify(shown.alerts)}`);
  if (check(shown.sheet === expected.parBall.length > 0, `${name}: par sheet shown ${shown.sheet}`) && shown.sheet) {
    const parBall = await download(page, '#download-parball');
    const parOver = await download(page, '#download-parover');
    check(parBall.equals(expected.parBall), `${name}: downloaded PARBALL differs from the program's`);
    check(parOver.equals(expected.parOver), `${name}: downloaded PAROVER differs from the program's`);
    check(parBall.savedAs === 'PARBALL' && parOver.savedAs === 'PAROVER', `${name}: files saved as ${parBall.savedAs}, ${parOver.savedAs}`);
    const marks = await womensMarks(page);
    check(!/women/i.test(JSON.stringify(marks)), `${name}: a men's case marked women's: ${JSON.stringify(marks)}`);
    check(await page.locator('#chart svg path').count() > 10, `${name}: no chart`);
  }
  await page.close();
  console.log(`ok: ${name} (${expected.targets.length} targets, ${expected.results.length} result)`);
}

// ---- the address and a refused entry ------------------------------------------

async function addressRoundTrip(context) {
  const page = await openPage(context);
  await fillForm(page, formCases.find((c) => c.name === 'odi all three'), true);
  const before = await pageFigures(page);
  const link = page.url();
  check(new URL(link).search.includes('a=30.0_2_44.0'), `address: team-1's stoppage not in ${link}`);

  // The link alone reproduces the case.
  const copy = await openPage(context, new URL(link).search);
  check(JSON.stringify(await pageFigures(copy)) === JSON.stringify(before), 'address: the link shows other figures');
  check(await copy.inputValue('#t2-1-penalty') === '5', 'address: penalty runs not restored');
  await copy.close();

  // Back undoes the last change (the score), forward redoes it.
  await page.goBack();
  check(await page.inputValue('#score') === '', 'address: back did not undo the score');
  check((await pageFigures(page)).results.length === 0, 'address: a result shown without the score');
  await page.goForward();
  check(await page.inputValue('#score') === '120', 'address: forward did not restore the score');
  check(JSON.stringify(await pageFigures(page)) === JSON.stringify(before), 'address: forward shows other figures');
  await page.close();
  console.log('ok: address round trip');
}

// The address is the case in the form at every keystroke, the field still
// focused: keys typed at full speed, the address read back after each. Each
// address, opened in a page of its own, holds the form as it stood at that
// key and shows that case's figures (the program's); and once the typing
// pauses, with the field still focused, the page typed in shows the figures
// of its address. (The address was once written only when the field was
// left: a link sent while typing showed an older case.)
const typedBase = { format: 50, quota: '50', runs: '240', team2Overs: '', score: '', team1: [],
  team2: [{ stop: '30.0', wickets: '3', cut: '40.0', penalty: '0' }] };
const typingRun = [
  { field: '#t2-0-wickets', keys: [['Control+A', '3'], ['6', '6']] },
  { field: '#runs', keys: [['Control+A', '240'], ['2', '2'], ['5', '25'], ['1', '251'], ['Backspace', '25'], ['0', '250']] },
];

async function addressWhileTyping(context) {
  const page = await openPage(context, '?f=50&q=50&r=240&c=30.0_3_40.0_0');
  const form = structuredClone(typedBase);
  const settled = async (what, field) => {
    await page.waitForSelector('#outcome:not([aria-busy])');
    check(await page.evaluate((id) => document.activeElement.id === id, field.slice(1)), `${what}: the field lost focus`);
    const copy = await openPage(context, new URL(page.url()).search);
    const [here, there] = [await pageFigures(page), await pageFigures(copy)];
    check(here.targets.length > 0 && JSON.stringify(here) === JSON.stringify(there),
      `${what}: the page shows ${JSON.stringify(here)}, its address ${page.url()} ${JSON.stringify(there)}`);
    await copy.close();
  };
  const typed = [];
  for (const { field, keys } of typingRun) {
    await page.focus(field);
    for (const [key, value] of keys) {
      await page.keyboard.press(key);
      if (field === '#runs') form.runs = value; else form.team2[0].wickets = value;
      typed.push({ key, search: await page.evaluate(() => location.search), form: structuredClone(form) });
    }
    await settled(`typing into ${field}, paused`, field);
  }
  for (const { key, search, form: expectedForm } of typed) {
    const what = `the address after "${key}" (${search})`;
    const copy = await openPage(context, search);
    const held = { runs: await copy.inputValue('#runs'), wickets: await copy.inputValue('#t2-0-wickets') };
    check(held.runs === expectedForm.runs && held.wickets === expectedForm.team2[0].wickets,
      `${what}: holds ${JSON.stringify(held)}`);
    const expected = programRun(expectedForm);
    const shown = await pageFigures(copy);
    check(JSON.stringify(shown.targets) === JSON.stringify(expected.targets), `${what}: targets ${JSON.stringify(shown.targets)}`);
    await copy.close();
  }
  await page.close();
  console.log(`ok: the address at each of ${typed.length} keys typed`);
}

// An entry as an official makes it: typed, then the field left (the page
// checks an entry once it is complete).
async function enter(page, selector, value) {
  await page.fill(selector, value);
  await page.locator(selector).blur();
}

async function refusedEntry(context) {
  const page = await openPage(context, '?f=20&q=20&r=150&c=10.0_3_15.0_0');
  // Once loaded, the page needs no network at all.
  await context.setOffline(true);
  check((await pageFigures(page)).targets.length === 2, 'refused: the case before the mistake has no targets');
  // 21 overs in a 20-over match: refused beside the field, announced, and
  // nothing else entered is lost.
  await enter(page, '#quota', '21');
  const error = (await page.textContent('#quota-error')).trim();
  check(error !== '', 'refused: no message beside the overs');
  check(await page.getAttribute('#quota', 'aria-invalid') !== null, 'refused: the field is not marked invalid');
  check((await pageFigures(page)).targets.length === 0, 'refused: targets shown for a refused case');
  check(await page.inputValue('#runs') === '150' && await page.inputValue('#t2-0-cut') === '15.0',
    'refused: other entries lost');
  // Fewer wickets at a later stoppage than at an earlier one.
  await enter(page, '#quota', '20');
  await page.click('#add-team2');
  await enter(page, '#t2-1-stop', '12.0');
  await enter(page, '#t2-1-wickets', '2');
  await enter(page, '#t2-1-cut', '13.0');
  await enter(page, '#t2-1-penalty', '0');
  check((await page.textContent('#t2-1-wickets-error')).trim() !== '', 'refused: fewer wickets not refused');
  check((await page.textContent('#status')).includes('correcting'), 'refused: the mistake is not announced');
  await enter(page, '#t2-1-wickets', '4');
  check((await pageFigures(page)).targets.length === 3, 'refused: the corrected case has no targets');
  await page.close();
  await context.setOffline(false);
  console.log('ok: refused entries');
}

// Rows added and removed from the keyboard alone, the focus following.
async function keyboardUse(context) {
  const page = await openPage(context, '?f=50');
  await page.focus('#quota');
  await page.keyboard.type('50');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');  // "Add a stoppage in team-1's innings"
  check(await page.evaluate(() => document.activeElement.id) === 't1-0-stop', 'keyboard: a new row is not focused');
  await page.keyboard.type('20.0');
  for (const text of ['2', '45.0']) {
    await page.keyboard.press('Tab');
    await page.keyboard.type(text);
  }
  await page.keyboard.press('Tab');
  check(await page.evaluate(() => document.activeElement.className) === 'remove', 'keyboard: no remove button next');
  await page.keyboard.press('Enter');
  check(await page.locator('#team1-rows li').count() === 0, 'keyboard: the row was not removed');
  check(await page.evaluate(() => document.activeElement.id) === 'add-team1', 'keyboard: focus lost on removing');
  await page.close();
  console.log('ok: keyboard use');
}

// What the page says beside the figures: the programs' notice at 32
// stoppages, a chase that ended waiting for team-2's score (its targets and
// par files already out), a score entered where none is asked and a result
// below the playing conditions.
async function besideTheFigures(context) {
  let page = await openPage(context, widestCases[0].search);
  const alerts = (await pageFigures(page)).alerts;
  check(alerts.includes('No further interruption can be entered (32 at most)'), `32 stoppages: alerts ${JSON.stringify(alerts)}`);
  await page.close();

  const expected = programRun({ format: 20, quota: '20', runs: '165', team2Overs: '', score: '90', team1: [],
    team2: [{ stop: '12,0', wickets: '4', cut: '12,0', penalty: '0' }] });
  page = await openPage(context, '?f=20&q=20&r=165&c=12.0_4_12.0_0');
  const waiting = await pageFigures(page);
  check(JSON.stringify(waiting.targets) === JSON.stringify(expected.targets) && waiting.results.length === 0,
    `waiting for the score: ${JSON.stringify(waiting)}`);
  check((await page.textContent('#score-error')).includes('enter team-2\'s score'), 'waiting for the score: not asked for');
  check((await download(page, '#download-parball')).equals(expected.parBall), 'waiting for the score: PARBALL differs');
  await enter(page, '#score', '90');
  check(JSON.stringify((await pageFigures(page)).results) === JSON.stringify(expected.results), 'the score entered: no result');
  await page.close();

  page = await openPage(context, '?f=20&q=20&r=165&c=12.0_4_16.0_0&s=90');
  check((await page.textContent('#score-error')).includes('not asked'), 'a score where none is asked: not said');
  check((await pageFigures(page)).results.length === 0, 'a score where none is asked: a result shown');
  await page.close();

  // A result declared on fewer overs for team-2 than the standard playing
  // conditions need (20 in a 50-over match, 5 in a 20-over one) is noted
  // beside it; the result is the program's all the same.
  for (const [format, players, quota, runs, stop, score, needed] of [
    [20, 'women', '10', '80', '4.0', '30', 5], [20, undefined, '20', '165', '5.0', '40', null],
    [50, undefined, '50', '240', '19.5', '90', 20], [50, 'women', '45', '201', '20.0', '95', null]]) {
    const form = { format, quota, runs, team2Overs: '', score, team1: [], team2: [{ stop, wickets: '2', cut: stop, penalty: '0' }] };
    const what = `a result after ${stop} overs of a ${players ?? 'men'}'s ${quota}-over ${format}-over match`;
    const expected = programRun(form, players);
    page = await openPage(context, `?f=${format}${players ? '&p=w' : ''}&q=${quota}&r=${runs}&c=${stop}_2_${stop}_0&s=${score}`);
    check(JSON.stringify((await pageFigures(page)).results) === JSON.stringify(expected.results) && expected.results.length === 1,
      `${what}: the result differs from the program's`);
    const note = (await page.locator('#result .conditions-note').allTextContents()).join('');
    check(needed ? note.includes(`need ${needed} overs for a result in a ${format}-over match`) : note === '', `${what}: noted "${note}"`);
    await page.close();
  }
  console.log('ok: beside the figures');
}

// ---- typing at full speed ------------------------------------------------------

// The form's fields and what a case puts in each, in the order of the form.
function fieldsOfForm(form) {
  return [['#quota', form.quota],
    ...form.team1.flatMap((r, i) => [[`#t1-${i}-stop`, r.stop], [`#t1-${i}-wickets`, r.wickets], [`#t1-${i}-cut`, r.cut]]),
    ['#runs', form.runs], ['#team2Overs', form.team2Overs],
    ...form.team2.flatMap((r, i) => [[`#t2-${i}-stop`, r.stop], [`#t2-${i}-wickets`, r.wickets],
      [`#t2-${i}-cut`, r.cut], [`#t2-${i}-penalty`, r.penalty]]),
    ['#score', form.score]];
}

// Every field holds what was typed, and the page shows the program's figures.
async function nothingLost(page, form, what) {
  await page.waitForSelector('#outcome:not([aria-busy])');
  for (const [field, value] of fieldsOfForm(form)) {
    const held = await page.inputValue(field);
    check(held === value, `${what}: ${field} holds "${held}", not the "${value}" typed`);
  }
  const expected = programRun(form, form.players);
  const shown = await pageFigures(page);
  check(JSON.stringify([shown.targets, shown.results]) === JSON.stringify([expected.targets, expected.results]),
    `${what}: shows ${JSON.stringify(shown)}, the program ${JSON.stringify(expected.targets)} ${JSON.stringify(expected.results)}`);
}

// Keys at full speed, nothing lost: on a phone (390 by 844) each field tapped
// and typed in at once, the score straight after the stoppage that ends the
// chase (its keys were once lost: the form was redrawn while the tap was
// handled, and the caret left the field that had the focus); and a whole
// case from a hardware keyboard alone, Tab from field to field and Enter on
// "Add a stoppage".
const tappedCase = { format: 50, players: 'women', quota: '45', runs: '201', team2Overs: '', score: '180', team1: [],
  team2: [{ stop: '30.0', wickets: '4', cut: '40.0', penalty: '0' }, { stop: '40.0', wickets: '7', cut: '', penalty: '' }] };

async function typedAtFullSpeed(browser) {
  let context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 1 });
  let page = await openPage(context, '?f=50');
  await page.tap('input[name="players"][value="women"]');
  for (const [field, value] of fieldsOfForm(tappedCase)) {
    const row = /^#t2-(\d+)-stop$/.exec(field);
    if (row) await page.tap('#add-team2');
    if (value === '') continue;
    await page.tap(field);
    await page.keyboard.type(value);
  }
  await nothingLost(page, tappedCase, 'tapped and typed on a phone');
  await context.close();

  context = await browser.newContext({ viewport: { width: 820, height: 1180 }, hasTouch: true });
  const form = { ...formCases.find((c) => c.name === 'odi all three'), players: 'women' };
  page = await openPage(context, '?f=50');
  await page.focus('input[name="players"][value="men"]');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Tab');
  await page.keyboard.type(form.quota);
  // From the last field of a row, Tab passes its remove button to "Add a
  // stoppage".
  for (const [kind, rows] of [['team1', form.team1], ['team2', form.team2]]) {
    if (kind === 'team2') {
      for (const text of [form.runs, form.team2Overs]) {
        await page.keyboard.press('Tab');
        await page.keyboard.type(text);
      }
    }
    for (const row of rows) {
      await page.keyboard.press('Tab');
      if (row !== rows[0]) await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
      for (const [i, text] of Object.values(row).entries()) {
        if (i > 0) await page.keyboard.press('Tab');
        await page.keyboard.type(text);
      }
    }
    await page.keyboard.press('Tab');
    if (rows.length) await page.keyboard.press('Tab');
  }
  await page.keyboard.press('Tab');
  await page.keyboard.type(form.score);
  await page.keyboard.press('Tab');
  await nothingLost(page, form, 'a whole case from a hardware keyboard');
  await context.close();
  console.log('ok: typed at full speed, nothing lost');
}

// ---- women's cases ---------------------------------------------------------

// A women's case typed with "Women's" chosen gives the target lines, result,
// PARBALL and PAROVER of karvo-case's same case with "players": "women" (the
// women's calibration, as karvo50 --women and karvo20 --women); never the
// men's.
// The choice is kept in the address through a reload, and the printed sheet
// names the women's calibration.
const womensCaseNames = ['odi all three', 'odi team-2 two stops, play goes on', 't20 team-2 ended at the stop with penalty runs',
  't20 team-1 cut twice'];

async function womensCases(context) {
  const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
  for (const [i, name] of womensCaseNames.entries()) {
    const what = `women's, ${name}`;
    const c = formCases.find((k) => k.name === name);
    const expected = programRun(c, 'women');
    const men = programRun(c);
    check(!expected.parBall.equals(men.parBall), `${what}: the women's PARBALL is the men's`);

    const page = await openPage(context);
    await fillForm(page, { ...c, players: 'women' }, i % 2 === 1);
    const shown = await pageFigures(page);
    check(same(shown.targets, expected.targets),
      `${what}: targets ${JSON.stringify(shown.targets)} instead of the women's ${JSON.stringify(expected.targets)}`);
    check(same(shown.results, expected.results),
      `${what}: result ${JSON.stringify(shown.results)} instead of ${JSON.stringify(expected.results)}`);
    if (check(shown.sheet, `${what}: no par sheet`)) {
      const parBall = await download(page, '#download-parball');
      const parOver = await download(page, '#download-parover');
      check(parBall.equals(expected.parBall), `${what}: downloaded PARBALL differs from the women's`);
      check(parOver.equals(expected.parOver), `${what}: downloaded PAROVER differs`);
      check(parBall.savedAs === 'PARBALL-women' && parOver.savedAs === 'PAROVER-women',
        `${what}: the files are saved as ${parBall.savedAs} and ${parOver.savedAs}`);
    }
    // Every figure on screen says it is women's, and the choice has a
    // heading of its own.
    const marks = await womensMarks(page);
    const women = (t) => t.includes('women\'s calibration');
    check(marks.captions.length === expected.targets.length + expected.results.length && marks.captions.every(women) &&
      women(marks.bar) && marks.headings.length === 5 && marks.headings.every(women), `${what}: marked ${JSON.stringify(marks)}`);
    const heading = page.locator('fieldset.players-choice > legend');
    check(await heading.isVisible() && /women's/.test(await heading.textContent()), `${what}: the choice has no visible heading`);

    // The address keeps the choice: a reload, and the link alone, are women's.
    const search = new URL(page.url()).search;
    check(new URLSearchParams(search).get('p') === 'w', `${what}: the address ${search} has no p=w`);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    check(await page.isChecked('input[name="players"][value="women"]'), `${what}: "Women's" not chosen after a reload`);
    check(same(await pageFigures(page), shown), `${what}: a reload shows other figures`);
    const copy = await openPage(context, search);
    check(same(await pageFigures(copy), shown), `${what}: the link shows other figures`);
    await copy.close();

    // The sheet names the women's calibration: heading, identification,
    // summary and foot.
    await page.emulateMedia({ media: 'print' });
    const file = c.format === 50 ? 'D502014' : 'D202014';
    const sheet = await page.evaluate(() => ({
      title: document.querySelector('.sheet-title').innerText,
      identification: document.getElementById('identification').innerText,
      summary: document.getElementById('case-summary').innerText,
      foot: document.getElementById('sheet-foot').innerText,
    }));
    check(sheet.title.includes('women\'s calibration'), `${what}: the sheet's heading reads "${sheet.title}"`);
    check(sheet.identification.includes(`Women's calibration (women/${file})`), `${what}: the identification reads "${sheet.identification}"`);
    check(sheet.summary.startsWith(`women's ${c.format}-over match`), `${what}: the summary reads "${sheet.summary}"`);
    check(sheet.foot.includes(`karvo${c.format} --women`) && sheet.foot.includes(`calibration file women/${file}`),
      `${what}: the foot reads "${sheet.foot}"`);

    // Back to men's: the men's figures, and the address without p.
    await page.emulateMedia({ media: 'screen' });
    await page.check('input[name="players"][value="men"]');
    const backToMen = await page.waitForFunction((targets) => JSON.stringify([...document.querySelectorAll('#targets samp')]
      .map((t) => t.textContent)) === JSON.stringify(targets), men.targets, { timeout: 5000 }).then(() => true, () => false);
    check(backToMen, `${what}: back to men's, not the men's targets`);
    check(!new URLSearchParams(new URL(page.url()).search).has('p'), `${what}: a men's address ${page.url()} has p`);
    check(!/women/i.test(JSON.stringify(await womensMarks(page))), `${what}: back to men's, still marked women's`);
    await page.close();
    console.log(`ok: ${what} (${expected.targets.length} targets, ${expected.results.length} result)`);
  }
}

// ---- the run ------------------------------------------------------------------

// The checks in the order they run: those in one browser window first, then
// those that open windows of their own size. --only REGEX runs those whose
// name it matches (for a quick look at one part; CTest runs them all).
const inOneWindow = [
  ['cases', async (context) => { for (const [i, c] of formCases.entries()) await compareCase(context, c.name, c, i); }],
  ['address round trip', addressRoundTrip],
  ['address while typing', addressWhileTyping],
  ['women\'s cases', womensCases],
  ['refused entries', refusedEntry],
  ['keyboard use', keyboardUse],
  ['beside the figures', besideTheFigures],
  ['entry checks', (context) => entryChecks(context, options.url, check)],
  ['offline after one visit', (context) => offlineAfterOneVisit(context, options.page, check)],
  ['update to the next build', (context) => updateToNextBuild(context, options.page, options.next, check)],
];
const inWindowsOfTheirOwn = [
  ['typed at full speed', typedAtFullSpeed],
  ['without its engine', (browser) => withoutItsEngine(browser, options.url, options.page, check)],
  ['update that never takes over', (browser) => updateThatNeverTakesOver(browser, options.page, options.stuck, check)],
  ['phone widths', (browser) => phoneWidths(browser, options.url, options.work, check)],
  ['desktop beside', (browser) => desktopBeside(browser, options.url, options.work, check)],
  ['print', (browser) => printChecks(browser, options.url, options.work, check)],
  ['figures of the case as entered', (browser) => figuresOfTheCaseAsEntered(browser, options.url, check)],
  ['nothing typed lost', (browser) => nothingTypedLost(browser, options.url, check)],
  ['taps before the scripts', (browser) => tapsBeforeTheScripts(browser, options.url, check)],
  ['checks before the engine', (browser) => checksBeforeTheEngine(browser, options.url, check)],
  ['address parts', (browser) => addressParts(browser, options.url, check)],
  ['desktop panel', (browser) => desktopPanel(browser, options.url, check)],
  ['tap targets', (browser) => tapTargets(browser, options.url, check)],
  ['axe', (browser) => axeReports(browser, options.url, check)],
];
const chosen = ([name]) => !options.only || new RegExp(options.only, 'i').test(name);

const chromiumFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const userData = join(options.work, 'chromium-profile');
rmSync(userData, { recursive: true, force: true });
const context = await chromium.launchPersistentContext(userData, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  acceptDownloads: true,
  args: chromiumFlags,
});
try {
  for (const [, run] of inOneWindow.filter(chosen)) await run(context);
} finally {
  await context.close();
}
// Phone, desktop and print, each in a fresh window of its own size.
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: chromiumFlags });
try {
  for (const [, run] of inWindowsOfTheirOwn.filter(chosen)) await run(browser);
} finally {
  await browser.close();
}
for (const failure of failures) console.error(`FAILED: ${failure}`);
console.log(`${formCases.length} cases compared; ${failures.length} failure(s)`);
process.exit(failures.length === 0 ? 0 : 1);
