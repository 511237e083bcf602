// The engine's WebAssembly and the calibration files are most of the page's
// bytes, and a plain static server sends them uncompressed. The build keeps a
// gzip copy beside each; the page fetches the copy and unpacks it as it
// arrives. A browser that cannot unpack, or a server without the copy, gets
// the plain file.

export async function fetchUnpacked(file, type) {
  if (typeof DecompressionStream === 'function') {
    const packed = await fetch(`${file}.gz`);
    if (packed.ok) {
      // A server that marks .gz files as gzip-encoded has had them unpacked
      // by the browser already.
      const body = /gzip/.test(packed.headers.get('Content-Encoding') ?? '')
        ? packed.body : packed.body.pipeThrough(new DecompressionStream('gzip'));
      return new Response(body, { status: 200, headers: { 'Content-Type': type } });
    }
  }
  const plain = await fetch(file);
  if (!plain.ok) throw new Error(`${file} could not be fetched (${plain.status})`);
  return plain;
}
