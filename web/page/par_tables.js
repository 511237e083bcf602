// The par tables on the page: over by over and ball by ball, each in a box
// of its own that scrolls sideways on a narrow screen, the overs column and
// the wickets heading kept in view, and a sign while more lies to the side.

import { wicketColumns } from './case_facts.js';

// The wicket columns left blank: those for fewer wickets than were already
// down where the tables start (the files keep whatever the program wrote).
export function hiddenColumns(wicketsDown) {
  const hidden = new Set();
  for (let w = 0; w < wicketsDown && w < wicketColumns; ++w) hidden.add(w);
  return hidden;
}

function cell(tag, attributes) {
  return Object.assign(document.createElement(tag), attributes);
}

export function fillTable(table, rows, withBalls, hidden = new Set()) {
  // Two heading rows: the row labels, then the wickets lost over the par
  // columns.
  const top = document.createElement('tr');
  const head = document.createElement('tr');
  const headings = withBalls ? ['Overs', 'Balls'] : ['Overs'];
  headings.forEach((h, i) => top.append(cell('th', { scope: 'col', rowSpan: 2, textContent: h, className: i === 0 ? 'corner' : '' })));
  top.append(cell('th', { scope: 'colgroup', colSpan: wicketColumns, textContent: 'Wickets lost' }));
  for (let w = 0; w < wicketColumns; ++w) head.append(cell('th', { scope: 'col', textContent: String(w) }));
  table.querySelector('thead').replaceChildren(top, head);
  table.querySelector('tbody').replaceChildren(...rows.map((r) => {
    const tr = document.createElement('tr');
    const labels = withBalls ? [`${r.overs}`, `${r.balls}`] : [`${r.overs}`];
    labels.forEach((text, i) => tr.append(cell('th', { scope: 'row', textContent: text, className: i === 0 ? 'overs' : '' })));
    r.par.forEach((p, w) => tr.append(cell('td', { textContent: hidden.has(w) ? '' : String(p) })));
    return tr;
  }));
}

// "more →" while part of the table lies beyond the right edge of its box,
// in a strip kept above a table wider than its box.
export function watchMoreSign(box) {
  const scroller = box.querySelector('.table-scroll');
  const update = () => {
    const more = scroller.scrollLeft + scroller.clientWidth < scroller.scrollWidth - 1;
    box.classList.toggle('wide', scroller.clientWidth < scroller.scrollWidth - 1);
    box.classList.toggle('more', more);
  };
  if (!box.dataset.watched) {
    box.dataset.watched = 'true';
    scroller.addEventListener('scroll', update, { passive: true });
    window.addEventListener('resize', update);
  }
  update();
}
