// Put before the engine's ES module: in Node this emscripten's loader reads
// the WebAssembly file with require and __dirname, which an ES module does
// not have. Browsers never run the imports.
const karvoInNode = typeof process == 'object' && typeof process.versions == 'object' && !!process.versions.node;
const require = karvoInNode ? (await import('node:module')).createRequire(import.meta.url) : undefined;
const __dirname = karvoInNode ? require('node:path').dirname(require('node:url').fileURLToPath(import.meta.url)) : '';
