// What an official typing fast on a slow link must never meet: a figure for
// a case other than the one in the form (an entry refused, or being typed),
// an entry lost to the scripts starting, or an address cut short without a
// word; and the layout: the figures beside the form never lie over the par
// sheet on a desktop, every control on a phone is a fingertip wide, and
// axe-core finds nothing to report in any state of the page.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { widestCases } from './layout_checks.mjs';

// The case of the report: team-2's stoppages entered, then a refused entry
// typed in team-1's only stoppage.
export const reportedCase = '?f=50&q=50&a=20.0_2_45.0&r=240&c=20.0_3_40.0_0&c=30.0_5_35.0_5';
const withoutTeam1Stoppage = '?f=50&q=50&r=240&c=20.0_3_40.0_0&c=30.0_5_35.0_5';
const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };

async function open(context, url, search) {
  const page = await context.newPage();
  await page.goto(new URL(search, url).href);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

// What the page shows as figures: the foot bar, the big figures outside a
// section marked not current, and whether the files can be had.
async function shownFigures(page) {
  return page.evaluate(() => {
    const current = (el) => !el.closest('.not-current');
    return {
      bar: document.getElementById('latest').textContent,
      barWithheld: document.getElementById('latest').classList.contains('withheld'),
      big: [...document.querySelectorAll('#targets .big, #result .big')].filter(current).map((b) => b.textContent),
      marked: document.getElementById('outcome').classList.contains('not-current'),
      downloads: [...document.querySelectorAll('.downloads a')].filter((a) => a.hasAttribute('href')).length,
      sheetShown: !document.getElementById('par-sheet').hidden && current(document.getElementById('par-sheet')),
      printable: !document.getElementById('print-sheet').disabled && document.getElementById('print-sheet').checkVisibility(),
    };
  });
}

const quietly = (page) => page.waitForTimeout(1500);  // past the pause that ends an entry

export async function figuresOfTheCaseAsEntered(browser, url, check) {
  const context = await browser.newContext(phone);
  const other = await open(context, url, withoutTeam1Stoppage);
  await other.waitForSelector('#targets li');
  const wrong = (await other.locator('#targets .big').allTextContents()).at(-1);
  await other.close();

  const page = await open(context, url, reportedCase);
  await page.waitForSelector('#targets li');
  const right = (await page.locator('#targets .big').allTextContents()).at(-1);
  check(right && right !== wrong, `as entered: the two cases give the same figure ${right}`);
  const clean = (what, shown) => {
    check(!shown.bar.includes(wrong) && !shown.bar.includes(right) && !/to win/.test(shown.bar),
      `as entered, ${what}: the foot bar reads "${shown.bar}"`);
    check(shown.big.length === 0, `as entered, ${what}: figures shown as current ${JSON.stringify(shown.big)}`);
    check(shown.downloads === 0 && !shown.sheetShown && !shown.printable,
      `as entered, ${what}: par sheet, files or print offered (${JSON.stringify(shown)})`);
  };

  // 10 wickets at team-1's stoppage: refused, and no figure of another case.
  await page.fill('#t1-0-wickets', '10');
  clean('while 10 wickets are typed', await shownFigures(page));
  await page.locator('#t1-0-wickets').blur();
  await quietly(page);
  clean('with 10 wickets refused', await shownFigures(page));
  check((await page.textContent('#t1-0-wickets-error')).trim() !== '', 'as entered: 10 wickets not refused beside the field');
  await page.fill('#t1-0-wickets', '2');
  await page.locator('#t1-0-wickets').blur();
  await page.waitForFunction(() => /to win/.test(document.getElementById('latest').textContent));
  check((await shownFigures(page)).bar.includes(right), 'as entered: the figure does not come back once corrected');

  // "cut to" retyped: at its "4", and after the pause, no figure.
  await page.fill('#t1-0-cut', '');
  await page.focus('#t1-0-cut');
  await page.keyboard.type('4');
  clean('at the "4" of 42.0', await shownFigures(page));
  await quietly(page);
  clean('paused at the "4" of 42.0', await shownFigures(page));
  await page.keyboard.type('2.0');
  await page.locator('#t1-0-cut').blur();
  await page.waitForFunction(() => /to win/.test(document.getElementById('latest').textContent));
  const shown = await shownFigures(page);
  check(shown.big.length > 0 && shown.downloads === 2 && shown.printable, `as entered: the corrected case shows ${JSON.stringify(shown)}`);

  // Team-2's next stoppage half entered: the figures before it stay, marked.
  await page.click('#add-team2');
  await page.fill('#t2-2-stop', '40.0');
  await page.locator('#t2-2-stop').blur();
  await quietly(page);
  const half = await shownFigures(page);
  check(half.marked && half.barWithheld && half.big.length === 0 && half.downloads === 0,
    `as entered, a stoppage half entered: ${JSON.stringify(half)}`);
  await context.close();
  console.log('ok: no figure but the case as entered');
}

// Requests matching `pattern` held back (a slow link) until the function
// returned is called.
async function holdBack(page, pattern) {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route(pattern, async (route) => { await held; await route.continue(); });
  return release;
}

// The scripts held back (a slow link): what is typed meanwhile stays, and
// the address fills only what the form leaves empty.
export async function nothingTypedLost(browser, url, check) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  const release = await holdBack(page, '**/app.js');
  // The document is in, the scripts not yet run (they hold up the
  // document's loaded event, not its drawing).
  await page.goto(new URL('?f=50&q=50&r=240', url).href, { waitUntil: 'commit' });
  await page.waitForSelector('#team2Overs');
  check(await page.evaluate(() => document.body.dataset.ready !== 'true'), 'typed before the scripts: they had already run');
  await page.fill('#runs', '250');
  await page.fill('#team2Overs', '40');
  await page.check('input[name="players"][value="women"]');
  release();
  await page.waitForSelector('body[data-ready="true"]');
  const values = { quota: await page.inputValue('#quota'), runs: await page.inputValue('#runs'), overs: await page.inputValue('#team2Overs') };
  check(values.quota === '50' && values.runs === '250' && values.overs === '40', `typed before the scripts: ${JSON.stringify(values)}`);
  check(new URL(page.url()).search.includes('r=250') && new URL(page.url()).search.includes('p=w'),
    `typed before the scripts: the address is ${page.url()}`);
  check(await page.isChecked('input[name="players"][value="women"]'), 'typed before the scripts: "Women\'s" not kept');
  await page.waitForSelector('#targets li');
  check((await page.locator('#targets samp').allTextContents()).some((t) => /in 40 Overs/.test(t)),
    'typed before the scripts: the figures are not those of the form');
  await context.close();
  console.log('ok: entries typed before the scripts start are kept');
}

// Buttons tapped before the scripts have started (a slow link): each tap is
// kept and said so beside its button, and made once they have, in order.
// (A tap on "Add a stoppage" was once silently lost.)
export async function tapsBeforeTheScripts(browser, url, check) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  const release = await holdBack(page, '**/app.js');
  await page.goto(new URL('?f=50&q=50&r=240', url).href, { waitUntil: 'commit' });
  await page.waitForSelector('#add-team2');
  for (const button of ['#add-team1', '#add-team2', '#add-team2']) await page.tap(button);
  check(await page.evaluate(() => document.body.dataset.ready !== 'true'), 'tapped before the scripts: they had already run');
  const said = await page.locator('.kept-tap').allInnerTexts();
  check(said.length === 2 && said.every((t) => /kept/i.test(t)) && /2 times/.test(said[1]), `tapped before the scripts: said ${JSON.stringify(said)}`);
  release();
  await page.waitForSelector('body[data-ready="true"]');
  const rows = { team1: await page.locator('#team1-rows li').count(), team2: await page.locator('#team2-rows li').count() };
  check(rows.team1 === 1 && rows.team2 === 2, `tapped before the scripts: stoppage rows ${JSON.stringify(rows)}`);
  check(await page.locator('.kept-tap').count() === 0, 'tapped before the scripts: still said to wait once they ran');
  check(await page.inputValue('#runs') === '240', 'tapped before the scripts: the address not taken');
  await context.close();
  console.log('ok: buttons tapped before the scripts start are kept');
}

// The rules are the engine's: until it has loaded the page says only what
// needs none (an entry it cannot read), and once it has, every refused entry
// is shown without another keystroke.
export async function checksBeforeTheEngine(browser, url, check) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  const release = await holdBack(page, '**/karvo_page_engine.wasm*');
  await page.goto(new URL('?f=50&q=50&a=20.0_10_45.0', url).href);
  await page.waitForSelector('#runs');
  await page.waitForFunction(() => /Loading/.test(document.getElementById('status').textContent));
  await page.fill('#runs', 'abc');
  await page.locator('#runs').blur();
  const message = async (id) => ((await page.textContent(`#${id}-error`)) ?? '').trim();
  check((await message('runs')).includes('enter the runs as a number'), `before the engine: "abc" runs said "${await message('runs')}"`);
  check(await message('t1-0-wickets') === '', `before the engine: a rule said "${await message('t1-0-wickets')}"`);
  release();
  await page.waitForSelector('body[data-ready="true"]');
  check((await message('t1-0-wickets')).includes('at most 9 wickets'), `engine loaded: 10 wickets said "${await message('t1-0-wickets')}"`);
  check(await page.inputValue('#runs') === 'abc' && (await message('runs')).includes('enter the runs as a number'),
    'engine loaded: the runs typed before it lost or no longer refused');
  await context.close();
  console.log('ok: only what needs no rule before the engine, every rule once it is there');
}

// An address with a part that cannot be taken as it stands.
export async function addressParts(browser, url, check) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const cases = [
    { search: '?f=50&q=50&r=240&c=1_2_3_4_5_6', part: '"c=1_2_3_4_5_6"', field: ['#t2-0-penalty', '4_5_6'] },
    { search: '?f=50&q=50&a=10.0_1_40.0_7&r=240', part: '"a=10.0_1_40.0_7"', field: ['#t1-0-cut', '40.0_7'] },
    { search: '?f=50&q=50&r=240&x=1', part: '"x=1"' },
    { search: '?f=30&q=50&r=240', part: '"f=30"' },
    { search: '?f=50&q=50&q=40&r=240', part: '"q"' },
    { search: '?f=50&p=women&q=50&r=240', part: '"p=women"', men: true },
    { search: '?f=50&p=w&p=m&q=50&r=240', part: '"p" (men\'s or women\'s) is given 2 times' },
  ];
  for (const c of cases) {
    const page = await open(context, url, c.search);
    const said = (await page.textContent('#address-problems')) ?? '';
    check(await page.locator('#address-problems').isVisible() && said.includes(c.part), `address ${c.search}: says "${said}"`);
    check(await page.locator('#targets li').count() === 0, `address ${c.search}: figures shown`);
    if (c.men) check(await page.isChecked('input[name="players"][value="men"]'), `address ${c.search}: men's not taken`);
    if (c.field) {
      check(await page.inputValue(c.field[0]) === c.field[1], `address ${c.search}: ${c.field[0]} holds ${await page.inputValue(c.field[0])}`);
      check((await page.textContent(`${c.field[0]}-error`)).trim() !== '', `address ${c.search}: the extra part not refused beside its field`);
    }
    await page.close();
  }
  await context.close();
  console.log('ok: address parts refused, each named');
}

// On a desktop the figures stay beside the form and never lie over the par
// sheet, wherever the page is scrolled; a big figure is never cut.
export async function desktopPanel(browser, url, check) {
  for (const viewport of [{ width: 1280, height: 800 }, { width: 1920, height: 1080 }]) {
    const context = await browser.newContext({ viewport });
    for (const c of widestCases) {
      const page = await open(context, url, c.search);
      await page.waitForSelector('#targets li');
      const faults = await page.evaluate(async () => {
        const found = [];
        const outcome = document.getElementById('outcome');
        const sheetParts = [...document.querySelectorAll('#par-sheet th, #par-sheet td, #par-sheet svg text, #par-sheet h2, #par-sheet h3, #par-sheet a, #par-sheet button')];
        const frame = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
        for (let y = 0; y <= document.documentElement.scrollHeight; y += 200) {
          window.scrollTo(0, y);
          await frame();
          const a = outcome.getBoundingClientRect();
          for (const part of sheetParts) {
            const b = part.getBoundingClientRect();
            if (b.width && a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom && b.bottom > 0 && b.top < innerHeight) {
              found.push(`at ${y}: ${part.tagName} ${part.textContent.slice(0, 20)}`);
              break;
            }
          }
        }
        for (const big of document.querySelectorAll('#outcome .big'))
          if (big.scrollWidth > big.clientWidth + 1) found.push(`"${big.textContent}" cut`);
        return found;
      });
      check(faults.length === 0, `desktop ${viewport.width}x${viewport.height}, ${c.name}: ${JSON.stringify(faults.slice(0, 4))}`);
      await page.close();
    }
    await context.close();
  }
  console.log('ok: desktop 1280x800 and 1920x1080, the figures over no part of the par sheet');
}

// An entry refused in team-2's last stoppage once the figures are out: the
// figures before it stay, greyed and marked not current, the files and the
// print withheld.
async function refuseAfterTheFigures(page) {
  await page.waitForSelector('#targets li');
  await page.fill('#t2-1-wickets', '10');
  await page.locator('#t2-1-wickets').blur();
  await page.waitForSelector('#outcome.not-current:not([aria-busy])');
}

// Every control a phone user taps, a radio with its label: at least 44 by 44
// CSS pixels, with the figures out and with them withheld.
export async function tapTargets(browser, url, check) {
  const context = await browser.newContext(phone);
  for (const [state, search, then] of [['complete', widestCases[1].search], ['refused', reportedCase, refuseAfterTheFigures]]) {
    const page = await open(context, url, search);
    await page.waitForSelector('#targets li');
    if (then) await then(page);
    await page.click('#match-details summary');
    const small = await page.evaluate(() => {
      const controls = document.querySelectorAll('input:not([type="radio"]), button, select, a, summary, label:has(input[type="radio"])');
      return [...controls].filter((c) => c.checkVisibility()).map((c) => {
        const r = c.getBoundingClientRect();
        return { what: c.id || c.textContent.trim().slice(0, 30), width: Math.round(r.width), height: Math.round(r.height) };
      }).filter((c) => c.width < 44 || c.height < 44);
    });
    check(small.length === 0, `phone tap targets under 44x44, ${state}: ${JSON.stringify(small.slice(0, 6))}`);
    await page.close();
  }
  await context.close();
  console.log('ok: phone tap targets at least 44x44');
}

// axe-core on the page in each state, on a phone and a desktop.
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const states = [
  { name: 'empty', search: '?f=50' },
  { name: 'partial', search: '?f=50&q=50&a=20.0_2' },
  { name: 'refused', search: '?f=50&q=60&r=240' },
  { name: 'refused after the figures (greyed)', search: reportedCase, then: refuseAfterTheFigures },
  { name: 'complete', search: widestCases[1].search },
  { name: 'women\'s complete', search: `${widestCases[1].search}&p=w` },
];

export async function axeReports(browser, url, check) {
  for (const [device, options] of [['phone', phone], ['desktop', { viewport: { width: 1280, height: 800 } }]]) {
    const context = await browser.newContext({ ...options, serviceWorkers: 'block' });
    for (const state of states) {
      const page = await open(context, url, state.search);
      if (state.then) await state.then(page);
      await page.waitForTimeout(300);
      await page.addScriptTag({ content: axeSource });
      const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
        .map((v) => `${v.id} (${v.impact}): ${v.nodes.slice(0, 2).map((n) => n.target.join(' ')).join(', ')}`));
      check(violations.length === 0, `axe, ${device}, ${state.name}: ${JSON.stringify(violations)}`);
      await page.close();
    }
    await context.close();
  }
  console.log(`ok: axe-core, phone and desktop, ${states.map((s) => s.name).join(', ')}`);
}
