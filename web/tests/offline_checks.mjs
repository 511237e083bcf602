// The page with the network cut: after one visit a reload, a new tab and a
// shared link work from the page's own cache; an update from one build to
// the next is taken whole, announced, and used only when asked for.
//
// Each check serves the page itself (static_server.mjs), so that it can stop
// the server (the network is gone) or serve the next build from the same
// address.

import { serveFolder } from './static_server.mjs';

const linkedCase = '?f=50&q=50&r=240&c=30.0_3_40.0_0';

async function ready(page) {
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
}

// The service worker has cached the build and controls the page.
async function controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
}

async function targetsOf(page) {
  return page.locator('#targets samp').allTextContents();
}

export async function offlineAfterOneVisit(context, folder, check) {
  const server = await serveFolder(folder);
  const page = await context.newPage();
  await page.goto(`${server.url}${linkedCase}`);
  await ready(page);
  await controlled(page);
  const online = await targetsOf(page);
  check(online.length === 2, `offline: the case online shows ${online.length} targets`);

  await server.stop();  // the network is gone
  await page.reload();
  await ready(page);
  check(JSON.stringify(await targetsOf(page)) === JSON.stringify(online), 'offline: a reload shows other figures');

  // A shared link opened in a new tab: another case, the same page.
  const tab = await context.newPage();
  await tab.goto(`${server.url}?f=20&q=20&r=160`);
  await ready(tab);
  const t20 = await targetsOf(tab);
  check(t20.length === 1 && t20[0].includes('161'), `offline: the new tab shows ${JSON.stringify(t20)}`);
  // And the figures still follow an entry.
  await tab.fill('#runs', '170');
  await tab.locator('#runs').blur();
  check((await targetsOf(tab))[0]?.includes('171'), 'offline: an entry in the new tab gives no new figure');
  await tab.close();
  await page.close();
  console.log('ok: offline after one visit (reload, new tab, entries)');
}

// `next` is the next build of the page (another version, so another cache).
// Two tabs hold half-typed entries through the update: one opened once the
// worker kept the page, and the first, still on its first visit (the worker
// took it over after it had loaded); both switch to the newer build.
export async function updateToNextBuild(context, folder, next, check) {
  const server = await serveFolder(folder);
  const firstVisit = await context.newPage();
  await firstVisit.goto(`${server.url}${linkedCase}`);
  await ready(firstVisit);
  await controlled(firstVisit);
  const versionOf = async (p) => (await p.textContent('#sheet-foot')) ?? '';
  const first = await versionOf(firstVisit);
  const other = await context.newPage();
  await other.goto(`${server.url}${linkedCase}`);
  await ready(other);
  await controlled(other);
  const halfTyped = [[firstVisit, '24', 'the tab on its first visit'], [other, '21', 'another tab']];
  for (const [tab, runs] of halfTyped) {
    await tab.fill('#runs', runs);
    await tab.evaluate(() => { window.beforeUpdate = true; });
  }

  server.folder = next;  // the server now has the next build
  const page = await context.newPage();
  await page.goto(`${server.url}${linkedCase}`);
  await ready(page);
  await page.waitForSelector('#update-notice:not([hidden])', { timeout: 20000 });
  check(await versionOf(page) === first, 'update: the old page changed before the newer version was chosen');
  const caches = await page.evaluate(() => caches.keys());
  check(caches.filter((n) => n.startsWith('karvo-')).length === 2, `update: caches ${JSON.stringify(caches)} while both are kept`);

  await Promise.all([page.waitForEvent('load'), page.click('#update-now')]);
  await ready(page);
  const now = await versionOf(page);
  check(now !== first && now.includes('next'), `update: the page shows "${now}" after the update`);
  const kept = await page.evaluate(() => caches.keys());
  check(kept.filter((n) => n.startsWith('karvo-')).length === 1, `update: caches ${JSON.stringify(kept)} after the update`);
  check(await page.locator('#update-notice').isHidden(), 'update: the notice stays after the update');
  for (const [tab, runs, name] of halfTyped) {
    await tab.waitForFunction(() => !window.beforeUpdate && document.body.dataset.ready === 'true', null, { timeout: 20000 })
      .catch(() => {});
    check((await versionOf(tab)).includes('next'), `update: ${name} stays on the old build`);
    check(await tab.inputValue('#runs') === runs, `update: ${name}'s half-typed runs became "${await tab.inputValue('#runs')}"`);
    await tab.close();
  }

  // The new build alone, with the network cut.
  await server.stop();
  await page.reload();
  await ready(page);
  check((await versionOf(page)).includes('next'), 'update: offline the old build came back');
  check((await targetsOf(page)).length === 2, 'update: offline the new build shows no figures');
  await page.close();
  console.log('ok: update from one build to the next');
}

// `stuck` is the next build with a worker that never takes over when asked
// (as a browser may keep a newer worker waiting): the tab says so, and how to
// go on, rather than wait without a word, and its half-typed entry is kept in
// its address for the reload.
export async function updateThatNeverTakesOver(browser, folder, stuck, check) {
  const context = await browser.newContext();
  const server = await serveFolder(folder);
  const first = await context.newPage();
  await first.goto(`${server.url}${linkedCase}`);
  await ready(first);
  await controlled(first);
  server.folder = stuck;
  const page = await context.newPage();
  await page.goto(`${server.url}${linkedCase}`);
  await ready(page);
  await page.waitForSelector('#update-notice:not([hidden])', { timeout: 20000 });
  await page.fill('#runs', '23');
  await page.click('#update-now');
  await page.waitForSelector('#page-state.problem', { timeout: 30000 }).catch(() => {});
  const said = (await page.textContent('#page-state-text')).trim();
  check(/has not taken over/.test(said) && /reload/.test(said), `update never taken over: the page says "${said}"`);
  const address = await page.evaluate(() => location.search);
  check(/[?&]r=23(&|$)/.test(address), `update never taken over: the half-typed runs are not in the address ${address}`);
  await context.close();
  await server.stop();
  console.log('ok: a newer build that never takes over is said so');
}

// Opened from a folder, the page says in one sentence how to serve it; an
// engine that cannot be loaded is said so, not left "Loading".
export async function withoutItsEngine(browser, url, folder, check) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(`file://${folder}/index.html`);
  const fromFolder = (await page.textContent('#page-state-text')).trim();
  check(/serve/.test(fromFolder) && fromFolder.split(/[.:] /).length <= 3, `from a folder: "${fromFolder}"`);
  for (const file of ['page_engine.js', 'karvo_page_engine.js.gz', 'karvo_page_engine.wasm.gz', 'D502014.gz']) {
    const blocked = await context.newPage();
    await blocked.route(`**/${file}`, (route) => route.abort());
    await blocked.goto(`${url}${linkedCase}`);
    // The engine refused is said at the top of the page, the case's
    // calibration file among the messages beside the figures.
    await blocked.waitForSelector('#page-state.problem, #alerts p', { timeout: 20000 }).catch(() => {});
    const said = `${await blocked.textContent('#page-state-text')} ${await blocked.locator('#alerts p').allTextContents()}`.trim();
    check(said.includes('could not be loaded'), `${file} blocked: the page says "${said}"`);
    await blocked.close();
  }
  await context.close();
  console.log('ok: opened from a folder, and with the engine blocked');
}
