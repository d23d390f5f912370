#!/usr/bin/python3
"""The first report on a phone: from the click in "Зберігти як ..." to the file.

The hosted site is served with gzip by a small local web server and opened
in headless Chromium as for a phone on mobile data (1.6 Mbit/s down,
750 kbit/s up, 150 ms round trip) with the processor slowed 4x, with an
empty cache and its worker bypassed: a student's first visit, where what a
save needs has not been kept yet. The typical motor is calculated, then its
report saved twice over, and the document to edit likewise in a visit of
its own; then each kind once more in a visit where the student reads the
table for a few seconds before saving, as students do, while the page
fetches the writers ahead. For each kind the report gives the median time
of the first and the second save, from the click on the dialog's save
button to the file handed to the browser; the median of each visit's ratio
of its first save to its own start (the moment the fields take input),
which a student should not find larger than 1; the bytes fetched for the
first save after the click, by file (a writer the page asked for ahead
counts whole where it was still on its way at the click and the save needs
it; one the save does not need is its own business); and the same
first save and bytes after the reading. Then a teacher's visit: the
group's reports of a list of 25 students made twice from the teacher's
window, with nothing calculated before, timed from the click in "Створити
звіти" to the ZIP. Last, what the reports need, gzip as served: the PDF
writer's script, its parts each compressed alone (the writer itself, each
font, the rest), and the zip writer's.

usage: bench/hosted_save.py SITE_FOLDER [RUNS]
"""

import pathlib
import re
import statistics
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
from page_actions import RATINGS, PageActions, chromium  # noqa: E402
from site_server import SiteServer, gzipped  # noqa: E402

PHONE_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}
KINDS = ("pdf", "odt")
# The writers each save needs, by the name the bytes are listed under.
WRITERS = {"pdf": ["pdf.js"], "odt": ["zip.js"], "group": ["pdf.js", "zip.js"]}
# A group as large as a lab's, on a list as the teacher's window reads it.
GROUP_SIZE = 25
SECOND_SAVE_BUDGET = 500
FIRST_PDF_BUDGET = 1000
BYTES_BUDGET = 100_000
# How long a student looks at the calculated table before saving it: the
# shortest of the realistic waits, so the least time for the writers to come.
READING_SECONDS = 3

# The moment of the click and the moment the file is handed over, on the
# page's own clock, for the save that follows.
WATCH_THE_SAVE = """
    window.benchSave = {clicked: null, saved: null};
    document.getElementById(arguments[0]).addEventListener("click",
        () => { window.benchSave.clicked = performance.now(); }, {capture: true, once: true});
    if (!URL.benchWatched) {
        const createObjectURL = URL.createObjectURL;
        URL.createObjectURL = blob => { window.benchSave.saved = performance.now(); return createObjectURL.call(URL, blob); };
        URL.benchWatched = true;
    }"""
# Asked for after the click, or asked for ahead and still on their way at it,
# each with when it was asked for.
FETCHED_SINCE = """
    return performance.getEntriesByType("resource").filter(entry => entry.responseEnd >= arguments[0])
        .map(entry => [entry.name.split("/").pop(), entry.transferSize, entry.startTime]);"""


class Visit(PageActions):
    def __init__(self, driver, downloads):
        self.driver = driver
        self.downloads = downloads

    def fail(self, message):
        raise RuntimeError(message)

    def open(self, server, calculated=True):
        """A first visit, to the moment its fields take input (the visit's start, in ms), and the typical
        motor's table calculated after it unless the visit is not for it."""
        self.driver.get("about:blank")
        self.driver.execute_cdp_cmd("Network.clearBrowserCache", {})
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": server.url.rstrip("/"), "storageTypes": "all"})
        self.driver.get(server.url)
        self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"),
                      "the page to start", timeout=60)
        ready = self.driver.execute_script("return performance.getEntriesByName('motorchar-ready')[0].startTime")
        if calculated:
            self.calculate_15kw()
        return ready

    def save(self, kind):
        """Milliseconds from the click to the file, and the files fetched for it with their bytes."""
        self.by_id("N1").click()
        self.by_id("N5").click()
        self.by_id(f"SaveKind-{kind}").click()
        return self.timed("SaveButton", kind)

    def give_group_list(self, group_list):
        """The teacher's window opened and given the list."""
        self.by_id("N1").click()
        self.by_id("N14").click()
        self.wait_for(lambda: self.by_id("Teacher").is_displayed(), "the teacher's window", timeout=60)
        self.by_id("Teacher-List").send_keys(str(group_list))
        self.wait_for(lambda: self.enabled("Teacher-Reports"), "the list to be taken")

    def save_group(self):
        """The group's reports of the list given, as `save` times a report."""
        timed = self.timed("Teacher-Reports", "group")
        self.wait_for(lambda: self.enabled("Teacher-Variants"), "the work to end", timeout=60)
        return timed

    def timed(self, button, kind):
        for file in self.downloads.iterdir():
            file.unlink()
        self.driver.execute_script(WATCH_THE_SAVE, button)
        self.by_id(button).click()
        self.wait_for(lambda: self.driver.execute_script("return window.benchSave.saved !== null"),
                      f"the {kind} to be saved", timeout=120)
        clicked, saved = self.driver.execute_script("return [window.benchSave.clicked, window.benchSave.saved]")
        fetched = self.driver.execute_script(FETCHED_SINCE, clicked)
        needed = [(name, size) for name, size, asked in fetched
                  if asked >= clicked or versionless(name) in WRITERS[kind]]
        return saved - clicked, needed


def versionless(name):
    """A file's name without its version, "pdf.1a6c8ca8cfb0.js" -> "pdf.js"."""
    pieces = name.split("?")[0].split(".")
    return ".".join([pieces[0], pieces[-1]]) if len(pieces) > 2 else name


def by_file(fetched):
    parts = {}
    for name, size in fetched:
        parts[versionless(name)] = parts.get(versionless(name), 0) + size
    return parts


def group_list(folder):
    """The typical motor for each of a group's students, as a spreadsheet saves the list."""
    rows = ["Варіант;Студент;P;n_nom;n_sync;M_max"]
    rows += [f"{i};Студент {i};{';'.join(RATINGS)}" for i in range(1, GROUP_SIZE + 1)]
    path = pathlib.Path(folder) / "група.csv"
    path.write_bytes(("\r\n".join(rows) + "\r\n").encode("utf-8"))
    return path


def fetched_median(visits):
    """The median bytes fetched over the visits, and the median of each file, as the report lists them."""
    files = sorted({name for parts in visits for name in parts})
    sizes = {name: statistics.median(parts.get(name, 0) for parts in visits) for name in files}
    total = statistics.median(sum(parts.values()) for parts in visits)
    return total, (": " + ", ".join(f"{name} {size:.0f}" for name, size in sizes.items()) if sizes else "")


def writers_by_part(site):
    """The writers' scripts with gzip, each with its parts compressed alone: the PDF writer itself, each
    font it embeds and the rest (the fonts' names, metrics and the characters they hold); the zip writer
    whole."""
    writers = {}
    for name in ("pdf", "zip"):
        [path] = site.glob(f"{name}.*.js")
        text = path.read_text()
        parts = {}
        if name == "pdf":
            library, fonts = text.split("const motorcharPdfFonts", 1)
            parts["the writer"] = len(gzipped(library.encode()))
            faces = list(re.finditer(r'"file": "([^"]+)".*?"data": "([^"]*)"', fonts))
            for face in faces:
                parts[face[1]] = len(gzipped(face[2].encode()))
            parts["the rest"] = len(gzipped(re.sub(r'"data": "[^"]*"', '"data": ""', fonts).encode()))
        writers[f"{name}.js"] = (len(gzipped(path.read_bytes())), parts)
    return writers


def main():
    site = pathlib.Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as lists:
        downloads = pathlib.Path(folder)
        group = group_list(lists)
        driver = chromium(folder)
        driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        server = SiteServer(site, gzip=True)
        visit = Visit(driver, downloads)
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", PHONE_NETWORK)
        results = {kind: {"first": [], "second": [], "ratio": [], "bytes": [], "read first": [], "read bytes": []}
                   for kind in (*KINDS, "group")}

        def first_and_second(kind, ready, save):
            first, fetched = save()
            second, _ = save()
            results[kind]["first"].append(first)
            results[kind]["second"].append(second)
            results[kind]["ratio"].append(first / ready)
            results[kind]["bytes"].append(by_file(fetched))

        try:
            for _ in range(runs):
                for kind in KINDS:
                    first_and_second(kind, visit.open(server), lambda: visit.save(kind))
                    visit.open(server)
                    time.sleep(READING_SECONDS)
                    first, fetched = visit.save(kind)
                    results[kind]["read first"].append(first)
                    results[kind]["read bytes"].append(by_file(fetched))
                ready = visit.open(server, calculated=False)
                visit.give_group_list(group)
                first_and_second("group", ready, visit.save_group)
        finally:
            server.stop()
            driver.quit()

    print(f"Saving the typical motor's report on the phone (1.6 Mbit/s, 150 ms round trip, processor 4x slower, "
          f"gzip, nothing kept before); medians of {runs}:")
    within = lambda value, budget, unit="": f"budget {budget}{unit}: {'within' if value <= budget else 'OVER'}"
    for kind, result in results.items():
        first = statistics.median(result["first"])
        second = statistics.median(result["second"])
        total, files = fetched_median(result["bytes"])
        if kind == "group":
            # A report at a time for each student: no single save's budget, but what each report takes.
            print(f"  the group's reports, {GROUP_SIZE} students, from the teacher's window, nothing calculated "
                  f"before: first {first:.0f} ms ({first / GROUP_SIZE:.0f} ms a report), "
                  f"second {second:.0f} ms ({second / GROUP_SIZE:.0f} ms a report)")
        else:
            first_budget = f" ({within(first, FIRST_PDF_BUDGET, ' ms')})" if kind == "pdf" else ""
            print(f"  {kind}: first save {first:.0f} ms{first_budget}, second {second:.0f} ms "
                  f"({within(second, SECOND_SAVE_BUDGET, ' ms')}); "
                  f"first save / the visit's start {statistics.median(result['ratio']):.2f}")
        print(f"    fetched for the first after the click: {total:.0f} bytes ({within(total, BYTES_BUDGET)}){files}")
        if result["read bytes"]:
            read_total, read_files = fetched_median(result["read bytes"])
            print(f"    saved {READING_SECONDS} s after the table: first save "
                  f"{statistics.median(result['read first']):.0f} ms, fetched after the click {read_total:.0f} bytes"
                  f"{read_files}")
    print("What the reports need, gzip as served: " + ", ".join(
        f"{name} {size}" + (f" ({', '.join(f'{part} {bytes_}' for part, bytes_ in parts.items())}; each alone)"
                            if parts else "")
        for name, (size, parts) in writers_by_part(site).items()))


if __name__ == "__main__":
    main()
