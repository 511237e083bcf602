// The printed par sheet: one A4 page holding the match's identification,
// the targets, the result, the table and a chart at least half the sheet
// wide with text of 8 pt or more, its caption inside the page, end labels
// apart and an axis in whole overs; columns for fewer wickets than were
// already down left blank; the calibration the figures come from named, a
// women's case as women's wherever the sheet shows figures. A PDF and a
// picture of each go to WORK/screens.

import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { brokenLines, widestCases } from './layout_checks.mjs';

// A4 less the 10 mm margins, in CSS pixels (96 to the inch).
const mm = 96 / 25.4;
const printable = { width: Math.floor(190 * mm), height: Math.floor(277 * mm) };
const eightPoint = (8 / 72) * 96;

const cases = [
  ...widestCases,
  { name: 'full 50 overs', search: '?f=50&q=50&r=262&t1=Team%20A&t2=Team%20B&g=The%20Oval&d=2026-06-14' },
  { name: 'women\'s, 32 stoppages', search: `${widestCases[0].search}&p=w`, women: 'women/D502014' },
  { name: 'women\'s T20 chase with a result', search: `${widestCases[1].search}&p=w`, women: 'women/D202014' },
];

export async function printChecks(browser, url, work, check) {
  for (const [n, c] of cases.entries()) {
    const what = `print, ${c.name}`;
    const context = await browser.newContext({ viewport: printable });
    const page = await context.newPage();
    await page.goto(new URL(c.search, url).href);
    await page.waitForSelector('body[data-ready="true"]');
    await page.waitForSelector('#targets li');
    await page.emulateMedia({ media: 'print' });
    const pdf = await page.pdf({ format: 'A4', preferCSSPageSize: true });
    writeFileSync(join(work, 'screens', `print-${n}.pdf`), pdf);
    const pages = (pdf.toString('latin1').match(/\/Type\s*\/Page\b(?!s)/g) ?? []).length;
    check(pages === 1, `${what}: ${pages} pages`);
    await page.screenshot({ path: join(work, 'screens', `print-${n}.png`), fullPage: true });

    const sheet = await page.evaluate(() => {
      const text = (s) => document.querySelector(s)?.innerText ?? '';
      const shown = (s) => [...document.querySelectorAll(s)].filter((e) => e.checkVisibility()).map((e) => e.innerText.trim());
      const svg = document.querySelector('#print-chart svg');
      const box = svg?.getBoundingClientRect();
      const scale = box ? box.width / svg.viewBox.baseVal.width : 0;
      const sizes = svg ? [...svg.querySelectorAll('text')].map((t) => Number(t.closest('[font-size]')?.getAttribute('font-size') ?? 0) * scale) : [];
      const ends = svg ? [...svg.querySelectorAll('.end-label')].map((t) => t.getBoundingClientRect()) : [];
      const overlaps = ends.some((a, i) => ends.some((b, j) => j > i && a.top < b.bottom && b.top < a.bottom && a.left < b.right && b.left < a.right));
      const axis = svg ? [...svg.querySelectorAll('text')].filter((t) => t.getAttribute('text-anchor') === 'middle' && !t.getAttribute('transform')).map((t) => t.textContent) : [];
      const caption = document.querySelector('#chart-figure figcaption').getBoundingClientRect();
      const table = document.querySelector('#par-over-table').getBoundingClientRect();
      const column = (w) => [...document.querySelectorAll('#par-over-table tbody tr')].map((r) => r.children[1 + w].textContent);
      return {
        height: document.documentElement.scrollHeight, width: document.documentElement.scrollWidth,
        identification: text('#identification'), foot: text('#sheet-foot'), summary: text('#case-summary'),
        title: text('.sheet-title'), chartTitle: svg?.querySelector('title')?.textContent ?? '',
        marked: shown('#targets .step, #result .step, #par-over-title, #chart-figure figcaption'),
        targets: shown('#targets .big'), lines: shown('#targets samp'), result: shown('#result .big'),
        chartWidth: box?.width ?? 0, apart: !box || table.right <= box.left || table.bottom <= box.top, smallest: Math.min(...sizes), overlaps, axis,
        caption: { bottom: caption.bottom, right: caption.right }, columns: [...Array(10).keys()].map(column),
      };
    });
    check(sheet.height <= printable.height && sheet.width <= printable.width,
      `${what}: the sheet is ${sheet.width} x ${sheet.height} px, more than one page`);
    check(sheet.targets.length > 0 && sheet.lines.length === sheet.targets.length, `${what}: targets not printed`);
    const broken = await brokenLines(page);
    check(broken.length === 0, `${what}: the program's lines wrapped or cut on paper: ${JSON.stringify(broken)}`);
    check(sheet.foot.includes('karvo ') && /D[25]02014/.test(sheet.foot), `${what}: no version or calibration file (${sheet.foot})`);
    check(sheet.identification.includes('Match'), `${what}: no identification`);
    const womens = [sheet.title, sheet.identification, sheet.summary, sheet.foot, sheet.chartTitle, ...sheet.marked].join('\n');
    if (c.women) {
      check(sheet.identification.includes(`Women's calibration (${c.women})`), `${what}: identification "${sheet.identification}"`);
      check(sheet.title.includes('women\'s calibration') && sheet.summary.startsWith('women\'s ') &&
        sheet.foot.includes(`women's calibration file ${c.women}`) && sheet.chartTitle.includes('women\'s') &&
        sheet.marked.length > 2 && sheet.marked.every((t) => t.includes('women\'s calibration')),
      `${what}: not named women's where the figures are: ${JSON.stringify(womens)}`);
    } else {
      check(/Men's calibration \(D[25]02014\)/.test(sheet.identification), `${what}: identification "${sheet.identification}"`);
      check(!/women/i.test(womens), `${what}: a men's sheet names women: ${JSON.stringify(womens)}`);
    }
    check(sheet.chartWidth >= 105 * mm, `${what}: the chart is ${(sheet.chartWidth / mm).toFixed(0)} mm wide`);
    check(sheet.smallest >= eightPoint - 0.01, `${what}: chart text of ${(sheet.smallest / mm * 72 / 25.4).toFixed(1)} pt`);
    check(!sheet.overlaps, `${what}: end labels overlap`);
    check(sheet.apart, `${what}: the table runs into the chart`);
    check(sheet.axis.filter((t) => /^\d/.test(t)).every((t) => /^\d+$/.test(t)), `${what}: axis ${JSON.stringify(sheet.axis)}`);
    check(sheet.caption.bottom <= printable.height && sheet.caption.right <= printable.width, `${what}: the caption runs off the page`);
    if (n === 0 || c.women === 'women/D502014') {
      for (const name of ['Northern Districts', 'Central Stags', 'One-Day Cup', 'Seddon Park', '14 June 2026', 'J. Smith, K. Patel'])
        check(sheet.identification.includes(name), `${what}: ${name} not printed`);
      check(sheet.result.length === 1 && /wins by|tie/.test(sheet.result[0]), `${what}: no result printed`);
      check(sheet.summary.includes('team-2 made 170'), `${what}: team-2's score not printed (${sheet.summary})`);
      // Six wickets down where the last tables start: no par for 0 to 5.
      check(sheet.columns.slice(0, 6).every((column) => column.every((v) => v === '')),
        `${what}: columns for fewer wickets than were down are not blank`);
      check(sheet.columns.slice(6).every((column) => column.every((v) => v !== '')), `${what}: a column for 6 or more wickets is blank`);
    }
    await context.close();
  }
  console.log('ok: the printed par sheet');
}
