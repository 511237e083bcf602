// The par score against overs, one line for each number of wickets lost,
// drawn as SVG. Lines differ by dash pattern and marker as well as by shade,
// so the chart reads the same printed in black and white.

import { ballsPerOver, wicketColumns } from './case_facts.js';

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

// Moves the end-of-line labels apart: each at least `gap` below the one
// above it, and within [low, high], keeping them as near their lines as that
// allows. `ys` is sorted from the top down.
export function spreadLabels(ys, gap, low, high) {
  const out = ys.map((y) => Math.min(Math.max(y, low), high));
  for (let i = 1; i < out.length; ++i) out[i] = Math.max(out[i], out[i - 1] + gap);
  if (out.length && out[out.length - 1] > high) {
    out[out.length - 1] = high;
    for (let i = out.length - 2; i >= 0; --i) out[i] = Math.min(out[i], out[i + 1] - gap);
  }
  return out;
}

// rows: PARBALL rows ({overs, balls, par}). Options: the drawing's width and
// height in its own units, the size of its text in the same units, and the
// wicket columns with no par (left out). Returns an <svg> element.
export function drawParChart(rows, title, { width = 640, height = 400, fontSize = 12, hidden = new Set() } = {}) {
  const small = Math.round(fontSize * 0.92);
  const left = fontSize * 4, right = fontSize * 2.8, bottom = fontSize * 3.6;
  const svg = element('svg', { viewBox: `0 0 ${width} ${height}`, role: 'img', class: 'par-chart' });
  svg.append(element('title', {}, title));
  if (rows.length === 0) return svg;
  const ballsOf = (r) => r.overs * ballsPerOver + r.balls;
  const firstBall = ballsOf(rows[0]);
  const lastBall = ballsOf(rows[rows.length - 1]);
  const startOver = Math.floor(firstBall / ballsPerOver);
  const endOver = Math.max(Math.ceil(lastBall / ballsPerOver), startOver + 1);
  // After a stoppage the tables hold no par for fewer wickets than were
  // down at it (all zero): those lines are left out.
  const drawn = [...Array(wicketColumns).keys()].filter((w) => !hidden.has(w) && rows.some((r) => r.par[w] !== 0));
  if (drawn.length === 0) drawn.push(0);
  // The key to the lines, above the plot, in as many rows as the width needs.
  const keyItem = fontSize * 4.2;
  const keyLead = fontSize * 7.2;
  const perRow = Math.max(1, Math.floor((width - fontSize - keyLead) / keyItem));
  const keyRows = Math.ceil(drawn.length / perRow);
  const top = fontSize * (1.2 + 1.5 * keyRows);
  const topRuns = Math.max(10, ...rows.map((r) => Math.max(...drawn.map((w) => r.par[w]))));
  const lowRuns = Math.min(...rows.map((r) => Math.min(...drawn.map((w) => r.par[w]))));
  const yStep = niceStep(Math.max(10, topRuns - lowRuns), 6);
  const yMax = Math.ceil(topRuns / yStep) * yStep;
  // Tables that start late in an innings start high: the runs axis starts
  // at zero only when the par does.
  const yMin = Math.min(Math.floor(lowRuns / yStep) * yStep, yMax - yStep);
  const x = (ball) => left + ((ball / ballsPerOver - startOver) / (endOver - startOver)) * (width - left - right);
  const y = (runs) => top + (1 - (runs - yMin) / (yMax - yMin)) * (height - top - bottom);

  const axes = element('g', { class: 'axes', stroke: '#000', 'stroke-width': 1, fill: 'none' });
  axes.append(element('path', { d: `M${left} ${top}V${y(yMin)}H${width - right}` }));
  svg.append(axes);
  const labels = element('g', { 'font-size': fontSize, fill: '#000' });
  // Whole overs only on the axis: 24.5 would read as 24 overs and 5 balls.
  const plotWidth = width - left - right;
  const fit = Math.max(2, Math.floor(plotWidth / (fontSize * 3)));
  const xStep = Math.max(1, Math.ceil(niceStep(endOver - startOver, Math.min(10, fit))));
  for (let over = Math.ceil(startOver / xStep) * xStep; over <= endOver; over += xStep) {
    const px = x(over * ballsPerOver);
    labels.append(element('path', { d: `M${px} ${y(yMin)}v5`, stroke: '#000' }));
    labels.append(element('text', { x: px, y: y(yMin) + fontSize * 1.4, 'text-anchor': 'middle' }, String(over)));
  }
  for (let runs = yMin; runs <= yMax; runs += yStep) {
    labels.append(element('path', { d: `M${left - 5} ${y(runs)}H${width - right}`, stroke: '#ccc', 'stroke-dasharray': runs > yMin ? '1 3' : '' }));
    labels.append(element('text', { x: left - 8, y: y(runs) + fontSize * 0.35, 'text-anchor': 'end' }, String(runs)));
  }
  labels.append(element('text', { x: (left + width - right) / 2, y: height - fontSize * 0.6, 'text-anchor': 'middle' }, 'Overs bowled'));
  const middle = (top + y(yMin)) / 2;
  labels.append(element('text', { x: fontSize, y: middle, 'text-anchor': 'middle', transform: `rotate(-90 ${fontSize} ${middle})` }, 'Par score (runs)'));
  svg.append(labels);

  const markEvery = Math.max(1, Math.round(rows.length / 8));
  const lastRow = rows[rows.length - 1];
  // End labels in the order the lines end, moved apart where lines meet,
  // each joined to its line's end when moved.
  const ends = drawn.map((w) => ({ w, y: y(lastRow.par[w]) })).sort((a, b) => a.y - b.y || a.w - b.w);
  const placed = spreadLabels(ends.map((e) => e.y + small * 0.35), small * 1.3, top + small, y(yMin) + small * 0.35);
  const labelY = new Map(ends.map((e, i) => [e.w, placed[i]]));
  for (const w of drawn) {
    const group = element('g', { class: `wickets-${w}` });
    group.append(element('title', {}, `${w} wicket${w === 1 ? '' : 's'} lost`));
    const d = rows.map((r, i) => `${i ? 'L' : 'M'}${x(ballsOf(r)).toFixed(1)} ${y(r.par[w]).toFixed(1)}`).join('');
    group.append(element('path', { d, fill: 'none', stroke: shades[w], 'stroke-width': 1.6, 'stroke-dasharray': dashes[w] }));
    // Markers staggered by wicket count so that lines that meet stay apart.
    for (let i = Math.round((w * markEvery) / 10); i < rows.length; i += markEvery)
      group.append(marker(markers[w], x(ballsOf(rows[i])), y(rows[i].par[w]), shades[w]));
    const endX = width - right;
    const ly = labelY.get(w);
    group.append(element('path', { d: `M${endX + 1} ${y(lastRow.par[w])}L${endX + fontSize * 0.9} ${ly - small * 0.35}`, stroke: '#777', 'stroke-width': 0.8 }));
    group.append(element('text', { class: 'end-label', x: endX + fontSize * 1.1, y: ly, 'font-size': small }, String(w)));
    svg.append(group);
  }

  // A key to the lines, above the plot.
  const key = element('g', { class: 'key', 'font-size': small });
  key.append(element('text', { x: fontSize * 0.5, y: fontSize * 1.4 }, 'Wickets lost:'));
  drawn.forEach((w, i) => {
    const kx = keyLead + (i % perRow) * keyItem;
    const ky = fontSize * (1.4 + 1.5 * Math.floor(i / perRow));
    key.append(element('path', { d: `M${kx} ${ky - small * 0.35}h${fontSize * 1.8}`, stroke: shades[w], 'stroke-width': 1.6, 'stroke-dasharray': dashes[w] }));
    key.append(marker(markers[w], kx + fontSize * 0.9, ky - small * 0.35, shades[w]));
    key.append(element('text', { x: kx + fontSize * 2.1, y: ky }, String(w)));
  });
  svg.append(key);
  return svg;
}
