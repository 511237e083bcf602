// Time to the first figure: a link to a case opened in Chromium on an
// emulated slow link (1.6 Mbit/s down, 750 kbit/s up, 150 ms latency), then
// again in a new tab with the network cut. Each run starts with an empty
// browser profile; the medians of the runs are printed, with the bytes the
// first visit fetched.
//
//   node web/bench/first_figure.mjs --page build-web/web [--runs 5]
//   node web/bench/first_figure.mjs --url http://127.0.0.1:PORT/ [--runs 5]
//
// With --url the page comes from a server already running (a plain one
// that does not compress, python3 -m http.server: bench/first_figure.sh),
// and the network is cut in the browser for the second visit.
//
// A benchmark, not a test: it prints what it measures and passes whatever
// the figures are. The results before and after a change are kept in
// web/README.md.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

import { serveFolder } from '../tests/static_server.mjs';

const options = Object.fromEntries(process.argv.slice(2).reduce((pairs, arg, i, all) =>
  (arg.startsWith('--') ? [...pairs, [arg.slice(2), all[i + 1]]] : pairs), []));
if (!options.page && !options.url) throw new Error('--page FOLDER (a built page) or --url URL is required');
const runs = Number(options.runs ?? 5);
const linkedCase = '?f=50&q=50&a=30.0_2_44.0&r=214&b=40&c=18.3_3_32.0_10&c=25.0_5_25.0_5&s=120';
const slowLink = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

// Notes the moment the first target appears, whatever the page's scripts.
function watchFirstFigure() {
  new MutationObserver((_, observer) => {
    if (document.querySelector('#targets li')) {
      window.firstFigureAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { childList: true, subtree: true });
}

async function visit(context, url, throttle) {
  const page = await context.newPage();
  await page.addInitScript(watchFirstFigure);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  // Bytes over the network only (not data: addresses decoded in the page).
  let bytes = 0;
  const fromServer = new Set();
  cdp.on('Network.requestWillBeSent', (event) => { if (event.request.url.startsWith('http')) fromServer.add(event.requestId); });
  cdp.on('Network.loadingFinished', (event) => { if (fromServer.has(event.requestId)) bytes += event.encodedDataLength; });
  if (throttle) await cdp.send('Network.emulateNetworkConditions', slowLink);
  try {
    await page.goto(url, { waitUntil: 'commit', timeout: 60000 });
    await page.waitForFunction(() => window.firstFigureAt !== undefined, null, { timeout: 60000, polling: 50 });
  } catch (error) {
    await page.close();
    return { failed: error.message.split('\n')[0] };
  }
  const times = await page.evaluate(() => ({
    firstFigure: window.firstFigureAt,
    firstPaint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN,
  }));
  return { page, bytes, ...times };
}

const median = (values) => {
  const sorted = values.filter(Number.isFinite).sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
};

const first = [];
const second = [];
for (let run = 0; run < runs; ++run) {
  const profile = mkdtempSync(join(tmpdir(), 'karvo-bench-'));
  const server = options.url ? { url: options.url, stop: async () => {} } : await serveFolder(options.page);
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  try {
    const one = await visit(context, `${server.url}${linkedCase}`, true);
    first.push(one);
    if (one.page) {
      // Give a service worker, if the page has one, the time to keep the page.
      await one.page.waitForFunction(() => navigator.serviceWorker?.controller, null, { timeout: 30000 }).catch(() => {});
      await one.page.close();
    }
    await server.stop();
    if (options.url) await context.setOffline(true);
    const two = await visit(context, `${server.url}${linkedCase}`, false);
    second.push(two);
    await two.page?.close();
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const report = (name, visits) => {
  const failed = visits.filter((v) => v.failed);
  const ok = visits.filter((v) => !v.failed);
  if (ok.length === 0) {
    console.log(`${name}: failed in all ${visits.length} runs (${failed[0]?.failed})`);
    return;
  }
  const ms = (v) => `${Math.round(v)} ms`;
  console.log(`${name}: first paint ${ms(median(ok.map((v) => v.firstPaint)))}, first figure ` +
    `${ms(median(ok.map((v) => v.firstFigure)))}` + (ok[0].bytes ? `, ${Math.round(median(ok.map((v) => v.bytes)) / 1024)} KiB fetched` : '') +
    ` (median of ${ok.length}${failed.length ? `; ${failed.length} failed` : ''})`);
};
report('first visit, 1.6 Mbit/s down, 750 kbit/s up, 150 ms', first);
report('second visit, new tab, network cut', second);
