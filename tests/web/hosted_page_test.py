#!/usr/bin/python3
"""The hosted site in a real browser: Debian's Chromium, headless, opening the
folder `make web` leaves in build-web/site from a small local web server, as a
student opens it from a course site. It loads and computes as the desktop
program does, Chromium finds it installable, and after one visit it opens and
does everything with no network, saving a PDF included; a new build takes the
old one's place on the next visit with network.

usage: hosted_page_test.py SITE_FOLDER MOTORCHAR_PROGRAM
"""

import json
import pathlib
import re
import shutil
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.support.ui import WebDriverWait

import page_actions
from page_actions import RATINGS, PageActions, chromium
from site_server import SiteServer

SITE = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None
PROGRAM = pathlib.Path(sys.argv[2]).resolve() if len(sys.argv) > 2 else None
WORKER = "service-worker.js"
PDF_NAME = "двигун_15кВт_1460-1500об-хв_220Нм.pdf"
KEPT_FILES = """const done = arguments[0];
    navigator.serviceWorker.ready
        .then(() => caches.keys())
        .then(names => Promise.all(names.map(name => caches.open(name).then(cache => cache.keys())
            .then(requests => [name, requests.map(request => request.url)]))))
        .then(done, error => done(String(error)));"""


def report_page_words(pdf):
    """The words of the report page, the PDF's first, sorted (page_test.py
    reads the worked solution's page after it)."""
    with tempfile.NamedTemporaryFile(suffix=".pdf") as file:
        file.write(pdf)
        file.flush()
        return sorted(page_actions.pdf_page_words(file.name, 1))


class HostedSite(PageActions, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory()
        cls.driver = chromium(cls.downloads.name)
        cls.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": cls.downloads.name})
        with tempfile.TemporaryDirectory() as folder:
            report = pathlib.Path(folder) / "desktop.pdf"
            page_actions.desktop(PROGRAM, "report", *RATINGS, "--separator", ",", "-o", str(report))
            cls.desktop_report_words = report_page_words(report.read_bytes())

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.downloads.cleanup()

    def setUp(self):
        # Each test has a server of its own at a port of its own: another
        # origin, which no worker of an earlier test answers for.
        self.serve(SITE)
        self.empty_downloads()

    def empty_downloads(self):
        for file in pathlib.Path(self.downloads.name).iterdir():
            file.unlink()

    def serve(self, folder):
        self.server = SiteServer(folder)
        self.addCleanup(self.server.stop)

    def tearDown(self):
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        # Nothing the page did was refused or failed in the browser's eyes.
        self.assertEqual([entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"], [])

    # ------------------------------------------------------------ helpers

    def open_site(self):
        self.driver.get(self.server.url)
        self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"), "the page to start")

    def compute_the_typical_motor(self):
        parameters, cells = page_actions.desktop_texts(PROGRAM, RATINGS)
        self.enter_ratings(RATINGS)
        self.by_id("Button1").click()
        self.wait_for(lambda: self.enabled("Button2"), "the parameters")
        self.assertEqual(self.parameters(), parameters)
        self.calculate_table()
        self.assertEqual(self.table_cells(), cells)

    def save_the_report(self):
        self.assertEqual(report_page_words(self.save_as("pdf")), self.desktop_report_words)
        self.wait_for(lambda: self.announced() == f"Збережено: {PDF_NAME}", "the announcement")

    def fetched_kinds(self):
        """The files the page fetched, each without its version ("pdf.1a6c8ca8cfb0.js" -> "pdf.js")."""
        names = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(entry => entry.name.split('/').pop())")
        return [name.split(".")[0] + "." + name.split(".")[-1] for name in names]

    def writer_scripts(self):
        """The writers' scripts the page has put in, loaded or not."""
        return self.driver.execute_script(
            "return [...document.querySelectorAll('script[src]')].map(script => script.src.split('/').pop())"
            ".filter(name => /^(pdf|zip)\\./.test(name)).map(name => name.replace(/\\.[0-9a-f]{12}/, ''))")

    def after_the_results_and_the_idle_time(self):
        """Returns once the table's calculation has been announced and the
        idle tasks the page asked for then have run (the browser runs them in
        the order asked)."""
        self.wait_for(lambda: self.announced() == self.driver.execute_script("return captions.tableCalculated"),
                      "the table's announcement")
        self.driver.execute_async_script("requestIdleCallback(() => arguments[0]())")

    def save_data_from_the_next_page_on(self):
        """The connection asks to save data, as a phone's data saver does, from the next page opened."""
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source":
            "Object.defineProperty(NetworkInformation.prototype, 'saveData', {get: () => true});"})
        self.addCleanup(self.driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument", script)

    def site_files(self, folder=None):
        return sorted(file.name for file in (folder or SITE).iterdir() if file.name != WORKER)

    def kept_files(self):
        """The worker's caches, each with the site's files it keeps, once the worker is active."""
        caches = self.driver.execute_async_script(KEPT_FILES)
        self.assertIsInstance(caches, list, caches)
        return {name: sorted(url.removeprefix(self.server.url) for url in urls) for name, urls in caches}

    def wait_until_kept(self, folder=None):
        files = self.site_files(folder)
        self.wait_for(lambda: list(self.kept_files().values()) == [files], "the worker to keep every file")

    def responses(self):
        """The site's responses since the last call: URL, and where they came from."""
        events = [json.loads(entry["message"])["message"] for entry in self.driver.get_log("performance")]
        return {event["params"]["response"]["url"].removeprefix(self.server.url):
                (event["params"]["response"].get("fromServiceWorker"),
                 event["params"]["response"].get("serviceWorkerResponseSource"))
                for event in events if event["method"] == "Network.responseReceived"
                and event["params"]["response"]["url"].startswith(self.server.url)}

    # ------------------------------------------------------------ tests

    def test_the_site_computes_as_the_desktop_and_fetches_no_writer_before_its_results(self):
        self.open_site()
        kinds = self.fetched_kinds()
        self.assertEqual((kinds.count("motorchar.js"), kinds.count("motorchar.wasm")), (1, 1),
                         "the script and the module, each once (the module's early request is the one it uses)")
        self.assertNotIn("pdf.js", kinds, "the report's writers come once there are results")
        self.assertNotIn("zip.js", kinds)
        self.assertNotIn("teacher.js", kinds, "the teacher's tools come when their window first opens")
        self.assertNotIn("study.js", kinds, "so does the study")
        self.compute_the_typical_motor()
        self.save_the_report()
        self.assertEqual(self.fetched_kinds().count("pdf.js"), 1)

    def test_the_writers_come_while_the_results_are_read_unless_the_connection_saves_data(self):
        # Whether the connection saves data, and the writers fetched before any save.
        for save_data, ahead in ((False, ["pdf.js", "zip.js"]), (True, [])):
            with self.subTest(save_data=save_data):
                self.serve(SITE)
                self.empty_downloads()
                if save_data:
                    self.save_data_from_the_next_page_on()
                self.open_site()
                self.assertEqual(self.writer_scripts(), [], "none before the results")
                self.compute_the_typical_motor()
                self.after_the_results_and_the_idle_time()
                if ahead:
                    self.wait_for(lambda: self.driver.execute_script("return typeof PdfDocument !== 'undefined' && 'fflate' in window"),
                                  "the writers to be loaded")
                self.assertEqual(self.writer_scripts(), ahead)
                self.save_the_report()
                self.assertEqual((self.fetched_kinds().count("pdf.js"), self.writer_scripts()), (1, ahead or ["pdf.js"]),
                                 "the PDF writer fetched once, ahead or by the save")

    def test_writers_that_fail_to_come_ahead_are_fetched_by_the_save_and_nothing_is_said(self):
        # Past the worker, which may have kept them by then.
        self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        self.addCleanup(self.driver.execute_cdp_cmd, "Network.setBypassServiceWorker", {"bypass": False})
        self.open_site()
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/pdf.*.js", "*/zip.*.js"]})
        self.addCleanup(self.driver.execute_cdp_cmd, "Network.setBlockedURLs", {"urls": []})
        self.compute_the_typical_motor()
        self.after_the_results_and_the_idle_time()
        self.wait_for(lambda: {"pdf.js", "zip.js"} <= set(self.fetched_kinds()) and self.writer_scripts() == []
                      and self.driver.execute_script("return writerScripts.size === 0"),
                      "both writers to fail and be forgotten")
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        # Nothing said: no box, and (as after every test) no error in the browser's log.
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "[role=alertdialog]"), [])
        self.save_the_report()
        self.assertEqual(self.save_as("odt")[:2], b"PK")

    def test_the_study_writes_its_report_in_its_own_module_with_the_title_given_before_it_came(self):
        self.open_site()
        self.compute_the_typical_motor()
        self.by_id("N1").click()
        self.by_id("ReportTitleEntry").click()
        self.type_into("ReportTitle-student", "Петренко Іван")
        self.by_id("ReportTitle-lab").send_keys(Keys.CONTROL, "a")
        self.by_id("ReportTitle-lab").send_keys("3", Keys.ENTER)
        self.by_id("N2").click()
        self.by_id("StudyEntry").click()
        self.wait_for(lambda: self.by_id("StudyWindow").is_displayed(), "the study window")
        self.type_into("StudyWindow-VoltageFactors", "0,8")
        self.by_id("StudyWindow-BuildButton").click()
        self.wait_for(lambda: self.enabled("StudyWindow-SaveButton"), "the study")
        self.by_id("StudyWindow-SaveButton").click()
        self.by_id("SaveKind-pdf").click()
        self.by_id("SaveButton").click()
        with tempfile.TemporaryDirectory() as folder:
            page, report = pathlib.Path(folder) / "page.pdf", pathlib.Path(folder) / "desktop.pdf"
            page.write_bytes(self.downloaded(PDF_NAME))
            page_actions.desktop(PROGRAM, "report", *RATINGS, "--separator", ",", "--voltage", "0,8",
                                 "--student", "Петренко Іван", "--lab", "3", "-o", str(report))
            words = sorted(page_actions.pdf_words(page))
            self.assertEqual(words, sorted(page_actions.pdf_words(report)))
        self.assertLessEqual({"Петренко", "Дослідження"}, set(words))

    def test_the_main_window_draws_in_the_fonts_it_carries_and_the_rest_and_the_picture_come_later(self):
        fetched = lambda: [name for name in self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(entry => entry.name.split('/').pop())")
            if name.endswith((".woff2", ".png"))]
        loaded = lambda: sorted(self.driver.execute_script(
            "return [...document.fonts].filter(face => face.status === 'loaded').map(face => face.weight)"))
        # The window as drawn before the start: its letters are all in the page.
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/motorchar.*.js"]})
        self.driver.get(self.server.url)
        self.wait_for(lambda: self.driver.execute_script("return document.fonts.status === 'loaded'"), "the fonts")
        self.assertEqual(loaded(), ["400", "700"], "both weights drawn in Liberation Sans")
        self.assertEqual(fetched(), [])
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        self.driver.get_log("browser")

        self.open_site()
        self.assertEqual([name for name in fetched() if name.endswith(".png")], [], "the picture waits for its window")
        self.by_id("N3").click()
        self.by_id("N12").click()
        self.by_id("N3").click()
        self.by_id("N13").click()
        self.wait_for(lambda: self.driver.execute_script(
            "const picture = document.getElementById('Image1'); return picture.complete && picture.naturalWidth > 0"
            " && document.fonts.status === 'loaded'"), "the picture and the fonts")
        self.assertLessEqual({name for name in self.site_files() if name.endswith(".woff2") or name.startswith("emblem.")},
                             set(fetched()))
        self.assertTrue(self.driver.execute_script(
            "return document.fonts.check('11px \"Liberation Sans\"', document.getElementById('Memo1').value)"))

    def test_the_window_drawn_before_the_start_is_the_live_one_in_every_place(self):
        layout = """return [document.getElementById("Form1").inert, document.fonts.status,
            ...[...document.querySelectorAll("#Form1 [id]")].map(node => {
                const box = node.getBoundingClientRect();
                return [node.id, node.textContent, node.value ?? null, box.x, box.y, box.width, box.height];
            })];"""
        # As it shows while the script is on its way: here, never to come.
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/motorchar.*.js"]})
        self.driver.get(self.server.url)
        self.wait_for(lambda: self.driver.execute_script("return document.fonts.status === 'loaded'"), "the fonts")
        drawn = self.driver.execute_script(layout)
        self.assertIsNone(self.driver.execute_script("return document.body.dataset.ready ?? null"), "not started")
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        self.open_site()
        # The rest of the font comes after the start.
        self.wait_for(lambda: self.driver.execute_script("return document.fonts.status === 'loaded'"), "the fonts")
        live = self.driver.execute_script(layout)
        # The browser's word on the blocked script is all it had to say.
        self.assertEqual([entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"
                          and "ERR_BLOCKED_BY_CLIENT" not in entry["message"]], [])
        self.assertEqual(drawn[:2], [True, "loaded"], "inert, in its own fonts")
        self.assertEqual(live[:2], [False, "loaded"])
        self.assertGreater(len(live), 40)
        self.assertEqual(drawn[2:], live[2:])

    def test_chromium_finds_the_site_installable(self):
        self.open_site()
        self.wait_until_kept()
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        data = json.loads(manifest["data"])
        self.assertEqual((data["lang"], data["display"], data["short_name"]), ("uk", "standalone", "Характеристика АД"))
        self.assertEqual(sorted(icon["sizes"] for icon in data["icons"]), ["192x192", "512x512", "any"])

    def test_after_one_visit_the_site_does_everything_with_no_network(self):
        self.open_site()
        self.wait_until_kept()
        self.server.stop()
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
        self.responses()
        self.open_site()
        self.compute_the_typical_motor()
        self.save_the_report()
        self.by_id("N3").click()
        self.by_id("N13").click()
        self.wait_for(lambda: self.driver.execute_script(
            "const picture = document.getElementById('Image1'); return picture.complete && picture.naturalWidth > 0"
            " && document.fonts.status === 'loaded'"), "the picture and the fonts")
        self.by_id("N1").click()
        self.by_id("N14").click()
        self.wait_for(lambda: self.by_id("Teacher").is_displayed(), "the teacher's window")
        self.type_into("Teacher-Count", "3")
        self.by_id("Teacher-Variants").click()
        self.assertEqual(self.downloaded("варіанти_3.csv"),
                         page_actions.desktop(PROGRAM, "variants", "--count", "3", "--separator", ","))
        self.by_id("N2").click()
        self.by_id("StudyEntry").click()
        self.wait_for(lambda: self.by_id("StudyWindow").is_displayed(), "the study window")
        self.type_into("StudyWindow-VoltageFactors", "0,8")
        self.by_id("StudyWindow-BuildButton").click()
        self.wait_for(lambda: self.by_id("StudyWindow-StudyResults").get_attribute("value"), "the study")
        answered = self.responses()
        later = [name for name in self.site_files()
                 if name.startswith(("pdf.", "emblem.", "regular-font.", "teacher.", "study."))]
        scripts = [name for name in self.site_files() if name.startswith(("motorchar.", "loader."))]
        self.assertLessEqual({"", *later, *scripts}, set(answered), "the page, its scripts, its module, the PDF "
                             "writer, the about window's picture, the rest of the font, the teacher's tools and the "
                             "study were asked for")
        self.assertEqual({url: source for url, source in answered.items() if source != (True, "cache-storage")}, {},
                         "every file came from the worker's cache")

    def test_a_pdf_with_no_network_and_nothing_kept_says_so_and_the_page_goes_on(self):
        self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        self.addCleanup(self.driver.execute_cdp_cmd, "Network.setBypassServiceWorker", {"bypass": False})
        # Nothing fetched ahead either.
        self.save_data_from_the_next_page_on()
        self.open_site()
        self.compute_the_typical_motor()
        self.server.stop()
        self.by_id("N1").click()
        self.by_id("N5").click()
        self.by_id("SaveKind-pdf").click()
        self.by_id("SaveButton").click()
        box = self.wait_for(lambda: self.driver.find_elements(By.CSS_SELECTOR, "[role=alertdialog]"), "the error box")[0]
        self.assertEqual(self.text("error-text"), f'Cannot create file "{PDF_NAME}": the network is not available.')
        box.find_element(By.TAG_NAME, "button").click()
        failed = [entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual([re.sub(r".*/(pdf)\.[0-9a-f]{12}(\.js) - .*", r"\1\2", message) for message in failed],
                         ["pdf.js"], "only the PDF writer's request failed")
        self.assertEqual(self.save_as("csv"), page_actions.desktop(PROGRAM, "table", *RATINGS, "--format", "csv",
                                                                   "--separator", ","))

    def test_a_new_build_takes_the_old_ones_place_on_the_next_visit_with_network(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder) / "site"
            shutil.copytree(SITE, folder)
            self.serve(folder)
            self.open_site()
            self.wait_until_kept(folder)
            [old_cache] = self.kept_files()
            # What a new build changes: its page, and the worker's cache name.
            index = folder / "index.html"
            index.write_text(index.read_text().replace("<title>", '<meta name="build" content="next">\n<title>', 1))
            worker = folder / WORKER
            worker.write_text(worker.read_text().replace(old_cache, "motorchar-next"))

            # Chromium at times leaves the check for a new worker to a later
            # visit: up to three visits.
            for _ in range(3):
                self.open_site()
                try:
                    WebDriverWait(self.driver, 10, poll_frequency=0.05).until(
                        lambda _: list(self.kept_files()) == ["motorchar-next"])
                    break
                except TimeoutException:
                    pass
            self.assertEqual(list(self.kept_files()), ["motorchar-next"], "the new build's cache alone")
            self.assertEqual(self.kept_files()["motorchar-next"], self.site_files(folder))
            self.open_site()
            self.assertEqual(self.driver.execute_script("return document.querySelector('meta[name=build]')?.content"),
                             "next")
            self.compute_the_typical_motor()


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
