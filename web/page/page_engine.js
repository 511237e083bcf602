// The page's engine: the npm package karvo-case's computeCase and checkCase,
// compiled without the calibration files built in. The page fetches the one file a
// case needs (its format's, men's or women's) and hands its text over with
// the case; each file is fetched once.

import { fetchUnpacked } from './gzip_fetch.js';

const engineModule = 'karvo_page_engine.js';
const engineFile = 'karvo_page_engine.wasm';
let engine = null;
let loaded = null;  // the engine's module, once ready
const calibrations = new Map();  // file name -> its text, once fetched

// The engine's module, fetched packed like its WebAssembly (a quarter of its
// bytes) and imported from the text unpacked.
async function engineFactory() {
  const source = await (await fetchUnpacked(engineModule, 'text/javascript')).text();
  const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
  try {
    return (await import(url)).default;
  } finally {
    URL.revokeObjectURL(url);
  }
}

// The engine, its WebAssembly compiled as it arrives. The page starts this
// module on its own, before its other scripts, so that the download and the
// compiling begin at once.
function loadEngine() {
  engine ??= Promise.all([engineFactory(), WebAssembly.compileStreaming(fetchUnpacked(engineFile, 'application/wasm'))])
    .then(([createKarvoPageEngine, compiled]) => createKarvoPageEngine({
      // Imported from unpacked text, the module cannot tell its own folder.
      locateFile: (file) => new URL(file, import.meta.url).href,
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled));
        return {};
      },
    }));
  return engine;
}
loadEngine().catch(() => { /* said by the page when it asks for the engine */ });

// A file the engine needs that did not arrive: its message is for the
// official, as it stands.
export class FileNotLoaded extends Error {}

// The text of a calibration file (D502014, women/D502014, ...), fetched on
// the first call; a failed fetch is tried again on the next.
export function calibrationText(file) {
  if (!calibrations.has(file)) {
    const text = fetchUnpacked(file, 'text/plain').then((response) => response.text()).catch(() => {
      throw new FileNotLoaded(`The calibration file ${file} could not be loaded: check the connection and reload the page.`);
    });
    text.catch(() => calibrations.delete(file));
    calibrations.set(file, text);
  }
  return calibrations.get(file);
}

// The outcome of `match` on the calibration file named, as the npm
// package's computeCase gives it.
export async function computeCase(match, calibrationFile) {
  const [module, text] = await Promise.all([loadEngine(), calibrationText(calibrationFile)]);
  return JSON.parse(module.computeCaseJsonWith(JSON.stringify(match), true, text));
}

// What the rules of the programs find in a case so far (entries may be
// missing), as the npm package's checkCase gives it: { broken: [{ entry,
// rule, reason, clashesWith?, value, limit }], team2Asks, notices }. No
// calibration file is needed; the engine must be ready.
export function checkCase(match) {
  return JSON.parse(loaded.checkCaseJson(JSON.stringify(match)));
}

// Resolves when the engine is ready.
export async function ready() {
  loaded = await loadEngine();
}
