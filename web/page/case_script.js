// The case on the form, checked entry by entry as the console programs check
// it, and turned into the lines an official would type at the console. The
// figures themselves come from the engine, never from here.

export const ballsPerOver = 6;
export const mostWickets = 9;
export const mostTeam1Stoppages = 32;
export const formats = { 50: { maxOvers: 50 }, 20: { maxOvers: 20 } };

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
  return { overs, balls, total: overs * ballsPerOver + balls, typed: `${overs},${balls}` };
}

export function emptyCase(format = 50) {
  return { format, quota: '', team1: [], runs: '', team2Overs: '', team2: [], score: '' };
}

function describeBalls(total) {
  const overs = Math.trunc(total / ballsPerOver);
  const balls = total - overs * ballsPerOver;
  return balls === 0 ? `${overs} overs` : `${overs}.${balls} overs`;
}

// Checks every entry; returns { errors: {fieldId: message}, complete,
// answers: the typed lines (when nothing is wrong), resultAsked: whether a
// chase that ends may ask for team-2's score, notes: {fieldId: message} }.
export function checkCase(c) {
  const errors = {};
  const notes = {};
  const lines = [''];  // the title screen waits for Enter
  const fail = (id, message) => { if (!(id in errors)) errors[id] = message; };
  const maxOvers = formats[c.format]?.maxOvers ?? 50;

  // Overs each side.
  const quota = parseWhole(c.quota);
  if (String(c.quota ?? '').trim() === '') fail('quota', 'Enter the overs each side was to receive.');
  else if (quota === null) fail('quota', 'Enter a whole number of overs, such as ' + maxOvers + '.');
  else if (quota > maxOvers) fail('quota', `At most ${maxOvers} overs each side.`);
  else if (quota < 1) fail('quota', 'At least 1 over each side.');
  lines.push(String(c.quota ?? '').trim());
  let quotaBalls = quota !== null && quota >= 1 && quota <= maxOvers ? quota * ballsPerOver : null;

  // Team-1's stoppages.
  const team1 = c.team1 ?? [];
  lines.push(team1.length > 0 ? 'y' : 'n');
  let lastStop = 0;
  let leastWickets = 0;
  let playOver = false;
  team1.forEach((row, i) => {
    const id = (f) => `t1-${i}-${f}`;
    if (playOver) {
      fail(id('stop'), 'Team-1\'s innings ended at the previous stoppage: remove this one.');
      return;
    }
    if (i >= mostTeam1Stoppages) {
      fail(id('stop'), `At most ${mostTeam1Stoppages} stoppages in team-1's innings.`);
      return;
    }
    if (i > 0) lines.push('y');
    const stop = parseOvers(row.stop);
    if (!stop) fail(id('stop'), 'Enter overs and balls, such as 14.0 or 14,0.');
    else if (quotaBalls !== null && stop.total > quotaBalls)
      fail(id('stop'), `The stoppage cannot come after the ${describeBalls(quotaBalls)} the innings had.`);
    else if (stop.total < lastStop) fail(id('stop'), 'The stoppage cannot come before the previous one.');
    if (stop) lastStop = Math.max(lastStop, stop.total);
    lines.push(stop ? stop.typed : '');

    const wickets = parseWhole(row.wickets);
    if (wickets === null) fail(id('wickets'), 'Enter the wickets lost, 0 to 9.');
    else if (wickets < leastWickets) fail(id('wickets'), `Wickets cannot fall below the ${leastWickets} lost before.`);
    else if (wickets > mostWickets) fail(id('wickets'), 'At most 9 wickets at a stoppage.');
    if (wickets !== null && wickets >= leastWickets && wickets <= mostWickets) leastWickets = wickets;
    lines.push(row.wickets === undefined ? '' : String(row.wickets).trim());

    const cut = parseOvers(row.cut);
    if (!cut) fail(id('cut'), 'Enter the overs and balls the innings was cut to, such as 45.0.');
    else if (stop && cut.total < stop.total) fail(id('cut'), 'The innings cannot be cut to less than was bowled at the stoppage.');
    else if (quotaBalls !== null && cut.total > quotaBalls)
      fail(id('cut'), `The innings cannot be cut to more than its ${describeBalls(quotaBalls)}.`);
    else if (cut.total <= 0) fail(id('cut'), 'An innings cut to 0 balls cannot be valued.');
    lines.push(cut ? cut.typed : '');
    if (stop && cut && cut.total === stop.total) playOver = true;
    if (cut && !(id('cut') in errors)) quotaBalls = cut.total;
  });
  if (team1.length > 0 && !playOver && team1.length < mostTeam1Stoppages) lines.push('n');

  // Team-1's runs.
  const runsText = String(c.runs ?? '').trim();
  if (runsText === '') fail('runs', 'Enter the runs team-1 made.');
  else if (!decimalNumber.test(runsText)) fail('runs', 'Enter the runs as a number, such as 240.');
  lines.push(runsText);
  if (team1.length > 0) lines.push('');  // the target is shown and waits for Enter

  // Team-2's overs when cut before its innings.
  const oversText = String(c.team2Overs ?? '').trim();
  let team2Balls = quotaBalls;
  if (oversText === '') {
    lines.push('n');
  } else {
    lines.push('y');
    const overs = parseWhole(oversText);
    if (overs === null) fail('team2Overs', 'Enter a whole number of overs, such as 32.');
    else if (overs < 0) fail('team2Overs', 'Overs cannot be fewer than none.');
    else if (quotaBalls !== null && overs * ballsPerOver > quotaBalls)
      fail('team2Overs', `Team-2 cannot get more than the ${describeBalls(quotaBalls)} of the innings in force.`);
    else team2Balls = overs * ballsPerOver;
    lines.push(oversText);
  }

  // Team-2's stoppages.
  const team2 = c.team2 ?? [];
  lines.push(team2.length > 0 ? 'y' : 'n');
  let resultAsked = false;
  if (team2.length > 0 && team2Balls !== null && team2Balls < 1) {
    fail('t2-0-stop', 'Team-2 has no overs to bat: there is no stoppage to enter.');
  } else {
    let ruleQuota = team2Balls;
    let last = null;  // the rescheduling in force: { total, toCome }
    let stopAt = 0;
    let wicketsBefore = 0;
    let ended = false;
    team2.forEach((row, i) => {
      const id = (f) => `t2-${i}-${f}`;
      if (ended) {
        fail(id('stop'), 'Team-2\'s innings ended at the previous stoppage: remove this one.');
        return;
      }
      if (i > 0) lines.push('y');
      const stop = parseOvers(row.stop);
      if (!stop) fail(id('stop'), 'Enter overs and balls, such as 10.3 or 10,3.');
      else if (ruleQuota !== null && stop.total > ruleQuota)
        fail(id('stop'), `The stoppage cannot come after the ${describeBalls(ruleQuota)} of the innings in force.`);
      else if (stop.total < stopAt) fail(id('stop'), 'The stoppage cannot come before the previous one.');
      if (stop) stopAt = Math.max(stopAt, stop.total);
      lines.push(stop ? stop.typed : '');

      const wickets = parseWhole(row.wickets);
      if (wickets === null) fail(id('wickets'), 'Enter the wickets lost, 0 to 9.');
      else if (wickets < wicketsBefore) fail(id('wickets'), `Wickets cannot fall below the ${wicketsBefore} lost before.`);
      else if (wickets > mostWickets) fail(id('wickets'), 'At most 9 wickets at a stoppage.');
      if (wickets !== null && wickets >= wicketsBefore && wickets <= mostWickets) wicketsBefore = wickets;
      lines.push(row.wickets === undefined ? '' : String(row.wickets).trim());

      const atEnd = stop && ruleQuota !== null && stop.total === ruleQuota;
      if (atEnd) {
        // Stopped at the last ball: nothing to reschedule; the penalty total
        // is asked only at a first stoppage, else the one entered stands.
        notes[id('cut')] = 'Not asked: the innings was stopped at its last ball.';
        if (!last) {
          const penalty = parseWhole(row.penalty);
          if (penalty === null) fail(id('penalty'), 'Enter the penalty runs so far, such as 0 or 5.');
          lines.push(String(row.penalty ?? '').trim());
          last = { total: stop.total, toCome: 0 };
        } else {
          notes[id('penalty')] = 'Not asked: the total entered at the previous stoppage stands.';
        }
      } else {
        const cut = parseOvers(row.cut);
        if (!cut) fail(id('cut'), 'Enter the overs and balls the innings was cut to, such as 30.0.');
        else if (stop && cut.total < stop.total) fail(id('cut'), 'The innings cannot be cut to less than was bowled at the stoppage.');
        else if (ruleQuota !== null && cut.total > ruleQuota)
          fail(id('cut'), `The innings cannot be cut to more than the ${describeBalls(ruleQuota)} in force.`);
        lines.push(cut ? cut.typed : '');
        const penalty = parseWhole(row.penalty);
        if (penalty === null) fail(id('penalty'), 'Enter the penalty runs so far, such as 0 or 5.');
        lines.push(String(row.penalty ?? '').trim());
        if (cut && stop) last = { total: cut.total, toCome: cut.total - stop.total };
      }
      if (last && last.toCome === 0) {
        ended = true;
      } else if (last) {
        ruleQuota = last.total;
      }
    });
    if (team2.length > 0 && !ended) lines.push('n');
    resultAsked = team2.length > 0;
  }

  const scoreText = String(c.score ?? '').trim();
  if (scoreText !== '' && parseWhole(scoreText) === null) fail('score', 'Enter team-2\'s score as a whole number of runs.');

  const complete = Object.keys(errors).length === 0;
  return {
    errors,
    notes,
    complete,
    answers: complete ? lines.map((l) => l + '\n').join('') : null,
    resultAsked,
    score: scoreText,
  };
}
