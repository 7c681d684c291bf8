// The service worker that keeps every file of the page for offline use, and the notice that a
// newer version has been served and is ready.

function versionOf(worker) {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = ({ data }) => resolve(data.version);
    worker.postMessage({ type: "version" }, [channel.port2]);
  });
}

export async function watchForUpdates(notice) {
  if (!("serviceWorker" in navigator)) return;
  // The worker the notice offers: the newest one installed, whichever way it was found.
  let offered = null;
  const offerUpdate = async (worker) => {
    if (offered === worker) return;
    offered = worker;
    const version = await versionOf(worker);
    if (offered !== worker) return;
    notice.querySelector("#update-version").textContent = version;
    notice.hidden = false;
  };
  notice.querySelector("#update-now").addEventListener("click", () => {
    offered?.postMessage({ type: "activate" });
  });
  const hadController = navigator.serviceWorker.controller !== null;
  let reloading = false;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    // The first worker takes a page it did not load; only a replacement reloads it.
    if (reloading || !hadController) return;
    reloading = true;
    location.reload();
  });
  const registration = await navigator.serviceWorker.register("sw.js");
  const waitFor = (worker) => {
    worker.addEventListener("statechange", () => {
      if (worker.state === "installed" && navigator.serviceWorker.controller) {
        offerUpdate(worker);
      }
    });
  };
  if (registration.waiting && navigator.serviceWorker.controller) {
    offerUpdate(registration.waiting);
  }
  if (registration.installing) waitFor(registration.installing);
  registration.addEventListener("updatefound", () => waitFor(registration.installing));
  // Asked at every start, not only when the browser gets round to it; offline it just fails.
  registration.update().catch(() => {});
}
