// The page: the form, the engine run on every change, and what it shows.

import { checkCase, emptyCase } from './case_script.js';
import { readFigures, readParRows } from './console_reading.js';
import { drawParChart } from './par_chart.js';
import { caseFromAddress, caseToAddress } from './case_address.js';

const $ = (selector, root = document) => root.querySelector(selector);
const touched = new Set();  // fields left once: their missing entries are shown
let engine = null;
let downloadUrls = [];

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
  const c = emptyCase(Number($('input[name="format"]:checked').value));
  c.quota = $('#quota').value;
  c.team1 = readRows('team1');
  c.runs = $('#runs').value;
  c.team2Overs = $('#team2Overs').value;
  c.team2 = readRows('team2');
  c.score = $('#score').value;
  return c;
}

function writeForm(c) {
  $(`input[name="format"][value="${c.format}"]`).checked = true;
  $('#quota').value = c.quota;
  $('#runs').value = c.runs;
  $('#team2Overs').value = c.team2Overs;
  $('#score').value = c.score;
  for (const kind of ['team1', 'team2']) {
    $(`#${kind}-rows`).replaceChildren();
    for (const row of kind === 'team1' ? c.team1 : c.team2) addRow(kind, row);
  }
}

// ---- checks beside the fields ---------------------------------------------

function labelOf(input) {
  const legend = input.closest('li')?.querySelector('legend')?.textContent.trim();
  const label = input.labels?.[0]?.textContent.trim() ?? input.id;
  return legend ? `${legend}, ${label}` : label;
}

// Shows each refused entry beside its field; returns the first as
// "label: message" for the announcement, with the count.
function showChecks(check) {
  let shown = 0;
  let first = '';
  for (const input of document.querySelectorAll('#case-form input:not([type="radio"])')) {
    const message = check.errors[input.id];
    const note = check.notes[input.id];
    const visible = message && (input.value.trim() !== '' || touched.has(input.id));
    const error = document.getElementById(`${input.id}-error`);
    if (!error) continue;
    error.textContent = visible ? message : note ?? '';
    error.classList.toggle('note', !visible && Boolean(note));
    input.toggleAttribute('aria-invalid', Boolean(visible));
    if (visible && ++shown === 1) first = `${labelOf(input)}: ${message}`;
  }
  return { shown, first };
}

// ---- what the engine says ---------------------------------------------------

function stepLabels(c, count) {
  const labels = [];
  if (c.team1.length > 0) labels.push('After team-1\'s innings was cut');
  labels.push(c.team2Overs.trim() !== '' ? 'Team-2\'s innings cut before it started' : 'Team-2\'s target');
  c.team2.forEach((_, i) => labels.push(`After stoppage ${i + 1} of team-2's innings`));
  return labels.length === count ? labels : Array.from({ length: count }, (_, i) => `Step ${i + 1}`);
}

function figureItem(label, line) {
  const item = document.createElement('li');
  const caption = document.createElement('span');
  caption.className = 'step';
  caption.textContent = label;
  const samp = document.createElement('samp');
  samp.textContent = line;
  item.append(caption, samp);
  return item;
}

function clearOutcome() {
  $('#targets').replaceChildren();
  $('#result').replaceChildren();
  $('#alerts').replaceChildren();
  $('#par-sheet').hidden = true;
}

function addAlert(text) {
  const p = document.createElement('p');
  p.textContent = text;
  $('#alerts').append(p);
}

function showOutcome(c, check) {
  clearOutcome();
  let run;
  try {
    run = engine.runCase(c.format, check.answers, check.score);
  } catch (error) {
    addAlert(`The calculator failed: ${error}`);
    return 'The calculator failed.';
  }
  const figures = readFigures(run.console);
  const labels = stepLabels(c, figures.targets.length);
  figures.targets.forEach((line, i) => $('#targets').append(figureItem(labels[i], line)));
  for (const line of figures.results) {
    const samp = document.createElement('samp');
    samp.textContent = line;
    $('#result').append(samp);
  }
  for (const notice of figures.notices) addAlert(notice);
  for (const complaint of figures.complaints) addAlert(`The program refused an entry: ${complaint}`);
  const waitingForScore = figures.asksScore && check.score === '';
  if (waitingForScore) {
    $('#score-error').textContent = 'The chase ended: enter team-2\'s score for the result.';
    $('#score-error').classList.add('note');
  } else if (!figures.asksScore && check.score !== '') {
    $('#score-error').textContent = 'Not asked: the chase did not end at a stoppage.';
    $('#score-error').classList.add('note');
  }
  if (!waitingForScore && run.status !== 0) {
    addAlert(run.errors.trim() || 'The program stopped.');
  }
  showParSheet(c, run);
  // The latest figure, kept in sight on a small screen while entries are made.
  $('#latest').textContent = (figures.results[0] ?? figures.targets[figures.targets.length - 1] ?? '').trim();
  const ok = figures.complaints.length === 0 && (run.status === 0 || waitingForScore);
  return ok ? `${figures.targets.length} target${figures.targets.length === 1 ? '' : 's'} shown` +
    (figures.results.length ? `; ${figures.results[0].trim()}` : '') : 'The program refused the case: see the messages.';
}

// ---- the par sheet ----------------------------------------------------------

function fillTable(table, rows, withBalls) {
  // Two heading rows: the row labels, then the wickets lost over the ten
  // par columns.
  const top = document.createElement('tr');
  const head = document.createElement('tr');
  const headings = withBalls ? ['Overs', 'Balls'] : ['Overs'];
  for (const h of headings)
    top.append(Object.assign(document.createElement('th'), { scope: 'col', rowSpan: 2, textContent: h }));
  top.append(Object.assign(document.createElement('th'), { scope: 'colgroup', colSpan: 10, textContent: 'Wickets lost' }));
  for (let w = 0; w < 10; ++w)
    head.append(Object.assign(document.createElement('th'), { scope: 'col', textContent: String(w) }));
  $('thead', table).replaceChildren(top, head);
  $('tbody', table).replaceChildren(...rows.map((r) => {
    const tr = document.createElement('tr');
    const cells = withBalls ? [`${r.overs}`, `${r.balls}`] : [`${r.overs}`];
    cells.forEach((text) => tr.append(Object.assign(document.createElement('th'), { scope: 'row', textContent: text })));
    r.par.forEach((p) => tr.append(Object.assign(document.createElement('td'), { textContent: String(p) })));
    return tr;
  }));
}

function setDownload(link, content) {
  const url = URL.createObjectURL(new Blob([content], { type: 'application/octet-stream' }));
  downloadUrls.push(url);
  link.href = url;
}

function showParSheet(c, run) {
  for (const url of downloadUrls) URL.revokeObjectURL(url);
  downloadUrls = [];
  if (!run.parBall && !run.parOver) return;
  $('#par-sheet').hidden = false;
  setDownload($('#download-parball'), run.parBall);
  setDownload($('#download-parover'), run.parOver);
  const overRows = readParRows(run.parOver);
  const ballRows = readParRows(run.parBall);
  fillTable($('#par-over-table'), overRows, false);
  const select = $('#ball-over');
  const chosen = select.value;
  const overs = [...new Set(ballRows.map((r) => r.overs))];
  select.replaceChildren(...overs.map((o) => Object.assign(document.createElement('option'), { value: String(o), textContent: String(o) })));
  if (overs.map(String).includes(chosen)) select.value = chosen;
  const showBalls = () => fillTable($('#par-ball-table'), ballRows.filter((r) => String(r.overs) === select.value), true);
  select.onchange = showBalls;
  showBalls();
  $('#chart').replaceChildren(drawParChart(ballRows, `Par score for team-2 against overs, ${c.format}-over match`));
}

function summarise(c) {
  const parts = [`${c.format}-over match`, `${c.quota} overs each side`];
  c.team1.forEach((r, i) => parts.push(`team-1 stoppage ${i + 1}: ${r.stop} overs, ${r.wickets} wkts, cut to ${r.cut}`));
  parts.push(`team-1 made ${c.runs}`);
  if (c.team2Overs) parts.push(`team-2 given ${c.team2Overs} overs`);
  c.team2.forEach((r, i) => parts.push(`team-2 stoppage ${i + 1}: ${r.stop} overs, ${r.wickets} wkts` +
    (r.cut ? `, cut to ${r.cut}` : '') + (r.penalty ? `, penalty ${r.penalty}` : '')));
  $('#case-summary').textContent = parts.join('; ') + '.';
}

// ---- one update -------------------------------------------------------------

function update({ remember = false } = {}) {
  const c = readForm();
  const check = checkCase(c);
  const { shown, first } = showChecks(check);
  if (remember) {
    const address = caseToAddress(c);
    if (address !== location.search) history.pushState(null, '', address);
  }
  if (!engine) return;
  if (!check.complete) {
    clearOutcome();
    $('#status').textContent = shown > 0 ? `${shown} entr${shown === 1 ? 'y needs' : 'ies need'} correcting. ${first}`
      : 'Fill in the case to see the target.';
    $('#latest').textContent = '';
    return;
  }
  summarise(c);
  $('#status').textContent = showOutcome(c, check);
}

function loadFromAddress() {
  writeForm(caseFromAddress(location.search));
  touched.clear();
  update();
}

function listen() {
  const form = $('#case-form');
  form.addEventListener('input', () => update());
  form.addEventListener('change', () => update({ remember: true }));
  form.addEventListener('focusout', (event) => {
    if (event.target.id && event.target.tagName === 'INPUT') {
      touched.add(event.target.id);
      update();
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
      (next ? $('button.remove', next) : $(`#add-${kind}`)).focus();
      update({ remember: true });
    });
  }
  $('#new-case').addEventListener('click', () => {
    const format = Number($('input[name="format"]:checked').value);
    writeForm(emptyCase(format));
    touched.clear();
    update({ remember: true });
    $('#quota').focus();
  });
  $('#print-sheet').addEventListener('click', () => window.print());
  window.addEventListener('popstate', loadFromAddress);
}

async function start() {
  listen();
  loadFromAddress();
  $('#status').textContent = 'Loading the calculator…';
  engine = await createKarvoEngine();
  document.body.dataset.ready = 'true';
  update();
}

start();
