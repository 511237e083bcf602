// The case on the form: the typed text read as the console programs read it,
// and made into the case the engine computes (the objects of the npm
// package karvo-case). What each entry may be is the engine's to say (its
// checkCase, the programs' own rules): here each refusal the engine names is
// worded beside its field. The figures themselves come from the engine too.
//
// On top of the programs' rules the page says "enter ..." for a field left
// empty or unreadable, warns where a figure will not read as the official
// meant it (a ball figure of 6 or more, a figure too wide for the program's
// field), and blames a clash between two entries on the one typed last.

import { ballsPerOver, mostWickets } from './case_facts.js';
import { formats, womensCalibrationFolder } from './formats.js';

export { ballsPerOver, formats };

// Men's or women's: which calibration file of the format the figures come
// from. Men's is the programs' default and leaves the case as it always was;
// women's is the programs' --women.
export const players = {
  men: { name: 'Men\'s', option: '' },
  women: { name: 'Women\'s', option: ' --women' },
};

// The calibration file a case's figures come from, as the programs name it:
// D502014, or women/D502014 for a women's match.
export function calibrationFileOf(c) {
  const file = formats[c.format]?.calibrationFile ?? '';
  return c.players === 'women' ? `${womensCalibrationFolder}/${file}` : file;
}
// The width of the program's field that a typed figure can overflow: the
// balls of a rescheduling, of one figure.
const widestRescheduledBalls = 9;

const wholeNumber = /^[+-]?\d+$/;
const decimalNumber = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;
const int32Max = 2147483647;

// A whole number as the console reads one, or null.
export function parseWhole(text) {
  const t = String(text ?? '').trim();
  if (!wholeNumber.test(t)) return null;
  const value = Number(t);
  if (value > int32Max || value < -int32Max - 1) return null;
  return value;
}

// Overs and balls typed as 30.2, 30,2 or 30 (30 overs); only the total in
// balls counts, as at the console, so 14.8 is 92 balls.
export function parseOvers(text) {
  const m = /^\s*([+-]?\d+)\s*(?:[.,]\s*([+-]?\d+))?\s*$/.exec(String(text ?? ''));
  if (!m) return null;
  const overs = parseWhole(m[1]);
  const balls = m[2] === undefined ? 0 : parseWhole(m[2]);
  if (overs === null || balls === null) return null;
  return { overs, balls, total: overs * ballsPerOver + balls };
}

export function emptyCase(format = 50, playing = 'men') {
  return {
    format, players: playing, quota: '', team1: [], runs: '', team2Overs: '', team2: [], score: '',
    match: { team1Name: '', team2Name: '', competition: '', ground: '', date: '', officials: '' },
  };
}

// Balls as a cricketer writes them: 31.1 is 31 overs and 1 ball.
export function oversOfBalls(total) {
  const sign = total < 0 ? '-' : '';
  const overs = Math.trunc(Math.abs(total) / ballsPerOver);
  return `${sign}${overs}.${Math.abs(total) - overs * ballsPerOver}`;
}

function describeBalls(total) {
  const overs = Math.trunc(total / ballsPerOver);
  const balls = total - overs * ballsPerOver;
  return balls === 0 ? `${overs} overs` : `${overs}.${balls} overs`;
}

function describeRead(o) {
  const overs = Math.trunc(o.total / ballsPerOver);
  const balls = o.total - overs * ballsPerOver;
  return `${overs} over${overs === 1 ? '' : 's'} ${balls} ball${balls === 1 ? '' : 's'}`;
}

// A typed overs figure whose balls are not 0 to 5: the console takes the
// total, so the page says what it will be read as.
function ballsNote(text, o) {
  if (o.balls >= 0 && o.balls < ballsPerOver) return null;
  return `${String(text).trim()} is read as ${describeRead(o)}.`;
}


// ---- the entries named -------------------------------------------------------

const quotaName = 'Overs each side';
const oversName = 'Team-2\'s overs before its innings';
const fieldOfEntry = { oversEach: 'quota', team1Runs: 'runs', team2Overs: 'team2Overs', team2Score: 'score' };
const nameOfEntry = { oversEach: quotaName, team1Runs: 'Team-1\'s runs', team2Overs: oversName, team2Score: 'Team-2\'s score' };
const fieldOfPart = { at: 'stop', wickets: 'wickets', cutTo: 'cut', penaltyRuns: 'penalty' };

// The team and number of the stoppage an entry belongs to
// ("team1Stoppages[1].wickets" is team-1's stoppage 2), or null.
function stoppageOf(entry) {
  const m = /^team([12])Stoppages\[(\d+)\](?:\.(\w+))?/.exec(entry ?? '');
  return m ? { team: Number(m[1]), row: Number(m[2]), part: m[3] } : null;
}

// The form's field of an entry of the case ("team1Stoppages[1].wickets" is
// t1-1-wickets; a whole stoppage is its overs bowled), or null.
export function fieldOf(entry) {
  if (entry in fieldOfEntry) return fieldOfEntry[entry];
  const s = stoppageOf(entry);
  if (!s) return null;
  const part = s.part === undefined ? 'stop' : fieldOfPart[s.part];
  return part ? `t${s.team}-${s.row}-${part}` : null;
}

// The words that name an entry at the head of its message.
function nameOf(entry) {
  if (entry in nameOfEntry) return nameOfEntry[entry];
  const s = stoppageOf(entry);
  return s ? `Team-${s.team}'s stoppage ${s.row + 1}` : entry;
}

// ---- the engine's refusals in the page's words --------------------------------

// What the page says of a rule the engine finds broken: beside the entry
// refused (`later`) and, for a clash, beside the earlier entry it clashes
// with (`earlier`), for when that one was typed last. Overs and balls come
// from the engine in balls.
function refusalWords(b) {
  const where = nameOf(b.entry);
  const own = stoppageOf(b.entry);
  const earlierName = nameOf(b.clashesWith);
  const clash = stoppageOf(b.clashesWith);
  const clashShort = clash ? `stoppage ${clash.row + 1}` : '';
  const value = oversOfBalls(b.value);
  const limit = oversOfBalls(b.limit);
  const inForce = describeBalls(b.limit);
  const byQuota = b.clashesWith === 'oversEach';
  const quotaOvers = b.limit / ballsPerOver;
  switch (b.rule) {
  case 'oversEachAboveLimit':
    return { later: `${quotaName}: at most ${b.limit} overs each side.` };
  case 'oversEachBelowOne':
    return { later: `${quotaName}: at least ${b.limit} over each side.` };
  case 'stoppageBeforeFirstBall':
    return { later: `${where}: overs bowled cannot be fewer than none.` };
  case 'stoppageAfterOversInForce':
    if (own.team === 1) {
      return {
        later: `${where}: the stoppage at ${value} overs cannot come after the ${inForce} the innings had.`,
        earlier: byQuota
          ? `${quotaName}: ${quotaOvers} overs is fewer than team-1's stoppage ${own.row + 1} at ${value} overs.`
          : `${earlierName}: the innings cut to ${inForce} is shorter than stoppage ${own.row + 1} at ${value} overs.`,
      };
    }
    return {
      later: `${where}: the stoppage at ${value} overs cannot come after the ${inForce} of the innings in force.`,
      earlier: `${earlierName}: the ${inForce} in force are fewer than team-2's stoppage ${own.row + 1} at ${value} overs.`,
    };
  case 'stoppageBeforeStoppageBefore':
    return {
      later: `${where}: the stoppage at ${value} overs cannot come before ${clashShort} at ${limit} overs.`,
      earlier: `${earlierName}: the stoppage at ${limit} overs cannot come after stoppage ${own.row + 1} at ${value} overs.`,
    };
  case 'wicketsBelowNone':
    return { later: `${where}: wickets lost cannot be fewer than none.` };
  case 'wicketsFewerThanBefore':
    return {
      later: `${where}: wickets cannot fall below the ${b.limit} lost at ${clashShort}.`,
      earlier: `${earlierName}: ${b.limit} wickets is more than the ${b.value} lost at stoppage ${own.row + 1}.`,
    };
  case 'wicketsAboveNine':
    return { later: `${where}: at most ${b.limit} wickets at a stoppage.` };
  case 'cutBelowStoppage':
    return {
      later: `${where}: the innings cannot be cut to ${value} overs, less than the ${limit} bowled at the stoppage.`,
      earlier: `${where}: ${limit} overs bowled is more than the ${value} the innings was cut to.`,
    };
  case 'cutAboveOversInForce':
    if (own.team === 1) {
      return {
        later: `${where}: the innings cannot be cut to more than its ${inForce}.`,
        earlier: byQuota
          ? `${quotaName}: ${quotaOvers} overs is fewer than the ${value} team-1's stoppage ${own.row + 1} cut the innings to.`
          : `${earlierName}: the innings cut to ${inForce} is shorter than the ${value} of stoppage ${own.row + 1}.`,
      };
    }
    return {
      later: `${where}: the innings cannot be cut to more than the ${inForce} in force.`,
      earlier: `${earlierName}: the ${inForce} in force are fewer than the ${value} team-2's stoppage ${own.row + 1} cut the innings to.`,
    };
  case 'cutToNoBalls':
    return { later: `${where}: an innings cut to 0 balls cannot be valued.` };
  case 'runsBelowNone':
    return { later: own ? `${where}: penalty runs cannot be negative.` : `${where} cannot be negative.` };
  case 'team2OversBelowNone':
    return { later: `${oversName}: overs cannot be fewer than none.` };
  case 'team2OversAboveInnings':
    return {
      later: `${oversName}: team-2 cannot get more than the ${inForce} of the innings in force.`,
      earlier: byQuota
        ? `${quotaName}: ${quotaOvers} overs is fewer than the ${b.value} team-2 was given.`
        : `${earlierName}: the innings cut to ${inForce} is fewer than the ${b.value} overs team-2 was given.`,
    };
  case 'team1StoppagesFull':
    return { later: `${where}: at most ${b.limit} stoppages in team-1's innings.` };
  case 'stoppageAfterTheEnd':
    return { later: `${where}: team-${own.team}'s innings ended at the previous stoppage; remove this one.` };
  case 'noOversToBat':
    return { later: `${where}: team-2 has no overs to bat, so there is no stoppage to enter.` };
  default:
    return { later: `${where}: ${b.reason}.` };
  }
}

// Rules that refuse a whole stoppage: its other fields say nothing more.
const wholeStoppageRules = new Set(['stoppageAfterTheEnd', 'team1StoppagesFull']);
// Entries the programs do not ask for at a stoppage at the last ball: the
// page notes them as not asked and leaves them out of the case.
const notAskedRules = new Set(['cutToAtTheLastBall', 'penaltyAtTheLastBall']);

// ---- the check of the form ----------------------------------------------------

// Checks every entry; returns { errors: {fieldId: message}, notes: {fieldId:
// message}, notices: [what the programs would say of the case], complete,
// case: the case for the engine (when nothing is wrong), score }. `edited`
// maps a field id to the order in which it was last typed in, so that a
// clash is blamed on the entry just made. `rules` is the engine's check of a
// case so far (its checkCase); until the engine is there it is null, only
// what needs no rule is said ("enter ...", how a figure is read), and the
// case is not complete.
export function checkCase(c, edited = {}, rules = null) {
  const errors = {};
  const notes = {};
  // A men's case is the engine's default and is left without the entry.
  const value = { format: c.format, ...(c.players === 'women' ? { players: 'women' } : {}), team1Stoppages: [], team2Stoppages: [] };
  const fail = (id, message) => { if (!(id in errors)) errors[id] = message; };
  const note = (id, message) => { notes[id] = notes[id] ? `${notes[id]} ${message}` : message; };
  // Of two entries that clash, the one typed last is blamed: the later one
  // in the case when neither was typed here (a link, or both alike).
  const blame = (laterId, laterMessage, earlierId, earlierMessage) => {
    if (earlierId && earlierMessage && (edited[earlierId] ?? 0) > (edited[laterId] ?? 0)) fail(earlierId, earlierMessage);
    else fail(laterId, laterMessage);
  };
  const maxOvers = formats[c.format]?.maxOvers ?? 50;
  // Overs and balls as the engine takes them; an entry not read is left out.
  const oversValue = (o) => (o ? { overs: o.overs, balls: o.balls } : undefined);
  const entries = (object) => Object.fromEntries(Object.entries(object).filter(([, v]) => v !== null && v !== undefined));

  // Overs and balls typed at a stoppage: noted where the balls are 6 or more.
  const readOvers = (text, id, where, enter) => {
    const o = parseOvers(text);
    if (!o) fail(id, enter);
    else if (ballsNote(text, o)) note(id, `${where}: ${ballsNote(text, o)}`);
    return o;
  };
  const readWhole = (text, id, enter) => {
    const n = parseWhole(text);
    if (n === null) fail(id, enter);
    return n;
  };
  // The overs an innings was cut to, noted too where the balls are too wide
  // for the program's target line.
  const readCut = (text, id, where, example) => {
    const cut = readOvers(text, id, where, `${where}: enter the overs and balls the innings was cut to, such as ${example}.`);
    if (cut && (cut.balls > widestRescheduledBalls || cut.balls < 0))
      note(id, `${where}: the program's target line has one place for the balls and shows ${cut.balls} as *.`);
    return cut;
  };
  // A stoppage's overs bowled, wickets lost and overs cut to, as read.
  const readStoppage = (row, id, where, stopExample, cutExample) => ({
    at: oversValue(readOvers(row.stop, id('stop'), where, `${where}, overs bowled: enter overs and balls, such as ${stopExample}.`)),
    wickets: readWhole(row.wickets, id('wickets'), `${where}: enter the wickets lost, 0 to ${mostWickets}.`),
    cutTo: oversValue(readCut(row.cut, id('cut'), where, cutExample)),
  });

  // Overs each side.
  const quota = parseWhole(c.quota);
  if (String(c.quota ?? '').trim() === '') fail('quota', `${quotaName}: enter the overs each side was to receive.`);
  else if (quota === null) fail('quota', `${quotaName}: enter a whole number of overs, such as ${maxOvers}.`);
  else value.oversEach = quota;

  // Team-1's stoppages.
  (c.team1 ?? []).forEach((row, i) => {
    const id = (f) => `t1-${i}-${f}`;
    const where = `Team-1's stoppage ${i + 1}`;
    value.team1Stoppages.push(entries(readStoppage(row, id, where, '14.0 or 14,0', '45.0')));
  });

  // Team-1's runs. Whether a target is too wide for the program's field is
  // not foretold from the runs (a cut innings lowers it): the figures flag
  // it once out.
  const runsText = String(c.runs ?? '').trim();
  if (runsText === '') fail('runs', 'Team-1\'s runs: enter the runs team-1 made.');
  else if (!decimalNumber.test(runsText)) fail('runs', 'Team-1\'s runs: enter the runs as a number, such as 240.');
  else value.team1Runs = Number(runsText);

  // Team-2's overs when cut before its innings.
  const oversText = String(c.team2Overs ?? '').trim();
  if (oversText !== '') {
    const overs = readWhole(oversText, 'team2Overs', `${oversName}: enter a whole number of overs, such as 32.`);
    if (overs !== null) value.team2Overs = overs;
  }

  // Team-2's stoppages.
  (c.team2 ?? []).forEach((row, i) => {
    const id = (f) => `t2-${i}-${f}`;
    const where = `Team-2's stoppage ${i + 1}`;
    const penaltyRuns = readWhole(row.penalty, id('penalty'), `${where}: enter the penalty runs so far, such as 0 or 5.`);
    value.team2Stoppages.push(entries({ ...readStoppage(row, id, where, '10.3 or 10,3', '30.0'), penaltyRuns }));
  });

  const scoreText = String(c.score ?? '').trim();
  if (scoreText !== '') {
    const score = readWhole(scoreText, 'score', 'Team-2\'s score: enter a whole number of runs.');
    if (score !== null) value.team2Score = score;
  }

  if (!rules) return { errors, notes, notices: [], complete: false, case: null, score: scoreText };

  // The rules, the engine's: each refusal beside its field in the page's
  // words, a clash beside the entry typed last.
  const verdict = rules(value);
  if (verdict.error) {
    // An entry the engine cannot read at all (runs beyond its figures).
    fail(fieldOf(verdict.error.entry) ?? 'quota', `${nameOf(verdict.error.entry)} ${verdict.error.reason}.`);
    return { errors, notes, notices: [], complete: false, case: null, score: scoreText };
  }
  const clearFields = (prefix) => {
    for (const id of Object.keys(errors)) if (id.startsWith(prefix)) delete errors[id];
    for (const id of Object.keys(notes)) if (id.startsWith(prefix)) delete notes[id];
  };
  // At the last ball of the overs in force nothing is rescheduled, and the
  // penalty total is asked only at team-2's first stoppage.
  (verdict.team2Asks ?? []).forEach((asks, i) => {
    const where = `Team-2's stoppage ${i + 1}`;
    const stoppage = value.team2Stoppages[i];
    if (!asks.cutTo) {
      delete errors[`t2-${i}-cut`];
      notes[`t2-${i}-cut`] = `${where}: not asked, the innings was stopped at its last ball.`;
      delete stoppage.cutTo;
    }
    if (!asks.penaltyRuns) {
      delete errors[`t2-${i}-penalty`];
      notes[`t2-${i}-penalty`] = `${where}: not asked, the total entered at the previous stoppage stands.`;
      delete stoppage.penaltyRuns;
    }
  });
  for (const broken of verdict.broken) {
    if (notAskedRules.has(broken.rule)) continue;
    const field = fieldOf(broken.entry);
    if (broken.rule === 'noOversToBat') clearFields('t2-');
    else if (wholeStoppageRules.has(broken.rule)) clearFields(field.replace(/stop$/, ''));
    const words = refusalWords(broken);
    blame(field, words.later, broken.clashesWith ? fieldOf(broken.clashesWith) : null, words.earlier);
  }

  const complete = Object.keys(errors).length === 0;
  return { errors, notes, notices: verdict.notices ?? [], complete, case: complete ? value : null, score: scoreText };
}
