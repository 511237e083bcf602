// The case on the form, checked entry by entry as the console programs check
// it, and made into the case the engine computes (the objects of the npm
// package karvo-case). The figures themselves come from the engine, never
// from here.
//
// On top of the console's own rules the page warns where a figure will not
// read as the official meant it (a ball figure of 6 or more, a figure too wide
// for the program's field) and refuses negative runs, penalty runs and scores.
// A clash between two entries is blamed on the one typed last.

import { formats, womensCalibrationFolder } from './formats.js';

export const ballsPerOver = 6;
export const mostWickets = 9;
export const mostTeam1Stoppages = 32;
export { formats };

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

// Checks every entry; returns { errors: {fieldId: message}, notes: {fieldId:
// message}, notices: [what the programs would say of the case], complete,
// case: the case for the engine (when nothing is wrong), resultAsked,
// score }. `edited` maps a field id to the order in which it was
// last typed in, so that a clash is blamed on the entry just made.
export function checkCase(c, edited = {}) {
  const errors = {};
  const notes = {};
  const notices = [];
  // A men's case is the engine's default and is left without the entry.
  const value = { format: c.format, ...(c.players === 'women' ? { players: 'women' } : {}), team1Stoppages: [], team2Stoppages: [] };
  // Overs and balls as the engine takes them.
  const oversValue = (o) => ({ overs: o.overs, balls: o.balls });
  const fail = (id, message) => { if (!(id in errors)) errors[id] = message; };
  const note = (id, message) => { notes[id] = notes[id] ? `${notes[id]} ${message}` : message; };
  // Of two entries that clash, the one typed last is blamed: the later one
  // in the case when neither was typed here (a link, or both alike).
  const blame = (laterId, laterMessage, earlierId, earlierMessage) => {
    if (earlierId && (edited[earlierId] ?? 0) > (edited[laterId] ?? 0)) fail(earlierId, earlierMessage);
    else fail(laterId, laterMessage);
  };
  const maxOvers = formats[c.format]?.maxOvers ?? 50;

  // The overs an innings was cut to at a stoppage, checked alike in both
  // innings: a ball figure of 6 or more and one too wide for the target line
  // noted, and a cut below the overs bowled at the stoppage blamed on the
  // entry typed last. Gives the overs read (null when unreadable) and
  // whether they clash with the stoppage.
  const checkCut = (row, id, where, stop, example) => {
    const cut = parseOvers(row.cut);
    if (!cut) {
      fail(id('cut'), `${where}: enter the overs and balls the innings was cut to, such as ${example}.`);
      return { cut, belowStop: false };
    }
    const read = ballsNote(row.cut, cut);
    if (read) note(id('cut'), `${where}: ${read}`);
    if (cut.balls > widestRescheduledBalls || cut.balls < 0)
      note(id('cut'), `${where}: the program's target line has one place for the balls and shows ${cut.balls} as *.`);
    const belowStop = Boolean(stop && cut.total < stop.total);
    if (belowStop)
      blame(id('cut'), `${where}: the innings cannot be cut to ${oversOfBalls(cut.total)} overs, less than the ${oversOfBalls(stop.total)} bowled at the stoppage.`,
        id('stop'), `${where}: ${oversOfBalls(stop.total)} overs bowled is more than the ${oversOfBalls(cut.total)} the innings was cut to.`);
    return { cut, belowStop };
  };

  // Overs each side.
  const quota = parseWhole(c.quota);
  const quotaName = 'Overs each side';
  if (String(c.quota ?? '').trim() === '') fail('quota', `${quotaName}: enter the overs each side was to receive.`);
  else if (quota === null) fail('quota', `${quotaName}: enter a whole number of overs, such as ${maxOvers}.`);
  else if (quota > maxOvers) fail('quota', `${quotaName}: at most ${maxOvers} overs each side.`);
  else if (quota < 1) fail('quota', `${quotaName}: at least 1 over each side.`);
  value.oversEach = quota;
  let quotaBalls = quota !== null && quota >= 1 && quota <= maxOvers ? quota * ballsPerOver : null;
  let quotaSource = 'quota';  // the field that set the overs in force

  // Team-1's stoppages.
  const team1 = c.team1 ?? [];
  let lastStop = 0;
  let lastStopSource = null;
  let leastWickets = 0;
  let wicketsSource = null;
  let playOver = false;
  team1.forEach((row, i) => {
    const id = (f) => `t1-${i}-${f}`;
    const where = `Team-1's stoppage ${i + 1}`;
    const earlier = (source) => source ? `stoppage ${Number(source.split('-')[1]) + 1}` : '';
    if (playOver) {
      fail(id('stop'), `${where}: team-1's innings ended at the previous stoppage; remove this one.`);
      return;
    }
    if (i >= mostTeam1Stoppages) {
      fail(id('stop'), `${where}: at most ${mostTeam1Stoppages} stoppages in team-1's innings.`);
      return;
    }
    const stop = parseOvers(row.stop);
    if (!stop) fail(id('stop'), `${where}, overs bowled: enter overs and balls, such as 14.0 or 14,0.`);
    else {
      const read = ballsNote(row.stop, stop);
      if (read) note(id('stop'), `${where}: ${read}`);
      if (stop.total < 0) fail(id('stop'), `${where}: overs bowled cannot be fewer than none.`);
      else if (quotaBalls !== null && stop.total > quotaBalls)
        blame(id('stop'), `${where}: the stoppage at ${oversOfBalls(stop.total)} overs cannot come after the ${describeBalls(quotaBalls)} the innings had.`,
          quotaSource, quotaSource === 'quota'
            ? `${quotaName}: ${quota} overs is fewer than team-1's stoppage ${i + 1} at ${oversOfBalls(stop.total)} overs.`
            : `Team-1's ${earlier(quotaSource)}: the innings cut to ${describeBalls(quotaBalls)} is shorter than stoppage ${i + 1} at ${oversOfBalls(stop.total)} overs.`);
      else if (stop.total < lastStop)
        blame(id('stop'), `${where}: the stoppage at ${oversOfBalls(stop.total)} overs cannot come before ${earlier(lastStopSource)} at ${oversOfBalls(lastStop)} overs.`,
          lastStopSource, `Team-1's ${earlier(lastStopSource)}: the stoppage at ${oversOfBalls(lastStop)} overs cannot come after stoppage ${i + 1} at ${oversOfBalls(stop.total)} overs.`);
    }
    if (stop && stop.total > lastStop) { lastStop = stop.total; lastStopSource = id('stop'); }

    const wickets = parseWhole(row.wickets);
    if (wickets === null) fail(id('wickets'), `${where}: enter the wickets lost, 0 to 9.`);
    else if (wickets < 0) fail(id('wickets'), `${where}: wickets lost cannot be fewer than none.`);
    else if (wickets < leastWickets)
      blame(id('wickets'), `${where}: wickets cannot fall below the ${leastWickets} lost at ${earlier(wicketsSource)}.`,
        wicketsSource, `Team-1's ${earlier(wicketsSource)}: ${leastWickets} wickets is more than the ${wickets} lost at stoppage ${i + 1}.`);
    else if (wickets > mostWickets) fail(id('wickets'), `${where}: at most 9 wickets at a stoppage.`);
    if (wickets !== null && wickets >= leastWickets && wickets <= mostWickets) {
      if (wickets > leastWickets || !wicketsSource) wicketsSource = id('wickets');
      leastWickets = wickets;
    }

    const { cut, belowStop } = checkCut(row, id, where, stop, '45.0');
    if (cut && !belowStop) {
      if (quotaBalls !== null && cut.total > quotaBalls)
        blame(id('cut'), `${where}: the innings cannot be cut to more than its ${describeBalls(quotaBalls)}.`,
          quotaSource, quotaSource === 'quota'
            ? `${quotaName}: ${quota} overs is fewer than the ${oversOfBalls(cut.total)} team-1's stoppage ${i + 1} cut the innings to.`
            : `Team-1's ${earlier(quotaSource)}: the innings cut to ${describeBalls(quotaBalls)} is shorter than the ${oversOfBalls(cut.total)} of stoppage ${i + 1}.`);
      else if (cut.total <= 0) fail(id('cut'), `${where}: an innings cut to 0 balls cannot be valued.`);
    }
    if (stop && cut) value.team1Stoppages.push({ at: oversValue(stop), wickets, cutTo: oversValue(cut) });
    if (stop && cut && cut.total === stop.total) playOver = true;
    if (cut && !(id('cut') in errors) && !(quotaSource in errors)) { quotaBalls = cut.total; quotaSource = id('cut'); }
  });
  // The programs take no more stoppages than this, and say so.
  if (team1.length === mostTeam1Stoppages && !playOver) notices.push('No further interruption can be entered (32 at most)');

  // Team-1's runs.
  const runsText = String(c.runs ?? '').trim();
  if (runsText === '') fail('runs', 'Team-1\'s runs: enter the runs team-1 made.');
  else if (!decimalNumber.test(runsText)) fail('runs', 'Team-1\'s runs: enter the runs as a number, such as 240.');
  else if (Number(runsText) < 0) fail('runs', 'Team-1\'s runs cannot be negative.');
  // Whether a target is too wide for the program's field is not foretold
  // from the runs (a cut innings lowers it): the figures flag it once out.
  value.team1Runs = Number(runsText);

  // Team-2's overs when cut before its innings.
  const oversText = String(c.team2Overs ?? '').trim();
  const oversName = 'Team-2\'s overs before its innings';
  let team2Balls = quotaBalls;
  let team2Source = quotaSource;
  if (oversText !== '') {
    const overs = parseWhole(oversText);
    if (overs === null) fail('team2Overs', `${oversName}: enter a whole number of overs, such as 32.`);
    else if (overs < 0) fail('team2Overs', `${oversName}: overs cannot be fewer than none.`);
    else if (quotaBalls !== null && overs * ballsPerOver > quotaBalls)
      blame('team2Overs', `${oversName}: team-2 cannot get more than the ${describeBalls(quotaBalls)} of the innings in force.`,
        quotaSource, quotaSource === 'quota'
          ? `${quotaName}: ${quota} overs is fewer than the ${overs} team-2 was given.`
          : `Team-1's stoppage ${Number(quotaSource.split('-')[1]) + 1}: the innings cut to ${describeBalls(quotaBalls)} is fewer than the ${overs} overs team-2 was given.`);
    else { team2Balls = overs * ballsPerOver; team2Source = 'team2Overs'; }
    value.team2Overs = overs;
  }

  // Team-2's stoppages.
  const team2 = c.team2 ?? [];
  let resultAsked = false;
  if (team2.length > 0 && team2Balls !== null && team2Balls < 1) {
    fail('t2-0-stop', 'Team-2\'s stoppage 1: team-2 has no overs to bat, so there is no stoppage to enter.');
  } else {
    let ruleQuota = team2Balls;
    let ruleSource = team2Source;
    let last = null;  // the rescheduling in force: { total, toCome }
    let stopAt = 0;
    let stopSource = null;
    let wicketsBefore = 0;
    let wicketsSource2 = null;
    let ended = false;
    const team2Name = (n) => `Team-2's stoppage ${n}`;
    const sourceName = (source) => {
      if (source === 'quota') return quotaName;
      if (source === 'team2Overs') return oversName;
      const [team, row] = source.split('-');
      return `Team-${team === 't1' ? 1 : 2}'s stoppage ${Number(row) + 1}`;
    };
    team2.forEach((row, i) => {
      const id = (f) => `t2-${i}-${f}`;
      const where = team2Name(i + 1);
      if (ended) {
        fail(id('stop'), `${where}: team-2's innings ended at the previous stoppage; remove this one.`);
        return;
      }
      const stop = parseOvers(row.stop);
      if (!stop) fail(id('stop'), `${where}, overs bowled: enter overs and balls, such as 10.3 or 10,3.`);
      else {
        const read = ballsNote(row.stop, stop);
        if (read) note(id('stop'), `${where}: ${read}`);
        if (stop.total < 0) fail(id('stop'), `${where}: overs bowled cannot be fewer than none.`);
        else if (ruleQuota !== null && stop.total > ruleQuota)
          blame(id('stop'), `${where}: the stoppage at ${oversOfBalls(stop.total)} overs cannot come after the ${describeBalls(ruleQuota)} of the innings in force.`,
            ruleSource, `${sourceName(ruleSource)}: the ${describeBalls(ruleQuota)} in force are fewer than team-2's stoppage ${i + 1} at ${oversOfBalls(stop.total)} overs.`);
        else if (stop.total < stopAt)
          blame(id('stop'), `${where}: the stoppage at ${oversOfBalls(stop.total)} overs cannot come before ${sourceName(stopSource).replace('Team-2\'s s', 's')} at ${oversOfBalls(stopAt)} overs.`,
            stopSource, `${sourceName(stopSource)}: the stoppage at ${oversOfBalls(stopAt)} overs cannot come after stoppage ${i + 1} at ${oversOfBalls(stop.total)} overs.`);
      }
      if (stop && stop.total > stopAt) { stopAt = stop.total; stopSource = id('stop'); }

      const wickets = parseWhole(row.wickets);
      if (wickets === null) fail(id('wickets'), `${where}: enter the wickets lost, 0 to 9.`);
      else if (wickets < 0) fail(id('wickets'), `${where}: wickets lost cannot be fewer than none.`);
      else if (wickets < wicketsBefore)
        blame(id('wickets'), `${where}: wickets cannot fall below the ${wicketsBefore} lost at ${sourceName(wicketsSource2).replace('Team-2\'s s', 's')}.`,
          wicketsSource2, `${sourceName(wicketsSource2)}: ${wicketsBefore} wickets is more than the ${wickets} lost at stoppage ${i + 1}.`);
      else if (wickets > mostWickets) fail(id('wickets'), `${where}: at most 9 wickets at a stoppage.`);
      if (wickets !== null && wickets >= wicketsBefore && wickets <= mostWickets) {
        if (wickets > wicketsBefore || !wicketsSource2) wicketsSource2 = id('wickets');
        wicketsBefore = wickets;
      }
      const entry = { at: stop ? oversValue(stop) : null, wickets };
      value.team2Stoppages.push(entry);

      const checkPenalty = () => {
        const penalty = parseWhole(row.penalty);
        if (penalty === null) fail(id('penalty'), `${where}: enter the penalty runs so far, such as 0 or 5.`);
        else if (penalty < 0) fail(id('penalty'), `${where}: penalty runs cannot be negative.`);
        entry.penaltyRuns = penalty;
      };
      const atEnd = stop && ruleQuota !== null && stop.total === ruleQuota;
      if (atEnd) {
        // Stopped at the last ball: nothing to reschedule; the penalty total
        // is asked only at a first stoppage, else the one entered stands.
        notes[id('cut')] = `${where}: not asked, the innings was stopped at its last ball.`;
        if (!last) {
          checkPenalty();
          last = { total: stop.total, toCome: 0 };
        } else {
          notes[id('penalty')] = `${where}: not asked, the total entered at the previous stoppage stands.`;
        }
      } else {
        const { cut, belowStop } = checkCut(row, id, where, stop, '30.0');
        if (cut && !belowStop) {
          if (ruleQuota !== null && cut.total > ruleQuota)
            blame(id('cut'), `${where}: the innings cannot be cut to more than the ${describeBalls(ruleQuota)} in force.`,
              ruleSource, `${sourceName(ruleSource)}: the ${describeBalls(ruleQuota)} in force are fewer than the ${oversOfBalls(cut.total)} team-2's stoppage ${i + 1} cut the innings to.`);
        }
        if (cut) entry.cutTo = oversValue(cut);
        checkPenalty();
        if (cut && stop) last = { total: cut.total, toCome: cut.total - stop.total, source: id('cut') };
      }
      if (last && last.toCome === 0) {
        ended = true;
      } else if (last) {
        ruleQuota = last.total;
        ruleSource = last.source ?? ruleSource;
      }
    });
    resultAsked = team2.length > 0;
  }

  const scoreText = String(c.score ?? '').trim();
  if (scoreText !== '' && parseWhole(scoreText) === null)
    fail('score', 'Team-2\'s score: enter a whole number of runs.');
  else if (scoreText !== '' && parseWhole(scoreText) < 0) fail('score', 'Team-2\'s score cannot be negative.');
  if (scoreText !== '') value.team2Score = parseWhole(scoreText);

  const complete = Object.keys(errors).length === 0;
  return {
    errors,
    notes,
    notices,
    complete,
    case: complete ? value : null,
    resultAsked,
    score: scoreText,
  };
}
