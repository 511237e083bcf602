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

// The outcome of `match` (an object, or its JSON text), or
// { error: { entry, reason, consoleRule? } } for a case the programs would
// refuse or an entry that is missing, misspelt or of the wrong kind.
export async function computeCase(match) {
  const text = typeof match === 'string' ? match : JSON.stringify(match);
  if (text === undefined) return { error: { entry: '', reason: 'the case is not JSON' } };
  const module = await loadEngine();
  return JSON.parse(module.computeCaseJson(text));
}

// Resolves when the engine is ready, for callers that want it loaded before
// the first case.
export async function ready() {
  await loadEngine();
}
