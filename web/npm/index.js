// karvo-case: a case of an interrupted limited-overs match in, its revised
// targets, result and par tables out, computed by the console programs' own
// dialogue compiled to WebAssembly. The objects are the JSON format of the
// karvo-case command (case.schema.json in this package).
import createKarvoCase from './karvo_case_engine.js';

let engine = null;

// In Node the WebAssembly file is read from beside this module; a browser
// fetches it from there.
async function engineOptions() {
  if (typeof process !== 'object' || !process.versions?.node) return {};
  const { readFile } = await import('node:fs/promises');
  return { wasmBinary: await readFile(new URL('./karvo_case_engine.wasm', import.meta.url)) };
}

// The engine is loaded once, on the first case.
function loadEngine() {
  engine ??= engineOptions().then((options) => createKarvoCase(options));
  return engine;
}

// The largest case taken, in bytes of its JSON text, as karvo-case takes
// it: the engine's memory, which never shrinks, stays within a few times
// this.
export const largestCaseBytes = 1048576;

// A case's JSON text (`match` is an object or its text), or the error of one
// that is not JSON or too large. A text of more UTF-16 units than the limit
// has more bytes too: refused before it is copied into the engine (which
// counts the bytes).
function caseText(match) {
  const text = typeof match === 'string' ? match : JSON.stringify(match);
  if (text === undefined) return { error: { entry: '', reason: 'the case is not JSON' } };
  if (text.length > largestCaseBytes) {
    return { error: { entry: '', reason: `the case is larger than ${largestCaseBytes} bytes, the most a case may take` } };
  }
  return { text };
}

// The outcome of `match` (an object, or its JSON text), or
// { error: { entry, reason, consoleRule?, line?, column? } } for a case the
// programs would refuse, an entry that is missing, misspelt or of the wrong
// kind, or text that is not JSON. `{ parTables: false }` leaves the par
// tables and the files' text out of the outcome; `{ calibrationText }`
// computes with that calibration file's text instead of the one the case
// names.
export async function computeCase(match, options = {}) {
  const { text, error } = caseText(match);
  if (error) return { error };
  const module = await loadEngine();
  return JSON.parse(module.computeCaseJson(text, options.parTables !== false, options.calibrationText ?? ''));
}

// Every rule of the programs that the entries of a case so far break (an
// object like a case, or its JSON text, any entry of which may be missing),
// all at once: { broken: [{ entry, rule, reason, clashesWith?, value, limit
// }], team2Asks: [{ cutTo, penaltyRuns }], notices }, or { error } for text
// that is not a case so far. Entries missing are not refused; no
// calibration is needed.
export async function checkCase(match) {
  const { text, error } = caseText(match);
  if (error) return { error };
  const module = await loadEngine();
  return JSON.parse(module.checkCaseJson(text));
}

// Resolves when the engine is ready, for callers that want it loaded before
// the first case.
export async function ready() {
  await loadEngine();
}
