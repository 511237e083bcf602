// karvo-case for require(): the same functions as the ES module index.js,
// which they load on the first call. require() cannot load that module
// itself, as its WebAssembly engine awaits at its top level; a dynamic
// import can, and every function here returns a promise anyway.
'use strict';

let loaded = null;
const esModule = () => (loaded ??= import('./index.js'));

exports.largestCaseBytes = 1048576;
exports.computeCase = async (match, options) => (await esModule()).computeCase(match, options);
exports.checkCase = async (match) => (await esModule()).checkCase(match);
exports.ready = async () => (await esModule()).ready();
