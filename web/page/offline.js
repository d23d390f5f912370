"use strict";
// The hosted page only: once the page is ready, its service worker keeps
// every file of the site, so that the next visit opens at once and one with
// no network does everything. Registered after the start, so that on the
// first visit the worker's downloads do not slow the page down.

started.then(() => {
    // What the main window does not write comes in fonts of their own: in
    // now, so that the other windows, the chart and the printed report find
    // their letters ready.
    for (const face of document.fonts)
        face.load().catch(() => {});
    if ("serviceWorker" in navigator)
        navigator.serviceWorker.register(motorcharSite.serviceWorker);
});
