// The page kept for use with no network: a service worker (sw.js) holds
// every file of this build in a cache named after the build. A newer build
// is fetched whole into a cache of its own while this one stays in use; the
// page then says a newer version is ready, and switches only when asked, so
// old and new files are never mixed.

let switching = false;  // this tab asked for the newer version

export function keepOffline({ onUpdateReady }) {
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
  // from its cache rather than go on with old files beside new ones. The
  // first worker taking over a first visit changes nothing.
  const hadController = Boolean(container.controller);
  container.addEventListener('controllerchange', () => {
    if (switching || hadController) location.reload();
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
};
