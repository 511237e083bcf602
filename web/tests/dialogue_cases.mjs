// Console answers turned into the page's form: the dialogue walked in the
// order the console programs ask, written apart from the page's own code.
// Also splits a console input of several cases (tests/transcripts/*.in) into
// single cases.

const isYes = (line) => /^[Yy]/.test(line);
const isAnswer = (line) => /^[YyNn]/.test(line);
const ballsOf = (typed) => {
  const [overs, balls = '0'] = typed.split(',');
  return Number(overs) * 6 + Number(balls);
};

// Returns { form, end, next, another } for the case starting at lines[start], or null when
// the input ends before the case does.
export function formFromDialogue(lines, start, overs) {
  let at = start;
  const next = () => {
    if (at >= lines.length) throw new RangeError('input ended');
    return lines[at++];
  };
  try {
    next();  // the title screen's Enter
    const form = { format: overs, quota: next(), team1: [], runs: '', team2Overs: '', team2: [], score: '' };
    let quotaBalls = Number(form.quota) * 6;
    if (isYes(next())) {
      for (;;) {
        const row = { stop: next(), wickets: next(), cut: next() };
        form.team1.push(row);
        quotaBalls = ballsOf(row.cut);
        if (ballsOf(row.cut) === ballsOf(row.stop) || form.team1.length === 32) break;
        if (!isYes(next())) break;
      }
      form.runs = next();
      next();  // Enter after the target
    } else {
      form.runs = next();
    }
    if (isYes(next())) {
      form.team2Overs = next();
      quotaBalls = Number(form.team2Overs) * 6;
    }
    if (isYes(next()) && quotaBalls >= 1) {
      let last = null;
      for (;;) {
        const row = { stop: next(), wickets: next(), cut: '', penalty: '' };
        form.team2.push(row);
        const stop = ballsOf(row.stop);
        if (stop === quotaBalls) {
          if (!last) {
            row.penalty = next();
            last = { balls: stop, toCome: 0 };
          }
        } else {
          row.cut = next();
          row.penalty = next();
          last = { balls: ballsOf(row.cut), toCome: ballsOf(row.cut) - stop };
        }
        if (last.toCome === 0) break;
        quotaBalls = last.balls;
        if (!isYes(next())) break;
      }
      // The score is asked only when play is over; the next case's answer
      // (or the closing one) is a yes or no.
      if (at < lines.length && !isAnswer(lines[at])) form.score = next();
    }
    const end = at;
    const another = at < lines.length ? next() : 'n';
    return { form, end, next: at, another: isYes(another) };
  } catch (error) {
    if (error instanceof RangeError) return null;
    throw error;
  }
}

// The single cases of a console input, each with its own answer lines.
export function casesOfInput(text, overs) {
  const lines = text.split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  const cases = [];
  let start = 0;
  for (;;) {
    const parsed = formFromDialogue(lines, start, overs);
    if (!parsed) break;
    // The answers of this case alone, without the one to "another case?".
    cases.push({ form: parsed.form, lines: lines.slice(start, parsed.end) });
    if (!parsed.another) break;
    start = parsed.next;
  }
  return cases;
}

// A form's case as the JSON karvo-case takes, written apart from the page's
// own conversion; `players` "women" for a women's case, left out for men's.
const oversOf = (typed) => {
  const [overs, balls = '0'] = typed.replace('.', ',').split(',');
  return { overs: Number(overs), balls: Number(balls) };
};

export function caseJsonOfForm(form, players) {
  const json = { format: form.format, ...(players ? { players } : {}), oversEach: Number(form.quota) };
  json.team1Stoppages = form.team1.map((r) => ({ at: oversOf(r.stop), wickets: Number(r.wickets), cutTo: oversOf(r.cut) }));
  json.team1Runs = Number(form.runs);
  if (form.team2Overs !== '') json.team2Overs = Number(form.team2Overs);
  json.team2Stoppages = form.team2.map((r) => ({
    at: oversOf(r.stop), wickets: Number(r.wickets),
    ...(r.cut !== '' ? { cutTo: oversOf(r.cut) } : {}),
    ...(r.penalty !== '' ? { penaltyRuns: Number(r.penalty) } : {}),
  }));
  if (form.score !== '') json.team2Score = Number(form.score);
  return json;
}
