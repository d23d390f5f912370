#!/usr/bin/python3
"""The hosted site against the single file on a phone's slow network.

Both are served with gzip by a small local web server and opened in
headless Chromium throttled through the DevTools protocol as for a phone on
mobile data (1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip, the
processor slowed 4× by the browser's own emulation), with an
empty cache and no service worker each time: a student's first visit. Each
pair opens the single file and the site one right after the other. The
report gives, for each, the median first contentful paint and the median
moment the fields take input (the page's `motorchar-ready` mark), the medians
of the paired ratios site / single file, and the bytes on the wire until
the page is ready. The site's budgets: first paint 1.0 s, ready 2.0 s.

usage: bench/hosted_load.py SITE_FOLDER MOTORCHAR_HTML [PAIRS]
"""

import gzip
import pathlib
import shutil
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
from site_server import COMPRESSED, SiteServer  # noqa: E402

BUDGETS = {"first contentful paint": 1000, "ready": 2000}
PHONE_PROCESSOR = {"rate": 4}
PHONE_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}


def first_visit(driver, server, url):
    """First contentful paint and readiness after navigation's start, in ms, and the bytes on the wire until ready."""
    driver.get("about:blank")
    driver.execute_cdp_cmd("Network.clearBrowserCache", {})
    driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": server.url.rstrip("/"), "storageTypes": "all"})
    driver.get(url)
    WebDriverWait(driver, 60, poll_frequency=0.01).until(lambda d: d.execute_script(
        "return performance.getEntriesByName('motorchar-ready').length > 0"
        " && performance.getEntriesByName('first-contentful-paint').length > 0"))
    return driver.execute_script("""
        const ready = performance.getEntriesByName("motorchar-ready")[0].startTime;
        const fetched = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
            .filter(entry => entry.responseEnd <= ready);
        return [performance.getEntriesByName("first-contentful-paint")[0].startTime, ready,
                fetched.reduce((sum, entry) => sum + entry.transferSize, 0)];""")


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
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", PHONE_PROCESSOR)
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(single, folder)
        servers = {"single file": SiteServer(folder, gzip=True), "site": SiteServer(site, gzip=True)}
        urls = {"single file": servers["single file"].url + single.name, "site": servers["site"].url}
        runs = {name: [] for name in servers}
        for _ in range(pairs):
            for name in servers:
                runs[name].append(first_visit(driver, servers[name], urls[name]))
        for server in servers.values():
            server.stop()
    driver.quit()

    print(f"First visit over 1.6 Mbit/s, 150 ms round trip, processor 4x slower, gzip, empty cache; "
          f"medians of {pairs} pairs:")
    for index, what in enumerate(BUDGETS):
        medians = {name: statistics.median(run[index] for run in runs[name]) for name in runs}
        ratios = [s[index] / f[index] for s, f in zip(runs["site"], runs["single file"])]
        budget = BUDGETS[what]
        print(f"  {what}: site {medians['site']:.0f} ms (budget {budget} ms: "
              f"{'within' if medians['site'] <= budget else 'OVER'}), single file {medians['single file']:.0f} ms, "
              f"site / single file {statistics.median(ratios):.2f}")
    for name in runs:
        print(f"  bytes on the wire until ready, {name}: {statistics.median(run[2] for run in runs[name]):.0f}")
    whole = sum(len(gzip.compress(file.read_bytes(), compresslevel=6)) if file.suffix in COMPRESSED else file.stat().st_size
                for file in site.iterdir())
    print(f"  the whole site with gzip, which its worker fetches after the start: {whole} bytes")


if __name__ == "__main__":
    main()
