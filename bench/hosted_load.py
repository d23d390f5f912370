#!/usr/bin/python3
"""The hosted site against the single file on a phone's slow network.

Both are served with gzip by a small local web server and opened in
headless Chromium throttled through the DevTools protocol as for a phone on
mobile data (1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip), with an
empty cache and no service worker each time: a student's first visit. Each
visit is made twice over: with the processor slowed 4x by the browser's own
emulation, as the mobile audit does, and with the network alone slowed, so
that what the network costs stands apart from what the processor does. Each
pair opens the single file and the site one right after the other. The
report gives, for each, the median first contentful paint and the median
moment the fields take input (the page's `motorchar-ready` mark), the medians
of the paired ratios site / single file, and the bytes on the wire until
the page is ready, the site's by part, so that what a new feature adds to
the first visit shows. The site's budgets, on the phone: first paint 0.7 s,
ready 1.5 s, 140 KB before ready.

usage: bench/hosted_load.py SITE_FOLDER MOTORCHAR_HTML [PAIRS]
"""

import pathlib
import shutil
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
from site_server import COMPRESSED, SiteServer, gzipped  # noqa: E402

BUDGETS = {"first contentful paint": 700, "ready": 1500}
BYTES_BUDGET = 140_000
PROFILES = {"phone (network and processor 4x slower)": 4, "network alone": 1}
PHONE_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}
PARTS = ("page html", "fonts", "pictures", "scripts", "glue", "wasm module", "other")


def part(name, kind):
    """Which part of the page a fetched file is, by its name as the site names it."""
    file_name = name.split("?")[0].rsplit("/", 1)[-1]
    suffix = file_name.rsplit(".", 1)[-1] if "." in file_name else ""
    if kind == "navigation":
        return "page html"
    if suffix in ("woff2", "woff", "ttf"):
        return "fonts"
    if suffix in ("png", "svg", "jpg", "webp"):
        return "pictures"
    if suffix == "wasm":
        return "wasm module"
    if suffix == "js":
        return "glue" if file_name.startswith("loader.") else "scripts"
    return "other"


def first_visit(driver, server, url):
    """First contentful paint and readiness after navigation's start, in ms, and the bytes on the wire until
    ready by part."""
    driver.get("about:blank")
    driver.execute_cdp_cmd("Network.clearBrowserCache", {})
    driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": server.url.rstrip("/"), "storageTypes": "all"})
    driver.get(url)
    WebDriverWait(driver, 60, poll_frequency=0.01).until(lambda d: d.execute_script(
        "return performance.getEntriesByName('motorchar-ready').length > 0"
        " && performance.getEntriesByName('first-contentful-paint').length > 0"))
    paint, ready, fetched = driver.execute_script("""
        const ready = performance.getEntriesByName("motorchar-ready")[0].startTime;
        const fetched = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
            .filter(entry => entry.responseEnd <= ready).map(entry => [entry.name, entry.entryType, entry.transferSize]);
        return [performance.getEntriesByName("first-contentful-paint")[0].startTime, ready, fetched];""")
    parts = dict.fromkeys(PARTS, 0)
    for name, kind, size in fetched:
        parts[part(name, kind)] += size
    return paint, ready, parts


def report(name, runs, pairs):
    print(f"First visit over 1.6 Mbit/s, 150 ms round trip, gzip, empty cache, {name}; medians of {pairs} pairs:")
    for index, what in enumerate(BUDGETS):
        medians = {page: statistics.median(run[index] for run in runs[page]) for page in runs}
        ratios = [s[index] / f[index] for s, f in zip(runs["site"], runs["single file"])]
        budget = BUDGETS[what]
        print(f"  {what}: site {medians['site']:.0f} ms (budget {budget} ms: "
              f"{'within' if medians['site'] <= budget else 'OVER'}), single file {medians['single file']:.0f} ms, "
              f"site / single file {statistics.median(ratios):.2f}")
    for page in runs:
        total = statistics.median(sum(run[2].values()) for run in runs[page])
        print(f"  bytes on the wire until ready, {page}: {total:.0f}"
              + (f" (budget {BYTES_BUDGET}: {'within' if total <= BYTES_BUDGET else 'OVER'})" if page == "site" else ""))
    print("  the site's, by part: " + ", ".join(
        f"{what} {statistics.median(run[2][what] for run in runs['site']):.0f}" for what in PARTS
        if any(run[2][what] for run in runs["site"])))


def main():
    site = pathlib.Path(sys.argv[1]).resolve()
    single = pathlib.Path(sys.argv[2]).resolve()
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 11

    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--lang=uk", "--window-size=412,915"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", PHONE_NETWORK)
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(single, folder)
        servers = {"single file": SiteServer(folder, gzip=True), "site": SiteServer(site, gzip=True)}
        urls = {"single file": servers["single file"].url + single.name, "site": servers["site"].url}
        results = {}
        for profile, rate in PROFILES.items():
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
            results[profile] = {name: [] for name in servers}
            for _ in range(pairs):
                for name in servers:
                    results[profile][name].append(first_visit(driver, servers[name], urls[name]))
        for server in servers.values():
            server.stop()
    driver.quit()

    for profile, runs in results.items():
        report(profile, runs, pairs)
    whole = sum(len(gzipped(file.read_bytes())) if file.suffix in COMPRESSED else file.stat().st_size
                for file in site.iterdir())
    print(f"The whole site with gzip, which its worker fetches after the start: {whole} bytes")


if __name__ == "__main__":
    main()
