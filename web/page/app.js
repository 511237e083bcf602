// The page: the form, the engine run on every completed entry, and what it
// shows.

import { ballsPerOver, calibrationFileOf, checkCase, emptyCase, fieldOf, formats, oversOfBalls, parseOvers, players } from './case_script.js';
import { drawParChart } from './par_chart.js';
import { caseToAddress, matchKeys, readAddress } from './case_address.js';
import { keepOffline } from './offline.js';
import { hiddenColumns, fillTable, watchMoreSign } from './par_tables.js';
import { pageVersion } from './version.js';

const $ = (selector, root = document) => root.querySelector(selector);
const touched = new Set();  // fields left once: their missing entries are shown
const edited = {};  // field id -> when it was last typed in, to blame the entry just made
let editCount = 0;
let engine = null;  // the page's engine module, once loaded
let updates = 0;  // counts the updates, so that only the latest is shown
let downloadUrls = [];
let pending = null;  // the check waiting for a pause in the typing
let lastSheet = null;  // what the charts were drawn from, to redraw on resizing
// An entry is checked once it is complete: on leaving the field, or after
// this pause in the typing (so 38.0 is not refused at its 3).
const typingPause = 900;

// ---- the form and the case ------------------------------------------------

function rowFields(kind) {
  return kind === 'team1' ? ['stop', 'wickets', 'cut'] : ['stop', 'wickets', 'cut', 'penalty'];
}

function addRow(kind, values = {}) {
  const list = $(`#${kind}-rows`);
  const item = $(`#${kind}-row`).content.firstElementChild.cloneNode(true);
  for (const field of rowFields(kind)) $(`[data-field="${field}"]`, item).value = values[field] ?? '';
  list.append(item);
  numberRows(kind);
  return item;
}

// Ids, labels and numbers follow the order of the rows.
function numberRows(kind) {
  const prefix = kind === 'team1' ? 't1' : 't2';
  [...$(`#${kind}-rows`).children].forEach((item, i) => {
    item.querySelectorAll('.number').forEach((n) => { n.textContent = String(i + 1); });
    for (const field of rowFields(kind)) {
      const input = $(`[data-field="${field}"]`, item);
      const id = `${prefix}-${i}-${field}`;
      input.id = id;
      const label = input.previousElementSibling;
      label.htmlFor = id;
      const error = input.nextElementSibling;
      error.id = `${id}-error`;
      input.setAttribute('aria-describedby', error.id);
    }
  });
}

function readRows(kind) {
  return [...$(`#${kind}-rows`).children].map((item) => {
    const row = {};
    for (const field of rowFields(kind)) row[field] = $(`[data-field="${field}"]`, item).value;
    return row;
  });
}

function readForm() {
  const c = emptyCase(Number($('input[name="format"]:checked').value), $('input[name="players"]:checked').value);
  c.quota = $('#quota').value;
  c.team1 = readRows('team1');
  c.runs = $('#runs').value;
  c.team2Overs = $('#team2Overs').value;
  c.team2 = readRows('team2');
  c.score = $('#score').value;
  for (const field of Object.keys(matchKeys)) c.match[field] = $(`[data-match="${field}"]`).value.trim();
  return c;
}

function writeForm(c) {
  $(`input[name="format"][value="${c.format}"]`).checked = true;
  $(`input[name="players"][value="${c.players}"]`).checked = true;
  $('#quota').value = c.quota;
  $('#runs').value = c.runs;
  $('#team2Overs').value = c.team2Overs;
  $('#score').value = c.score;
  for (const field of Object.keys(matchKeys)) $(`[data-match="${field}"]`).value = c.match[field] ?? '';
  if (Object.values(c.match).some((v) => v !== '')) $('#match-details').open = true;
  for (const kind of ['team1', 'team2']) {
    $(`#${kind}-rows`).replaceChildren();
    for (const row of kind === 'team1' ? c.team1 : c.team2) addRow(kind, row);
  }
}

// ---- checks beside the fields ---------------------------------------------

// Shows each refused entry, and each warning, beside its field; returns the
// first refusal for the announcement, with the count. Every message names
// its team and stoppage itself.
function showChecks(check, flags = {}) {
  let shown = 0;
  let first = '';
  for (const input of document.querySelectorAll('#case-form input:not([type="radio"]):not([data-match])')) {
    const message = check.errors[input.id];
    const note = [check.notes[input.id], flags[input.id]].filter(Boolean).join(' ');
    const visible = message && (input.value.trim() !== '' || touched.has(input.id));
    const error = document.getElementById(`${input.id}-error`);
    if (!error) continue;
    error.textContent = visible ? [message, note].filter(Boolean).join(' ') : note;
    error.classList.toggle('note', !visible && note !== '');
    input.toggleAttribute('aria-invalid', Boolean(visible));
    if (visible && ++shown === 1) first = message;
  }
  return { shown, first };
}

// ---- what the engine says ---------------------------------------------------

const stepLabel = {
  uninterrupted: 'Team-2\'s target',
  firstInnings: 'After team-1\'s innings was cut',
  betweenInnings: 'Team-2\'s innings cut before it started',
};

function labelOf(target) {
  return target.step === 'chase' ? `After stoppage ${target.team2Stoppage + 1} of team-2's innings` : stepLabel[target.step];
}

// "220 to win in 40.0 overs": the figure an official reads at arm's length.
// A target too wide for the program's field comes only from runs no match
// has made (999 or more), where the arithmetic may already have stopped at
// its largest figure, so none is given.
function bigTarget(target) {
  const overs = oversOfBalls(target.balls);
  if (!target.shownInFull) return `Target too wide for the program's field (shown as asterisks) in ${overs} overs`;
  return `${target.runs} to win in ${overs} overs`;
}

function bigResult(result, c) {
  if (result.tie) return 'A tie: team-2\'s score equals the par score';
  const winner = `Team-${result.winner}`;
  const name = c.match[result.winner === 1 ? 'team1Name' : 'team2Name'];
  // The program's margin field has three places.
  const margin = result.shownInFull ? String(result.margin) : '***';
  return `${winner}${name ? ` (${name})` : ''} wins by ${margin} run${margin === '1' ? '' : 's'}`;
}

// A result declared when team-2 had faced fewer overs than the standard
// playing conditions need for one: said beside the result, whose figure
// stays as the arithmetic gives it (the programs say nothing of it).
function belowPlayingConditions(c) {
  const needed = formats[c.format]?.resultOvers;
  const faced = parseOvers(c.team2.at(-1)?.stop);
  if (!needed || !faced || faced.total >= needed * ballsPerOver) return '';
  return `Below the playing conditions: team-2 faced ${oversOfBalls(faced.total)} overs, and the standard playing conditions ` +
    `need ${needed} overs for a result in a ${c.format}-over match. The result is as the arithmetic gives it.`;
}

// One figure: its step, the big figure, and the program's own line beneath
// for the record.
function figureItem(label, big, line) {
  const item = document.createElement('li');
  const caption = Object.assign(document.createElement('span'), { className: 'step', textContent: label });
  const figure = Object.assign(document.createElement('strong'), { className: 'big', textContent: big });
  const samp = Object.assign(document.createElement('samp'), { textContent: line });
  item.append(caption, figure, samp);
  return item;
}

// Figures of the women's calibration say so wherever they are shown: the
// headings of the targets, the par tables and the chart, each figure's
// caption, the foot bar, the files' names and the printed sheet. The men's
// are as they always were.
const womensMark = ', women\'s calibration';
const parFiles = ['parball', 'parover'];

function markPlayers(c) {
  const women = c?.players === 'women';
  for (const mark of document.querySelectorAll('.players-mark')) mark.textContent = women ? womensMark : '';
  for (const file of parFiles) {
    const link = $(`#download-${file}`);
    const name = file.toUpperCase();
    link.download = women ? `${name}-women` : name;
    link.textContent = `Download ${name}${women ? ' (women\'s calibration)' : ''}`;
  }
  return women ? womensMark : '';
}

function clearOutcome() {
  markPlayers(null);
  $('#targets').replaceChildren();
  $('#result').replaceChildren();
  $('#alerts').replaceChildren();
  $('#par-sheet').hidden = true;
  showLatest(null);
  lastSheet = null;
  markCurrent();
}

// Figures on screen that are not those of the case as it stands in the form
// (an entry being typed, refused, or a stoppage not complete) must never be
// read as the current target: they are marked, greyed and captioned, the
// foot bar withholds its figure, and the downloads and the print are
// withheld until the case is whole again.
function markNotCurrent(why) {
  const shown = $('#targets').children.length > 0 || $('#result').children.length > 0 || !$('#par-sheet').hidden;
  for (const section of [$('#outcome'), $('#par-sheet')]) section.classList.toggle('not-current', shown);
  $('#not-current').hidden = !shown;
  $('#not-current').textContent = shown ? `Not the current case. ${why} The figures below are not its figures.` : '';
  $('#par-not-current').hidden = !shown;
  $('#par-not-current').textContent = shown ? `Not the current case. ${why} Tables, chart, files and print are withheld.` : '';
  for (const link of document.querySelectorAll('.downloads a')) {
    link.removeAttribute('href');
    link.setAttribute('aria-disabled', 'true');
  }
  $('#print-sheet').disabled = true;
  if (shown) showLatest({ label: 'No current target', big: why, withheld: true });
}

function markCurrent() {
  for (const section of [$('#outcome'), $('#par-sheet')]) section.classList.remove('not-current');
  $('#not-current').hidden = true;
  $('#par-not-current').hidden = true;
  for (const link of document.querySelectorAll('.downloads a')) link.removeAttribute('aria-disabled');
  $('#print-sheet').disabled = false;
}

function addAlert(text) {
  const p = document.createElement('p');
  p.textContent = text;
  $('#alerts').append(p);
}

// The latest figure, kept in sight on a small screen while entries are made:
// a bar at the foot of the window whose height the page leaves free below
// its last control, so that it never covers one.
function showLatest(figure) {
  const bar = $('#latest');
  if (!figure) {
    bar.replaceChildren();
    document.documentElement.style.setProperty('--latest-height', '0px');
    return;
  }
  const label = Object.assign(document.createElement('span'), { className: 'step', textContent: figure.label });
  const big = Object.assign(document.createElement('strong'), { className: figure.withheld ? 'withheld' : 'big', textContent: figure.big });
  bar.replaceChildren(label, big);
  bar.classList.toggle('withheld', Boolean(figure.withheld));
  document.documentElement.style.setProperty('--latest-height', `${Math.ceil(bar.getBoundingClientRect().height) + 1}px`);
}

// Where the program shows asterisks (a figure too wide for its field), the
// entry behind it is flagged: the penalty runs of the stoppage whose target
// it is, or team-2's score for the result.
function wideFigureFlags(outcome) {
  const flags = {};
  for (const target of outcome.targets) {
    if (target.shownInFull) continue;
    const chase = target.step === 'chase';
    const where = chase ? `Team-2's stoppage ${target.team2Stoppage + 1}` : 'Team-1\'s runs';
    const id = chase ? `t2-${target.team2Stoppage}-penalty` : 'runs';
    flags[id] = `${where}: the revised target does not fit the program's field, which shows it as ***.`;
  }
  if (outcome.result && outcome.result.shownInFull === false)
    flags.score = 'Team-2\'s score: the margin does not fit the program\'s three-figure field and shows as ***.';
  return flags;
}

// The case computed: its outcome, and whether the program asked for team-2's
// score. Play that ended at team-2's last stoppage needs the score for the
// result; until it is entered the figures before the result (which do not
// depend on it) are computed with none made and the result left out.
async function computeOutcome(value) {
  const calibration = calibrationFileOf(value);
  const answer = await engine.computeCase(value, calibration);
  if (answer.error?.entry === 'team2Score' && value.team2Score === undefined) {
    const figures = await engine.computeCase({ ...value, team2Score: 0 }, calibration);
    return figures.error ? { answer: figures, asksScore: true } : { answer: { ...figures, result: null }, asksScore: true };
  }
  return { answer, asksScore: Boolean(answer.result) };
}

// Shows the outcome of a complete case for update number `current`; returns
// what the status line says and the flags beside the entries, or null when a
// later update has begun.
async function showOutcome(c, check, current) {
  let computed;
  try {
    computed = await computeOutcome(check.case);
  } catch (error) {
    if (current !== updates) return null;
    clearOutcome();
    addAlert(error instanceof engine.FileNotLoaded ? error.message : `The calculator failed: ${error}`);
    return { status: 'The calculator failed.', flags: {} };
  }
  if (current !== updates) return null;
  clearOutcome();
  const { answer, asksScore } = computed;
  const mark = markPlayers(c);
  for (const notice of check.notices) addAlert(notice);
  if (answer.error) {
    // A case the page's own checks let through and the program refuses: the
    // program's complaint, and the reason beside the entry.
    const { entry, reason, consoleRule } = answer.error;
    const flags = {};
    const field = fieldOf(entry);
    if (field) flags[field] = `The program refuses this entry: ${reason}.`;
    if (entry === 'case') addAlert(consoleRule || reason);
    else addAlert(`The program refused an entry: ${(consoleRule || reason).split('\n').join(' ')}`);
    return { status: 'The program refused the case: see the messages.', flags };
  }
  const items = answer.targets.map((t) => ({ label: labelOf(t) + mark, big: bigTarget(t), line: t.shown }));
  items.forEach((f) => $('#targets').append(figureItem(f.label, f.big, f.line)));
  if (answer.result) {
    const caption = Object.assign(document.createElement('span'), { className: 'step', textContent: `Result${mark}` });
    const big = Object.assign(document.createElement('strong'), { className: 'big', textContent: bigResult(answer.result, c) });
    const samp = Object.assign(document.createElement('samp'), { textContent: answer.result.shown });
    $('#result').append(caption, big, samp);
    const short = belowPlayingConditions(c);
    if (short) $('#result').append(Object.assign(document.createElement('span'), { className: 'conditions-note', textContent: short }));
  }
  const flags = wideFigureFlags(answer);
  if (asksScore && check.score === '') flags.score = 'Team-2\'s score: the chase ended, enter team-2\'s score for the result.';
  else if (!asksScore && check.score !== '') flags.score = 'Team-2\'s score: not asked, the chase did not end at a stoppage.';
  showParSheet(c, answer);
  // The bar stays short: the result without the team's name.
  if (answer.result) showLatest({ label: `Result${mark}`, big: bigResult(answer.result, { match: {} }) });
  else if (items.length) showLatest(items[items.length - 1]);
  if (items.length && !performance.getEntriesByName('first-figure').length) performance.mark('first-figure');
  const status = `${items.length} target${items.length === 1 ? '' : 's'} shown` +
    (items.length ? `; the latest ${items[items.length - 1].big}` : '') +
    (answer.result ? `; ${answer.result.shown.trim()}` : '');
  return { status, flags };
}

// ---- the par sheet ----------------------------------------------------------

function setDownload(link, content) {
  const url = URL.createObjectURL(new Blob([content], { type: 'application/octet-stream' }));
  downloadUrls.push(url);
  link.href = url;
}

// The wickets already down where the par tables start: revised tables start
// at the stoppage they were made for (the driver's own start at ball 1, with
// none down). They hold no par worth the name for fewer wickets.
function wicketsDown(c, table) {
  const start = table.fromBalls;
  const stoppage = c.team2.findLast((r) => parseOvers(r.stop)?.total === start);
  const wickets = Number.parseInt(stoppage?.wickets ?? '0', 10);
  return Number.isFinite(wickets) ? wickets : 0;
}

function drawCharts() {
  if (!lastSheet) return;
  const { c, ballRows, hidden } = lastSheet;
  const title = `Par score for team-2 against overs, ${matchKind(c)}`;
  // On screen the chart is drawn at the width it is shown, so its text is
  // as large as the page's; on paper at a fixed size beside the table.
  const width = Math.round(Math.min(760, Math.max(300, $('#chart').clientWidth || 640)));
  $('#chart').replaceChildren(drawParChart(ballRows, title, {
    width, height: Math.round(Math.max(280, Math.min(460, width * 0.66))), fontSize: width < 480 ? 13 : 14, hidden,
  }));
  $('#print-chart').replaceChildren(drawParChart(ballRows, title, { width: 440, height: 560, fontSize: 15, hidden }));
}

// The rows of the tables last written, as PARBALL holds them (every ball)
// and as PAROVER does (the balls that complete an over): { overs, balls,
// par: [10 numbers] }.
function parRows(table, wholeOvers) {
  return table.rows.filter((r) => !wholeOvers || r.balls % ballsPerOver === 0).map((r) => ({
    overs: Math.trunc(r.balls / ballsPerOver), balls: r.balls % ballsPerOver, par: r.par,
  }));
}

function showParSheet(c, outcome) {
  for (const url of downloadUrls) URL.revokeObjectURL(url);
  downloadUrls = [];
  const table = outcome.parTables.at(-1);
  if (!table) return;
  $('#par-sheet').hidden = false;
  setDownload($('#download-parball'), outcome.parBall);
  setDownload($('#download-parover'), outcome.parOver);
  const overRows = parRows(table, true);
  const ballRows = parRows(table, false);
  const hidden = hiddenColumns(wicketsDown(c, table));
  fillTable($('#par-over-table'), overRows, false, hidden);
  const select = $('#ball-over');
  const chosen = select.value;
  const overs = [...new Set(ballRows.map((r) => r.overs))];
  select.replaceChildren(...overs.map((o) => Object.assign(document.createElement('option'), { value: String(o), textContent: String(o) })));
  if (overs.map(String).includes(chosen)) select.value = chosen;
  const showBalls = () => fillTable($('#par-ball-table'), ballRows.filter((r) => String(r.overs) === select.value), true, hidden);
  select.onchange = showBalls;
  showBalls();
  lastSheet = { c, ballRows, hidden };
  drawCharts();
  for (const box of document.querySelectorAll('.table-box')) watchMoreSign(box);
}

// "50-over match", or "women's 50-over match": whatever runs on the women's
// calibration says so wherever its figures are printed.
function matchKind(c) {
  return `${c.players === 'women' ? 'women\'s ' : ''}${c.format}-over match`;
}

function summarise(c, results) {
  const parts = [matchKind(c), `${c.quota} overs each side`];
  // Many stoppages are listed tersely, so that the sheet stays one page.
  if (c.team1.length > 3)
    parts.push(`team-1 stoppages (overs bowled/wickets/cut to): ${c.team1.map((r) => `${r.stop}/${r.wickets}/${r.cut}`).join(', ')}`);
  else c.team1.forEach((r, i) => parts.push(`team-1 stoppage ${i + 1}: ${r.stop} overs, ${r.wickets} wkts, cut to ${r.cut}`));
  parts.push(`team-1 made ${c.runs}`);
  if (c.team2Overs) parts.push(`team-2 given ${c.team2Overs} overs`);
  c.team2.forEach((r, i) => parts.push(`team-2 stoppage ${i + 1}: ${r.stop} overs, ${r.wickets} wkts` +
    (r.cut ? `, cut to ${r.cut}` : '') + (r.penalty ? `, penalty ${r.penalty}` : '')));
  if (c.score !== '' && results.length) parts.push(`team-2 made ${c.score}`);
  $('#case-summary').textContent = parts.join('; ') + '.';

  // The sheet's heading: the match as the official names it.
  const m = c.match;
  const rows = [
    ['Match', [m.team1Name || 'Team-1', m.team2Name || 'Team-2'].join(' v ') + ' (team-1 batting first)'],
    ['Calibration', `${players[c.players].name} calibration (${calibrationFileOf(c)})`],
    ['Competition', m.competition], ['Ground', m.ground], ['Date', m.date], ['Officials', m.officials],
  ].filter(([, v]) => v);
  $('#identification').replaceChildren(...rows.flatMap(([k, v]) => [
    Object.assign(document.createElement('dt'), { textContent: k }),
    Object.assign(document.createElement('dd'), { textContent: v }),
  ]));
  $('#sheet-foot').textContent = `Made with karvo ${pageVersion} (the ${formats[c.format].program}${players[c.players].option} arithmetic), ` +
    `${c.players === 'women' ? 'women\'s ' : ''}calibration file ${calibrationFileOf(c)}; the figures are the program's own.`;
}

// ---- one update -------------------------------------------------------------

// The form's case checked: the rules are the engine's, once it is loaded.
function checkForm(c) {
  return checkCase(c, edited, engine ? engine.checkCase : null);
}

// The figures are marked busy (aria-busy) from a keystroke, or the start of
// an update, until they are those of the form again.
async function update({ remember = false } = {}) {
  clearTimeout(pending);
  pending = null;
  const current = ++updates;
  $('#outcome').setAttribute('aria-busy', 'true');
  await refresh(current, remember);
  if (current === updates && !pending) $('#outcome').removeAttribute('aria-busy');
}

async function refresh(current, remember) {
  const c = readForm();
  const check = checkForm(c);
  if (remember) {
    writeAddress(c, { push: true });
    newStepNext = true;
  }
  // Until the engine is there only what needs no rule is shown; once it is,
  // the page updates again with every check.
  if (!engine) {
    showChecks(check);
    return;
  }
  if (addressProblems.length) {
    showChecks(check);
    clearOutcome();
    $('#status').textContent = 'The address has parts that were not taken as they stand (see the top of the page): ' +
      'check the case in the form; its figures follow the first entry made.';
    return;
  }
  if (!check.complete) {
    const { shown, first } = showChecks(check);
    // Team-2's last stoppage still being entered: the figures before it
    // stay, marked as not those of the case as it stands.
    const before = caseBeforeLastStoppage(c, check);
    if (before) {
      const outcome = await showOutcome(before.c, before.check, current);
      if (!outcome) return;
      summarise(before.c, []);
      $('#status').textContent = `${before.where} is not complete: the figures are those before it. ` +
        (shown > 0 ? `${shown} entr${shown === 1 ? 'y needs' : 'ies need'} correcting. ${first}` : '');
      showChecks(check, outcome.flags);
      markNotCurrent(`${before.where} is not complete.`);
      return;
    }
    clearOutcome();
    $('#status').textContent = shown > 0 ? `${shown} entr${shown === 1 ? 'y needs' : 'ies need'} correcting. ${first}`
      : 'Fill in the case to see the target.';
    return;
  }
  const outcome = await showOutcome(c, check, current);
  if (!outcome) return;
  summarise(c, $('#result').children.length ? [1] : []);
  showChecks(check, outcome.flags);
  $('#status').textContent = outcome.status;
}

// The case without team-2's last stoppage, when every entry still wanting is
// in that stoppage and the rest makes a whole case; else null. The targets
// before that stoppage do not depend on it. Team-1's stoppages change every
// figure after them, so a case without one of them is never shown.
function caseBeforeLastStoppage(c, check) {
  const ids = Object.keys(check.errors);
  const rows = c.team2;
  if (rows.length === 0) return null;
  const last = `t2-${rows.length - 1}-`;
  if (!ids.every((id) => id.startsWith(last))) return null;
  const shorter = { ...c, team2: rows.slice(0, -1), score: '' };
  const shorterCheck = checkForm(shorter);
  return shorterCheck.complete ? { c: shorter, check: shorterCheck, where: `Team-2's stoppage ${rows.length}` } : null;
}

// The address holds the case in the form at every keystroke, so that a
// reload or a link sent on shows the figures on screen, never an older
// case's. Each change made (a field left, a choice, a row added or removed)
// is a step of its own for back and forward: the first keystroke of a change
// opens a new step, and the keystrokes after it rewrite that step.
let newStepNext = true;

function writeAddress(c, { push }) {
  const address = caseToAddress(c);
  if (address === location.search) return;
  if (push) history.pushState(null, '', address);
  else history.replaceState(null, '', address);
}

// Parts of the address not taken as they stand are listed at the top, and
// no figure is shown until the official has looked at the case in the form
// and made an entry.
let addressProblems = [];

function showAddressProblems(problems) {
  addressProblems = problems;
  const box = $('#address-problems');
  box.hidden = problems.length === 0;
  box.replaceChildren(...(problems.length ? [
    Object.assign(document.createElement('p'), { textContent: 'Parts of the address were not taken as they stand; check the case in the form:' }),
    Object.assign(document.createElement('ul'), {}),
  ] : []));
  if (problems.length) $('ul', box).append(...problems.map((p) => Object.assign(document.createElement('li'), { textContent: p })));
}

function loadFromAddress() {
  newStepNext = true;
  const { c, problems } = readAddress(location.search);
  writeForm(c);
  touched.clear();
  showAddressProblems(problems);
  update();
}

function listen() {
  const form = $('#case-form');
  form.addEventListener('input', (event) => {
    // Whatever is shown is no longer the case in the form: marked at once,
    // before the pause that ends the entry, and no figure still being
    // worked out for the case as it was is shown.
    if (addressProblems.length) showAddressProblems([]);
    if (!event.target.dataset.match) {
      ++updates;
      $('#outcome').setAttribute('aria-busy', 'true');
      markNotCurrent('An entry is being typed: the figures follow once it is checked.');
    }
    if (event.target.id) {
      edited[event.target.id] = ++editCount;
      // The entry is being changed: its old message goes until it is checked again.
      const error = document.getElementById(`${event.target.id}-error`);
      if (error) error.textContent = '';
      event.target.removeAttribute('aria-invalid');
    }
    writeAddress(readForm(), { push: newStepNext });
    newStepNext = false;
    clearTimeout(pending);
    pending = setTimeout(() => update(), typingPause);
  });
  // An entry left is checked at once; left by a tap or a click, in a task of
  // its own, so that the field tapped next has its focus and caret before
  // anything above it moves. (Redrawn while a tap was being handled, the
  // caret was put where the field had been: the field kept its focus and
  // took no keys.) A tap or click is in progress from its pointerdown to its
  // click.
  let pointing = false;
  document.addEventListener('pointerdown', () => { pointing = true; }, true);
  document.addEventListener('click', () => { pointing = false; }, true);
  let rememberSoon = false;
  const updateOnLeaving = (remember) => {
    if (!pointing) {
      update({ remember: remember || rememberSoon });
      rememberSoon = false;
      return;
    }
    rememberSoon ||= remember;
    clearTimeout(pending);
    $('#outcome').setAttribute('aria-busy', 'true');
    pending = setTimeout(() => {
      const r = rememberSoon;
      rememberSoon = false;
      update({ remember: r });
    }, 0);
  };
  form.addEventListener('change', () => {
    newStepNext = true;
    updateOnLeaving(true);
  });
  form.addEventListener('focusout', (event) => {
    if (event.target.id && event.target.tagName === 'INPUT') {
      touched.add(event.target.id);
      updateOnLeaving(false);
    }
  });
  form.addEventListener('submit', (event) => event.preventDefault());
  for (const kind of ['team1', 'team2']) {
    $(`#add-${kind}`).addEventListener('click', () => {
      const item = addRow(kind);
      $('input', item).focus();
      update({ remember: true });
    });
    $(`#${kind}-rows`).addEventListener('click', (event) => {
      const button = event.target.closest('button.remove');
      if (!button) return;
      const item = button.closest('li');
      const next = item.nextElementSibling ?? item.previousElementSibling;
      item.remove();
      numberRows(kind);
      for (const id of Object.keys(edited)) if (id.startsWith(kind === 'team1' ? 't1-' : 't2-')) delete edited[id];
      (next ? $('button.remove', next) : $(`#add-${kind}`)).focus();
      update({ remember: true });
    });
  }
  $('#new-case').addEventListener('click', () => {
    // A new case of the same format and players: the next match of the day.
    const format = Number($('input[name="format"]:checked').value);
    writeForm(emptyCase(format, $('input[name="players"]:checked').value));
    touched.clear();
    for (const id of Object.keys(edited)) delete edited[id];
    update({ remember: true });
    $('#quota').focus();
  });
  $('#print-sheet').addEventListener('click', () => window.print());
  window.addEventListener('popstate', loadFromAddress);
  let resizing = null;
  window.addEventListener('resize', () => {
    clearTimeout(resizing);
    resizing = setTimeout(() => {
      drawCharts();
      if ($('#latest').children.length)
        document.documentElement.style.setProperty('--latest-height', `${Math.ceil($('#latest').getBoundingClientRect().height) + 1}px`);
    }, 150);
  });
}

// The engine is the npm package karvo-case's, compiled for the page (its
// module and WebAssembly beside the page, already on their way: the page
// starts page_engine.js before this script); one that cannot be loaded is
// said so, with what to do.
async function loadEngine() {
  const module = await import('./page_engine.js');
  await module.ready();
  return module;
}

function pageState(text, problem = false) {
  $('#page-state-text').textContent = text;
  $('#page-state').className = problem ? 'problem' : '';
  $('#page-state').hidden = text === '';
}

// What was typed into the form before the scripts ran (it is shown, and can
// be typed into, well before they start on a slow link): field id -> value,
// and the format and the players when they were changed.
function typedBeforeStart() {
  const typed = {};
  for (const input of document.querySelectorAll('#case-form input')) {
    if (input.type === 'radio') {
      if (input.checked && !input.defaultChecked) typed[input.name] = input.value;
    } else if (input.value !== input.defaultValue && input.id) typed[input.id] = input.value;
  }
  return typed;
}

// The address's case with what the form already holds laid over it: an
// entry typed wins, the address fills only the fields left empty.
function loadTakingOver(typed) {
  const { c, problems } = readAddress(location.search);
  if (typed.format) c.format = Number(typed.format);
  if (typed.players) c.players = typed.players;
  writeForm(c);
  touched.clear();
  for (const [id, value] of Object.entries(typed)) {
    const input = id === 'format' || id === 'players' ? null : document.getElementById(id);
    if (!input) continue;
    input.value = value;
    edited[id] = ++editCount;
    touched.add(id);
  }
  showAddressProblems(problems);
  if (Object.keys(typed).length) writeAddress(readForm(), { push: false });
  update();
}

// The buttons tapped before the scripts started, in order, made now.
function makeTapsKept() {
  const taps = window.tapsBeforeStart ?? [];
  window.tapsBeforeStart = null;
  for (const said of document.querySelectorAll('.kept-tap')) said.remove();
  for (const id of taps) document.getElementById(id)?.click();
}

async function start() {
  const typed = typedBeforeStart();
  listen();
  loadTakingOver(typed);
  makeTapsKept();
  $('#status').textContent = 'Loading the calculator…';
  $('#update-now').addEventListener('click', () => keepOffline.useNewer());
  keepOffline.onStuck = () => {
    writeAddress(readForm(), { push: false });
    pageState('The newer version has not taken over in this tab: reload the page to use it; every entry is kept in its address.', true);
  };
  try {
    engine = await loadEngine();
  } catch {
    pageState('The calculator could not be loaded: check the connection and reload the page.', true);
    $('#status').textContent = 'The calculator could not be loaded.';
    return;
  }
  pageState('');
  await update();
  document.body.dataset.ready = 'true';
  // Kept for use offline once the first figure is out, so that keeping it
  // does not slow the first visit down.
  keepOffline({
    onUpdateReady: () => { $('#update-notice').hidden = false; },
    // Every entry, half-typed ones too, goes into the address, which the
    // newer build reads on reloading.
    beforeReload: () => writeAddress(readForm(), { push: false }),
  });
}

if (location.protocol !== 'file:') start();
