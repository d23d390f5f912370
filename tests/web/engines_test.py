#!/usr/bin/python3
"""The browser edition in the other two engines, Firefox and WebKitGTK: the
page opened from disk, the typical motor typed in with the keyboard, its
table, then the study with the bench's points in n = f(M), and the study's
report saved as PDF, each against the desktop program's command line as
page_test.py and study_page_test.py hold Chromium to it. A screenshot of
the study window is left in the working folder to be looked at.

usage: engines_test.py MOTORCHAR_HTML MOTORCHAR_PROGRAM ENGINE
  ENGINE: firefox, or webkit (which needs a display)
"""

import base64
import pathlib
import sys
import tempfile
import time
import unittest

from engines import ENGINES
from page_actions import CELL_TEXTS, RATINGS, desktop_texts, pdf_words
from study_page_test import (DRAWN, FACTORS, OWN_CONCLUSION, POINTS, RANGE, ROTOR, StudyReportPlaces, cells,
                             desktop_report, desktop_study)

PAGE = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None
PROGRAM = pathlib.Path(sys.argv[2]).resolve() if len(sys.argv) > 2 else None
ENGINE = ENGINES[sys.argv[3]] if len(sys.argv) > 3 else None

# The page's downloads kept as the files they are: a link with "download"
# hands its file here instead of to the browser's own download manager,
# which each engine keeps elsewhere.
KEEP_DOWNLOADS = """
    window.savedFiles = {};
    const files = new Map();
    const objectUrl = URL.createObjectURL.bind(URL);
    URL.createObjectURL = file => { const url = objectUrl(file); files.set(url, file); return url; };
    HTMLAnchorElement.prototype.click = function () { savedFiles[this.download] = files.get(this.href); };"""

SAVED_FILE = """
    const bytes = new Uint8Array(await savedFiles[arguments[0]].arrayBuffer());
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);"""


class PageInEngine(StudyReportPlaces, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.engine = ENGINE()

    @classmethod
    def tearDownClass(cls):
        cls.engine.quit()

    def setUp(self):
        self.engine.open(PAGE.as_uri())
        self.wait_for("return document.body.dataset.ready === 'true'", "the page to start")
        self.run_script(KEEP_DOWNLOADS)

    def run_script(self, body, *arguments):
        return self.engine.run(body, *arguments)

    def wait_for(self, condition, what, *arguments, timeout=20):
        deadline = time.monotonic() + timeout
        while not (answer := self.run_script(condition, *arguments)):
            if time.monotonic() > deadline:
                self.fail(f"{self.engine.name} waited {timeout} s for {what}")
            time.sleep(0.05)
        return answer

    def click(self, name):
        self.run_script("document.getElementById(arguments[0]).click()", name)

    def enabled(self, name):
        return self.run_script("return !document.getElementById(arguments[0]).disabled", name)

    def value(self, name):
        return self.run_script("return document.getElementById(arguments[0]).value", name)

    def type_into(self, name, text):
        """The field's text replaced by the keys typed."""
        self.run_script("const field = document.getElementById(arguments[0]); field.focus(); field.select()", name)
        self.engine.type_keys(text)

    def calculate_15kw(self):
        for i, rating in enumerate(RATINGS):
            self.type_into(f"Edit{i + 1}", rating)
        self.click("Button1")
        self.wait_for("return !document.getElementById('Button2').disabled", "the parameters")
        self.click("Button2")
        self.click("Form2-Button1")
        self.wait_for("return !document.getElementById('Form2-Button2').disabled", "the table")

    def saved(self, save_button, suffix):
        self.click(save_button)
        self.click(f"SaveKind-{suffix}")
        self.click("SaveButton")
        name = f"двигун_15кВт_1460-1500об-хв_220Нм.{suffix}"
        self.wait_for("return savedFiles[arguments[0]] !== undefined", f"the file {name}", name)
        return base64.b64decode(self.run_script(SAVED_FILE, name))

    def test_the_table_is_the_desktops(self):
        self.calculate_15kw()
        parameters, table = desktop_texts(PROGRAM, RATINGS)
        self.assertEqual(self.run_script("return [1, 2, 3, 4, 5].map(i => "
                                         "document.getElementById(`StaticText${i}`).textContent)"), parameters)
        self.assertEqual(self.run_script(CELL_TEXTS, "Form2"), table)

    def test_the_study_and_its_report_are_the_desktops(self):
        self.calculate_15kw()
        self.click("N2")
        self.click("StudyEntry")
        self.wait_for("return document.getElementById('StudyWindow').getClientRects().length > 0", "the study window")
        self.type_into("StudyWindow-VoltageFactors", FACTORS)
        self.type_into("StudyWindow-RotorFactors", ROTOR)
        self.type_into("StudyWindow-SlipRange", RANGE)
        self.type_into("StudyWindow-MeasuredPoints", POINTS)
        self.click("StudyWindow-BuildButton")
        results = self.wait_for("return document.getElementById('StudyWindow-StudyResults').value",
                                "the results").splitlines()
        output, _ = desktop_study(POINTS)
        self.assertEqual([cells(line) for line in output[-1 - len(results):-1]], [cells(line) for line in results])
        self.assertEqual(self.value("StudyWindow-Conclusion"), output[-1])

        self.run_script("""const axes = document.getElementById("StudyWindow-ChartAxes");
                           axes.selectedIndex = 1;
                           axes.dispatchEvent(new Event("change"));""")
        curves, inked = self.run_script(DRAWN)
        self.assertEqual(curves, 4, "the natural one, two at lowered voltage, one with the rotor's resistance")
        self.assertGreater(inked, 2000)
        screenshot = pathlib.Path.cwd() / f"{self.engine.name}_study_window.png"
        screenshot.write_bytes(self.engine.screenshot())
        print(f"the study window in {self.engine.name}: {screenshot}", file=sys.stderr)

        # The student's paragraph after the conclusion, typed at its end.
        self.run_script("""const field = document.getElementById("StudyWindow-Conclusion");
                           field.focus();
                           field.setSelectionRange(field.value.length, field.value.length);""")
        self.engine.type_keys("\n" + OWN_CONCLUSION)
        with tempfile.TemporaryDirectory() as folder:
            page = pathlib.Path(folder) / "page.pdf"
            page.write_bytes(self.saved("StudyWindow-SaveButton", "pdf"))
            self.assert_places_but_the_own_conclusion(page, desktop_report(folder, "pdf"))
            self.assertIn("Рисунок 2 – Механічні характеристики асинхронного двигуна n = f(M)",
                          " ".join(pdf_words(page)))


if __name__ == "__main__":
    unittest.main(argv=[__file__], verbosity=2)
