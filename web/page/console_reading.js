// Reading what the engine wrote: the target and result lines of the console
// dialogue, and the rows of the par files.

const targetMark = /The target score for Team-2 in|The target score for team-2 In/;
const resultMark = /Team-1 wins by|Team-2 wins by|IT IS A TIE/;
export const actualScorePrompt = 'INPUT THE ACTUAL SCORE OF TEAM-2->';
const noticeMarks = [
  'Team-2 has no overs to bat: there is no target to revise.',
  'An innings cut to 0 balls cannot be valued',
  'No further interruption can be entered (32 at most)',
];
const complaintMark = /Incorrect (entry|selection)|should not exceed|should be at least/;

// Console lines as written, without their line ends; a prompt and the answer
// typed after it are on one line at the console, so a line may start with
// the rest of a prompt.
function consoleLines(text) {
  return text.split('\n');
}

// The part of a line from `mark` on, with the blanks that lead the line when
// the mark starts it: the figure exactly as the console shows it.
function figureFrom(line, mark) {
  const at = line.search(mark);
  if (at < 0) return null;
  // A prompt left open before the figure (no line end after an answer read
  // from a script) is cut away; the console's own leading blanks stay.
  const promptEnd = line.lastIndexOf('->', at);
  const start = promptEnd >= 0 ? promptEnd + 2 : 0;
  return line.slice(start);
}

export function readFigures(consoleText) {
  const targets = [];
  const results = [];
  const notices = [];
  const complaints = [];
  for (const line of consoleLines(consoleText)) {
    const target = figureFrom(line, targetMark);
    if (target !== null) targets.push(target);
    const result = figureFrom(line, resultMark);
    if (result !== null) results.push(result);
    for (const notice of noticeMarks) if (line.includes(notice)) notices.push(notice);
    if (complaintMark.test(line)) complaints.push(line.trim());
  }
  return { targets, results, notices, complaints, asksScore: consoleText.includes(actualScorePrompt) };
}

// Rows of a par file: { overs, balls, par: [10 numbers] }.
export function readParRows(fileText) {
  const rows = [];
  for (const line of fileText.split('\n').slice(3)) {
    const numbers = line.trim().split(/\s+/).map(Number);
    if (numbers.length === 12 && numbers.every(Number.isFinite))
      rows.push({ overs: numbers[0], balls: numbers[1], par: numbers.slice(2) });
  }
  return rows;
}

// A target line read for the big figure: { runs, overs } as an official says
// them ("220", "40.0"), the overs written as a cricketer writes them. The
// three layouts are the driver's ("in 50 Overs &  0 Ball(s)= 250 Runs"),
// the one for team-2's innings cut before it started ("in 40 Overs = 210
// Runs") and the rescheduled ones ("In 44,0 Overs=   215 Runs"). A field
// the program filled with asterisks is kept as shown.
const targetLayouts = [
  /in\s*(\S+) Overs &\s*(\S+) Ball\(s\)=\s*(\S+) Runs/,
  /in\s*(\S+) Overs =\s*()(\S+) Runs/,
  /In\s*(\S+),\s*(\S+) Overs=\s*(\S+) Runs/,
];

export function readTarget(line) {
  for (const layout of targetLayouts) {
    const m = layout.exec(line);
    if (!m) continue;
    const [, overs, balls, runs] = m;
    const whole = /^-?\d+$/;
    let shownOvers = `${overs}.${balls === '' ? '0' : balls}`;
    if (whole.test(overs) && (balls === '' || whole.test(balls))) {
      const total = Number(overs) * 6 + Number(balls || 0);
      const o = Math.trunc(total / 6);
      shownOvers = `${o}.${total - o * 6}`;
    }
    return { runs, overs: shownOvers, fits: !runs.includes('*') && !shownOvers.includes('*') };
  }
  return null;
}

// A result line read for the big figure: "Team-1 wins by 168 runs", or the tie.
export function readResult(line) {
  const m = /(Team-[12]) wins by\s*(\S+) Run\(s\)/.exec(line);
  if (m) return { winner: m[1], margin: m[2], tie: false };
  if (/IT IS A TIE/.test(line)) return { tie: true };
  return null;
}
