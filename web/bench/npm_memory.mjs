// Peak memory of the npm package in Node: the resident size after the
// engine is loaded, after a small case, after the largest case taken (1 MiB
// of JSON, thousands of stoppages), and after a case of 100 MB, which is
// refused before it reaches the engine. The engine's memory grows to the
// largest case it has held and never shrinks, so the limit on a case is the
// bound on what it keeps.
//
//   node web/bench/npm_memory.mjs build-web/npm/karvo-case
//
// A benchmark, not a test: it prints what it measures.

import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const folder = process.argv[2];
if (!folder) throw new Error('usage: node web/bench/npm_memory.mjs <the karvo-case package folder>');
const { computeCase, ready, largestCaseBytes } = await import(pathToFileURL(resolve(folder, 'index.js')).href);

const megabytes = (bytes) => `${(bytes / 1048576).toFixed(1)} MB`;
const show = (what) => console.log(`${what}: resident ${megabytes(process.memoryUsage().rss)}`);

await ready();
show('engine loaded');
await computeCase({ format: 50, oversEach: 50, team1Runs: 240 });
show('after a small case');

const stop = { at: { overs: 1, balls: 0 }, wickets: 0, cutTo: { overs: 50, balls: 0 }, penaltyRuns: 0 };
const large = { format: 50, oversEach: 50, team1Runs: 240, team2Stoppages: [] };
const stopText = JSON.stringify(stop).length + 1;
while (JSON.stringify(large).length + stopText <= largestCaseBytes) large.team2Stoppages.push(stop);
const computed = await computeCase(large, { parTables: false });
show(`after a case of ${megabytes(JSON.stringify(large).length)} (${large.team2Stoppages.length} stoppages, ${computed.error ? 'refused' : 'computed'})`);

let huge = `{"format": 50, "oversEach": 50, "team1Runs": 240, "pad": "${'x'.repeat(100 * 1048576)}"}`;
const refused = await computeCase(huge);
huge = null;
globalThis.gc?.();
show(`after a case of 100 MB (${refused.error ? 'refused' : 'computed'}; run with --expose-gc to count the freed text out)`);
