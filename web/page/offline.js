// The page kept for use with no network: a service worker (sw.js) holds
// every file of this build in a cache named after the build. A newer build
// is fetched whole into a cache of its own while this one stays in use; the
// page then says a newer version is ready, and switches only when asked, so
// old and new files are never mixed.

let switching = false;  // this tab asked for the newer version

// `beforeReload` is called before this tab reloads for a newer build, to
// keep what is typed in it.
export function keepOffline({ onUpdateReady, beforeReload = () => {} }) {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  const container = navigator.serviceWorker;
  // A newer worker that has finished installing beside the one in control.
  const watch = (worker) => {
    if (!worker) return;
    worker.addEventListener('statechange', () => {
      if (worker.state === 'installed' && container.controller) onUpdateReady();
    });
  };
  container.register('sw.js').then((registration) => {
    if (registration.waiting && container.controller) onUpdateReady();
    watch(registration.installing);
    registration.addEventListener('updatefound', () => watch(registration.installing));
  }).catch(() => { /* no worker (a private window, say): the page works online as before */ });
  // A newer build took over (from this tab or another): this tab reloads
  // from its cache rather than go on with old files beside new ones, its
  // entries kept. On a first visit the first worker to take over is this
  // build's own and changes nothing; any later one is a newer build.
  let takeOvers = container.controller ? 1 : 0;
  container.addEventListener('controllerchange', () => {
    takeOvers += 1;
    if (switching || takeOvers > 1) {
      beforeReload();
      location.reload();
    }
  });
}

// Switches to the newer version: its worker takes over and the page reloads
// from its cache.
keepOffline.useNewer = async () => {
  const registration = await navigator.serviceWorker?.getRegistration();
  if (!registration?.waiting) {
    location.reload();
    return;
  }
  switching = true;
  registration.waiting.postMessage('use-newer');
  // Should the newer worker never take over (a browser that keeps it
  // waiting), the tab says so rather than wait without a word.
  setTimeout(() => { if (switching) keepOffline.onStuck?.(); }, 10000);
};
