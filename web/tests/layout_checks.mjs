// The page on a phone and on a desktop, with the widest cases: no sideways
// scroll of the page at 360 and 390 px, wide tables scrolling in their own
// box with the overs column and the wickets heading in view and a sign that
// there is more, the latest figure in view and over no control; on a desktop
// the figures beside the form while a stoppage is typed. Screenshots go to
// WORK/screens for a look by eye.

import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

// 32 stoppages in team-1's innings (the most the program takes), then a
// chase stopped twice that ends with a result.
const team1Stoppages = Array.from({ length: 32 }, (_, i) =>
  `a=${i + 1}.${(i + 1) % 6}_${Math.min(9, Math.floor((i + 1) / 4))}_50.0`).join('&');
export const widestCases = [
  { name: '32 stoppages', search: `?f=50&q=50&${team1Stoppages}&r=287&c=20.0_2_45.0_0&c=35.4_6_35.4_5&s=170` +
      '&t1=Northern%20Districts&t2=Central%20Stags&m=One-Day%20Cup&g=Seddon%20Park&d=14%20June%202026&o=J.%20Smith%2C%20K.%20Patel' },
  { name: 'T20 chase with a result', search: '?f=20&q=20&r=181&c=5.0_1_18.0_0&c=10.0_3_15.0_5&c=12.3_4_12.3_5&s=90' },
];

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// The program's lines shown that are wrapped or cut: each must be one line,
// whole in its box (on a phone and on paper alike).
export async function brokenLines(page) {
  return page.evaluate(() => [...document.querySelectorAll('#outcome samp')].filter((s) => s.checkVisibility()).filter((s) => {
    const range = document.createRange();
    range.selectNodeContents(s);
    const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
    return lines > 1 || s.scrollWidth > s.clientWidth + 1;
  }).map((s) => s.textContent));
}

export async function phoneWidths(browser, url, work, check) {
  const screens = join(work, 'screens');
  mkdirSync(screens, { recursive: true });
  for (const width of [360, 390]) {
    for (const [n, c] of widestCases.entries()) {
      const what = `phone ${width} px, ${c.name}`;
      const context = await browser.newContext({ viewport: { width, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 1 });
      const page = await context.newPage();
      await page.goto(new URL(c.search, url).href);
      await page.waitForSelector('body[data-ready="true"]');
      await page.waitForSelector('#targets li');
      const widths = await page.evaluate(() => ({ page: document.documentElement.scrollWidth, window: window.innerWidth }));
      check(widths.page <= widths.window, `${what}: the page is ${widths.page} px wide in a ${widths.window} px window`);

      const big = await page.locator('#targets .big').allTextContents();
      check(big.length > 0 && big.every((b) => /^\d+ to win in \d+\.\d overs$/.test(b)), `${what}: big figures ${JSON.stringify(big)}`);

      // The over table scrolls in its own box, with a sign of more.
      const box = page.locator('.over-by-over .table-box');
      const scroll = await box.locator('.table-scroll').evaluate((s) => ({ width: s.scrollWidth, shown: s.clientWidth }));
      const broken = await brokenLines(page);
      check(broken.length === 0, `${what}: the program's lines wrapped or cut: ${JSON.stringify(broken)}`);
      if (scroll.width > scroll.shown) {
        check(await box.locator('.more-sign').isVisible(), `${what}: no sign that the table goes on to the right`);
        const under = await box.evaluate((b) => {
          const sign = b.querySelector('.more-sign').getBoundingClientRect();
          return [...b.querySelectorAll('thead th')].filter((th) => {
            const r = th.getBoundingClientRect();
            return r.left < sign.right && sign.left < r.right && r.top < sign.bottom && sign.top < r.bottom;
          }).map((th) => th.textContent);
        });
        check(under.length === 0, `${what}: the sign of more covers the headings ${JSON.stringify(under)}`);
        const kept = await box.locator('.table-scroll').evaluate(async (s) => {
          s.scrollBy(400, 120);
          await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
          const frame = s.getBoundingClientRect();
          const overs = s.querySelector('tbody tr:last-child th.overs').getBoundingClientRect();
          const head = s.querySelector('thead').getBoundingClientRect();
          return { oversLeft: overs.left - frame.left, headTop: head.top - frame.top, scrolled: s.scrollLeft, down: s.scrollTop };
        });
        check(kept.scrolled > 0 && Math.abs(kept.oversLeft) <= 2, `${what}: the overs column scrolled away (${JSON.stringify(kept)})`);
        check(kept.down === 0 || Math.abs(kept.headTop) <= 2, `${what}: the wickets heading scrolled away (${JSON.stringify(kept)})`);
        check(!(await box.locator('.more-sign').isVisible()) || kept.scrolled < scroll.width - scroll.shown,
          `${what}: the sign of more stays at the table's end`);
      }
      await page.screenshot({ path: join(screens, `phone-${width}-${n}.png`), fullPage: true });

      // The latest figure in view, and over no control wherever the page is.
      const bar = page.locator('#latest');
      check(await bar.isVisible(), `${what}: the latest figure is not shown`);
      const covered = await page.evaluate(() => {
        const latest = document.getElementById('latest');
        const hits = [];
        for (const control of document.querySelectorAll('input, button, select, a[href], .table-scroll')) {
          if (!control.checkVisibility?.() || latest.contains(control)) continue;
          control.focus();
          control.scrollIntoView({ block: 'nearest' });
          const a = control.getBoundingClientRect();
          const b = latest.getBoundingClientRect();
          const inView = b.top >= 0 && b.bottom <= window.innerHeight + 1;
          if (!inView) hits.push(`bar out of view at ${control.id || control.textContent.trim()}`);
          if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
            hits.push(control.id || control.textContent.trim().slice(0, 40));
        }
        window.scrollTo(0, document.documentElement.scrollHeight);
        return hits;
      });
      check(covered.length === 0, `${what}: the latest figure covers ${JSON.stringify(covered.slice(0, 5))}`);
      if (n === 0) await page.screenshot({ path: join(screens, `phone-${width}-bottom.png`) });
      await context.close();
    }
  }
  console.log('ok: phone widths 360 and 390 px');
}

export async function desktopBeside(browser, url, work, check) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const page = await context.newPage();
  await page.goto(new URL('?f=20&q=20&r=181&c=5.0_1_18.0_0&c=10.0_3_15.0_5', url).href);
  await page.waitForSelector('body[data-ready="true"]');
  await page.click('#add-team2');
  // While the third stoppage is typed the figures so far stay in view,
  // beside the form.
  await page.focus('#t2-2-stop');
  await page.keyboard.type('12.3');
  const seen = await page.evaluate(() => {
    const form = document.getElementById('case-form').getBoundingClientRect();
    const figure = document.querySelector('#targets .big')?.getBoundingClientRect();
    const field = document.activeElement.getBoundingClientRect();
    return { form, figure, field, height: window.innerHeight };
  });
  check(seen.figure && seen.figure.top >= 0 && seen.figure.bottom <= seen.height,
    `desktop: no target in view while typing (${JSON.stringify(seen.figure)})`);
  check(seen.figure && seen.figure.left >= seen.form.right - 1, 'desktop: the figures are not beside the form');
  check(seen.field.top >= 0 && seen.field.bottom <= seen.height, 'desktop: the field typed is out of view');
  check(!overlap(seen.figure ?? {}, seen.field), 'desktop: the figures cover the field typed');
  await page.screenshot({ path: join(work, 'screens', 'desktop-typing.png') });

  // A stoppage's fields in line, whichever of their labels wraps; its remove
  // button named with its number; and no empty bordered area beside or
  // below a par table in its box.
  const looks = await page.evaluate(() => ({
    outOfLine: [...document.querySelectorAll('.rows fieldset')].flatMap((row) => {
      const tops = [...row.querySelectorAll('input')].map((i) => i.getBoundingClientRect().top);
      return tops.filter((a) => tops.some((b) => Math.abs(a - b) > 1 && Math.abs(a - b) < 30)).map(Math.round);
    }),
    remove: [...document.querySelectorAll('#team2-rows button.remove')].map((b) => b.innerText),
    empty: [...document.querySelectorAll('.table-scroll')].filter((s) => s.checkVisibility()).map((s) => {
      const table = s.querySelector('table');
      return { width: s.clientWidth - table.offsetWidth, height: s.clientHeight - table.offsetHeight };
    }).filter((gap) => gap.width > 1 || gap.height > 1),
  }));
  check(looks.outOfLine.length === 0, `desktop: a stoppage's fields out of line, at ${JSON.stringify(looks.outOfLine)}`);
  check(JSON.stringify(looks.remove) === JSON.stringify(['Remove stoppage 1', 'Remove stoppage 2', 'Remove stoppage 3']),
    `desktop: remove buttons read ${JSON.stringify(looks.remove)}`);
  check(looks.empty.length === 0, `desktop: empty bordered area in a par table's box ${JSON.stringify(looks.empty)}`);
  await context.close();
  console.log('ok: desktop, figures beside the form');
}
