// The engine's WebAssembly is most of the page's bytes, and a plain static
// server sends it uncompressed. The build keeps a gzip copy beside it; the
// engine's request for the plain file is answered with that copy, unpacked
// as it arrives. A browser that cannot unpack fetches the plain file.

const engineFile = 'karvo_case_engine.wasm';

export function fetchEngineCompressed() {
  if (typeof DecompressionStream !== 'function' || typeof window.fetch !== 'function') return;
  const plainFetch = window.fetch.bind(window);
  window.fetch = async (resource, init) => {
    const url = new URL(typeof resource === 'string' || resource instanceof URL ? resource : resource.url, location.href);
    if (!url.pathname.endsWith(`/${engineFile}`)) return plainFetch(resource, init);
    const packed = await plainFetch(new URL(`${engineFile}.gz`, url), init);
    if (!packed.ok) return plainFetch(resource, init);
    // A server that marks .gz files as gzip-encoded has had them unpacked
    // by the browser already.
    const body = /gzip/.test(packed.headers.get('Content-Encoding') ?? '')
      ? packed.body : packed.body.pipeThrough(new DecompressionStream('gzip'));
    return new Response(body, { status: 200, headers: { 'Content-Type': 'application/wasm' } });
  };
}
