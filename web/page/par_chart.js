// The par score against overs, one line for each number of wickets lost,
// drawn as SVG. Lines differ by dash pattern and marker as well as by shade,
// so the chart reads the same printed in black and white.

const svgNs = 'http://www.w3.org/2000/svg';
const dashes = ['', '8 3', '2 3', '8 3 2 3', '12 4', '4 4', '1 2', '10 3 2 3 2 3', '6 2 1 2', '14 3 4 3'];
const shades = ['#000', '#333', '#555', '#111', '#444', '#222', '#666', '#000', '#333', '#555'];
const markers = ['circle', 'square', 'triangle', 'diamond', 'cross', 'plus', 'down', 'bar', 'star', 'ring'];

function element(name, attributes = {}, text) {
  const node = document.createElementNS(svgNs, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  if (text !== undefined) node.textContent = text;
  return node;
}

function marker(kind, x, y, shade) {
  const s = 3.5;
  const stroke = { stroke: shade, 'stroke-width': 1.4, fill: 'none' };
  switch (kind) {
  case 'circle': return element('circle', { cx: x, cy: y, r: s, fill: shade });
  case 'square': return element('rect', { x: x - s, y: y - s, width: 2 * s, height: 2 * s, fill: shade });
  case 'triangle': return element('path', { d: `M${x} ${y - s}L${x + s} ${y + s}L${x - s} ${y + s}Z`, fill: shade });
  case 'diamond': return element('path', { d: `M${x} ${y - s}L${x + s} ${y}L${x} ${y + s}L${x - s} ${y}Z`, ...stroke });
  case 'cross': return element('path', { d: `M${x - s} ${y - s}L${x + s} ${y + s}M${x + s} ${y - s}L${x - s} ${y + s}`, ...stroke });
  case 'plus': return element('path', { d: `M${x - s} ${y}L${x + s} ${y}M${x} ${y - s}L${x} ${y + s}`, ...stroke });
  case 'down': return element('path', { d: `M${x} ${y + s}L${x + s} ${y - s}L${x - s} ${y - s}Z`, ...stroke });
  case 'bar': return element('path', { d: `M${x - s} ${y}L${x + s} ${y}`, ...stroke, 'stroke-width': 2.5 });
  case 'star': return element('path', { d: `M${x - s} ${y}L${x + s} ${y}M${x - s / 2} ${y - s}L${x + s / 2} ${y + s}M${x + s / 2} ${y - s}L${x - s / 2} ${y + s}`, ...stroke });
  default: return element('circle', { cx: x, cy: y, r: s, ...stroke });
  }
}

function niceStep(range, count) {
  const raw = range / count;
  const power = 10 ** Math.floor(Math.log10(raw));
  for (const m of [1, 2, 5, 10]) if (m * power >= raw) return m * power;
  return 10 * power;
}

// rows: PARBALL rows ({overs, balls, par}). Returns an <svg> element.
export function drawParChart(rows, title) {
  const width = 640, height = 400;
  const left = 48, right = 58, top = 28, bottom = 44;
  const svg = element('svg', { viewBox: `0 0 ${width} ${height}`, role: 'img', class: 'par-chart' });
  svg.append(element('title', {}, title));
  if (rows.length === 0) return svg;
  const ballsOf = (r) => r.overs * 6 + r.balls;
  const firstBall = ballsOf(rows[0]);
  const lastBall = ballsOf(rows[rows.length - 1]);
  const startOver = Math.floor(firstBall / 6);
  const endOver = Math.max(Math.ceil(lastBall / 6), startOver + 1);
  // After a stoppage the tables hold no par for fewer wickets than were
  // down at it (all zero): those lines are left out.
  const drawn = [...Array(10).keys()].filter((w) => rows.some((r) => r.par[w] !== 0));
  if (drawn.length === 0) drawn.push(0);
  const topRuns = Math.max(10, ...rows.map((r) => Math.max(...drawn.map((w) => r.par[w]))));
  const lowRuns = Math.min(...rows.map((r) => Math.min(...drawn.map((w) => r.par[w]))));
  const yStep = niceStep(Math.max(10, topRuns - lowRuns), 6);
  const yMax = Math.ceil(topRuns / yStep) * yStep;
  // Tables that start late in an innings start high: the runs axis starts
  // at zero only when the par does.
  const yMin = Math.min(Math.floor(lowRuns / yStep) * yStep, yMax - yStep);
  const x = (ball) => left + ((ball / 6 - startOver) / (endOver - startOver)) * (width - left - right);
  const y = (runs) => top + (1 - (runs - yMin) / (yMax - yMin)) * (height - top - bottom);

  const axes = element('g', { class: 'axes', stroke: '#000', 'stroke-width': 1, fill: 'none' });
  axes.append(element('path', { d: `M${left} ${top}V${y(yMin)}H${width - right}` }));
  svg.append(axes);
  const labels = element('g', { 'font-size': 12, fill: '#000' });
  const xStep = niceStep(endOver - startOver, 10);
  for (let over = Math.ceil(startOver / xStep) * xStep; over <= endOver; over += xStep) {
    const px = x(over * 6);
    labels.append(element('path', { d: `M${px} ${y(yMin)}v5`, stroke: '#000' }));
    labels.append(element('text', { x: px, y: y(yMin) + 18, 'text-anchor': 'middle' }, String(over)));
  }
  for (let runs = yMin; runs <= yMax; runs += yStep) {
    labels.append(element('path', { d: `M${left - 5} ${y(runs)}H${width - right}`, stroke: '#ccc', 'stroke-dasharray': runs > yMin ? '1 3' : '' }));
    labels.append(element('text', { x: left - 8, y: y(runs) + 4, 'text-anchor': 'end' }, String(runs)));
  }
  labels.append(element('text', { x: (left + width - right) / 2, y: height - 6, 'text-anchor': 'middle' }, 'Overs bowled'));
  const middle = (top + y(yMin)) / 2;
  labels.append(element('text', { x: 14, y: middle, 'text-anchor': 'middle', transform: `rotate(-90 14 ${middle})` }, 'Par score (runs)'));
  svg.append(labels);

  const markEvery = Math.max(1, Math.round(rows.length / 8));
  for (const w of drawn) {
    const group = element('g', { class: `wickets-${w}` });
    group.append(element('title', {}, `${w} wicket${w === 1 ? '' : 's'} lost`));
    const d = rows.map((r, i) => `${i ? 'L' : 'M'}${x(ballsOf(r)).toFixed(1)} ${y(r.par[w]).toFixed(1)}`).join('');
    group.append(element('path', { d, fill: 'none', stroke: shades[w], 'stroke-width': 1.6, 'stroke-dasharray': dashes[w] }));
    // Markers staggered by wicket count so that lines that meet stay apart.
    for (let i = Math.round((w * markEvery) / 10); i < rows.length; i += markEvery)
      group.append(marker(markers[w], x(ballsOf(rows[i])), y(rows[i].par[w]), shades[w]));
    const lastRow = rows[rows.length - 1];
    group.append(element('text', { x: width - right + 6, y: y(lastRow.par[w]) + 4, 'font-size': 11 }, `${w}`));
    svg.append(group);
  }

  // A key to the lines, top left.
  const key = element('g', { class: 'key', 'font-size': 11 });
  key.append(element('text', { x: left + 8, y: top - 12 }, 'Wickets lost:'));
  drawn.forEach((w, i) => {
    const kx = left + 86 + i * 50;
    key.append(element('path', { d: `M${kx} ${top - 16}h22`, stroke: shades[w], 'stroke-width': 1.6, 'stroke-dasharray': dashes[w] }));
    key.append(marker(markers[w], kx + 11, top - 16, shades[w]));
    key.append(element('text', { x: kx + 26, y: top - 12 }, String(w)));
  });
  svg.append(key);
  return svg;
}
