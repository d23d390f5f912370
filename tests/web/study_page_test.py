#!/usr/bin/python3
"""The study window of the browser edition ("Графік" > "Дослідження
характеристики ...") in headless Chromium, against the desktop program's
study of the same motor on its command line (`motorchar table ... --voltage
--rotor --range --points`), and the files saved from it against `motorchar
report` with the same study.

usage: study_page_test.py MOTORCHAR_HTML MOTORCHAR_PROGRAM
"""

import base64
import io
import pathlib
import re
import subprocess
import tempfile
import unittest
import zipfile

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select

from page_test import PROGRAM, PageInBrowser
from page_actions import RATINGS, desktop, pdf_page_count, pdf_page_places, pdf_words, place_differences

FACTORS, ROTOR, RANGE = "0,9;0,8", "2", "-1;2"
POINTS = "n;M\n1440;70\n1350;215\n1200;230\n"
# The third row's torque is no number.
BAD_POINTS = "n;M\n1440;70\n1350;2x5\n1200;230\n"


# How far a figure's word may begin from where the desktop's does, in
# points: four of the figure's pixels, as printed 17 cm wide.
FIGURE_WORDS_WITHIN = 2.5

# The student's own paragraph after the bench's sentence.
OWN_CONCLUSION = "Мій висновок."


def desktop_study(points):
    """`motorchar table` with the study the window is given, in the page's "," format: its output and its
    messages, a line each."""
    with tempfile.NamedTemporaryFile("w", suffix=".csv", encoding="utf-8") as file:
        file.write(points)
        file.flush()
        run = subprocess.run([str(PROGRAM), "table", *RATINGS, "--separator", ",", "--voltage", FACTORS,
                              "--rotor", ROTOR, f"--range={RANGE}", "--points", file.name],
                             capture_output=True, text=True)
    return run.stdout.splitlines(), run.stderr.splitlines()


def desktop_report(folder, suffix):
    """`motorchar report` of the study saved below, in axes n = f(M), as a file of the kind."""
    points = pathlib.Path(folder) / "points.csv"
    points.write_text(POINTS, encoding="utf-8")
    path = pathlib.Path(folder) / f"desktop.{suffix}"
    # In the students' locale, which groups the figure's thousands as the page's language does ("3 000").
    desktop(PROGRAM, "report", *RATINGS, "--separator", ",", "--voltage", FACTORS, "--rotor", ROTOR,
            f"--range={RANGE}", "--points", str(points), "--axes", "n", "-o", str(path), locale="uk_UA.UTF-8")
    return path


# The curves the figure's canvas was given, and how many of its pixels are
# inked: anything but the background and the frame.
DRAWN = """
    const canvas = document.getElementById("StudyWindow-Canvas");
    const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let inked = 0;
    for (let i = 0; i < pixels.length; i += 4)
        inked += pixels[i] + pixels[i + 1] + pixels[i + 2] < 600 ? 1 : 0;
    return [Number(canvas.dataset.curves), inked];"""


def cells(line):
    """A line's cells, however it sets them apart: the command line aligns columns, the window uses tabs."""
    return line.split()


class StudyReportPlaces:
    """The saved study against the desktop's report, for a test case in any engine."""

    def assert_places_but_the_own_conclusion(self, page, report, figure_words=True):
        """Every word of the desktop's report where the page's has it, page by
        page; the page's has the student's paragraph besides. The figures'
        words, set small, begin where the desktop's do within a few points:
        the figures are laid out once, but each edition's painter sets a
        word a little wider or narrower (the printed page's figures are
        pictures, without words)."""
        self.assertEqual(pdf_page_count(page), pdf_page_count(report))
        own = []
        for number in range(1, pdf_page_count(report) + 1):
            places = [pdf_page_places(path, number) for path in (page, report)]
            small = lambda box: min(box[2] - box[0], box[3] - box[1]) < 10
            in_figures = [[(word, box[:2]) for word, box in words if small(box)] for words in places]
            laid_out = [[(word, box) for word, box in words if not small(box)] for words in places]
            with self.subTest(page=number):
                page_only, desktop_only = place_differences(*laid_out)
                self.assertEqual(desktop_only, [])
                if figure_words:
                    self.assertEqual(place_differences(*in_figures, within=FIGURE_WORDS_WITHIN), ([], []))
                own += [word for word, _ in page_only]
        self.assertEqual(own, OWN_CONCLUSION.split())


class StudyWindow(StudyReportPlaces, PageInBrowser):
    def caption(self, name):
        """One of the window's texts as the module gives them (workflow/window_texts.h)."""
        return self.driver.execute_script("return captions[arguments[0]]", name)

    def value(self, name):
        return self.by_id(f"StudyWindow-{name}").get_attribute("value")

    def open_study_window(self):
        self.by_id("N2").click()
        self.by_id("StudyEntry").click()
        self.wait_for(lambda: self.by_id("StudyWindow").is_displayed(), "the window")

    def build(self, points):
        field = self.by_id("StudyWindow-MeasuredPoints")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.DELETE)
        field.send_keys(points)
        self.by_id("StudyWindow-BuildButton").click()

    def drawn(self):
        return self.driver.execute_script(DRAWN)

    def save_study_as(self, suffix):
        def save():
            self.by_id("StudyWindow-SaveButton").click()
            self.by_id(f"SaveKind-{suffix}").click()
            self.by_id("SaveButton").click()
        return self.saved_file(suffix, save)

    def build_study_to_save(self):
        """The study with the bench's points in axes n = f(M), the student's paragraph after the conclusion."""
        self.calculate_15kw()
        self.open_study_window()
        self.type_into("StudyWindow-VoltageFactors", FACTORS)
        self.type_into("StudyWindow-RotorFactors", ROTOR)
        self.type_into("StudyWindow-SlipRange", RANGE)
        self.build(POINTS)
        self.wait_for(lambda: self.value("StudyResults"), "the results")
        Select(self.by_id("StudyWindow-ChartAxes")).select_by_index(1)
        conclusion = self.by_id("StudyWindow-Conclusion")
        conclusion.send_keys(Keys.CONTROL, Keys.END)
        conclusion.send_keys(Keys.ENTER, OWN_CONCLUSION)

    def test_the_saved_study_is_the_desktops_with_the_students_conclusion(self):
        self.build_study_to_save()
        with tempfile.TemporaryDirectory() as folder:
            page = pathlib.Path(folder) / "page.pdf"
            page.write_bytes(self.save_study_as("pdf"))
            report = desktop_report(folder, "pdf")
            text = " ".join(pdf_words(page))
            self.assert_places_but_the_own_conclusion(page, report)
            for line in ("Дослідження механічних характеристик",
                         "Рисунок 2 – Механічні характеристики асинхронного двигуна n = f(M)", "Таблиця 2",
                         OWN_CONCLUSION):
                self.assertIn(line, text)

            self.assertEqual(self.save_study_as("csv"), desktop_report(folder, "csv").read_bytes())
            # The figure as many pixels as the desktop's, in the document drawn for print.
            picture, desktop_picture = self.save_study_as("png"), desktop_report(folder, "png").read_bytes()
            self.assertEqual(picture[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(picture[16:24], desktop_picture[16:24])
            document = zipfile.ZipFile(io.BytesIO(self.save_study_as("odt")))
            with zipfile.ZipFile(desktop_report(folder, "odt")) as desktop_document:
                self.assertEqual(document.namelist(), desktop_document.namelist())
                for part in ("Pictures/chart.png", "Pictures/study.png"):
                    self.assertEqual(document.read(part)[16:24], desktop_document.read(part)[16:24], part)
                for part in ("mimetype", "styles.xml", "meta.xml", "META-INF/manifest.xml"):
                    self.assertEqual(document.read(part), desktop_document.read(part), part)
                # The desktop's text with the student's paragraph besides.
                content = document.read("content.xml").decode("utf-8")
                own = re.compile(f"<text:p [^>]*>{re.escape(OWN_CONCLUSION)}</text:p>")
                self.assertEqual(len(own.findall(content)), 1)
                self.assertEqual(own.sub("", content), desktop_document.read("content.xml").decode("utf-8"))

    def test_printing_lays_out_the_report_with_the_study(self):
        self.build_study_to_save()
        self.driver.execute_script("window.print = () => {}")
        self.by_id("StudyWindow-PrintButton").click()
        printed = base64.b64decode(self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})["data"])
        with tempfile.TemporaryDirectory() as folder:
            page = pathlib.Path(folder) / "printed.pdf"
            page.write_bytes(printed)
            report = desktop_report(folder, "pdf")
            self.assert_places_but_the_own_conclusion(page, report, figure_words=False)

    def test_the_entry_is_there_exactly_while_a_calculated_motor_is(self):
        entry = self.by_id("StudyEntry")
        self.assertEqual(entry.get_attribute("aria-disabled"), "true")
        self.calculate_15kw()
        self.assertEqual(entry.get_attribute("aria-disabled"), "false")
        self.by_id("Form2-Button4").click()  # "Скинути": no calculated motor
        self.wait_for(lambda: entry.get_attribute("aria-disabled") == "true", "the entry to be greyed")

    def test_the_study_and_its_failures_are_the_desktops(self):
        self.calculate_15kw()
        self.open_study_window()
        self.assertEqual(self.value("SlipRange"), "0,05;1", "the natural table's range, until another is typed")
        self.type_into("StudyWindow-VoltageFactors", FACTORS)
        self.type_into("StudyWindow-RotorFactors", ROTOR)
        self.type_into("StudyWindow-SlipRange", RANGE)

        self.build(BAD_POINTS)
        _, messages = desktop_study(BAD_POINTS)
        failures = [line for line in messages if not line.startswith("motorchar:")]
        self.assertTrue(failures)
        self.wait_for(lambda: self.by_id("StudyWindow-Failures").is_displayed(), "the failures")
        self.assertEqual(self.value("Failures").splitlines(), failures)
        self.assertEqual(self.by_id("StudyWindow-Failures").value_of_css_property("color"), "rgba(255, 0, 0, 1)")
        self.wait_for(lambda: self.announced() == "\n".join(failures), "the failures to be announced")
        self.assertEqual(self.value("StudyResults"), "", "nothing built yet")
        saving = lambda: [self.enabled(f"StudyWindow-{name}") for name in ("SaveButton", "PrintButton")]
        self.assertEqual(saving(), [False, False], "nothing to save yet")

        self.build(POINTS)
        self.wait_for(lambda: self.value("StudyResults"), "the results")
        self.assertFalse(self.by_id("StudyWindow-Failures").is_displayed())
        self.assertEqual(saving(), [True, True])
        output, _ = desktop_study(POINTS)
        results = self.value("StudyResults").splitlines()
        conclusion = output[-1]
        self.assertEqual([cells(line) for line in output[-1 - len(results):-1]], [cells(line) for line in results])
        self.assertEqual(self.value("Conclusion"), conclusion)
        self.wait_for(lambda: self.announced() == self.caption("studyBuilt"), "the announcement")
        curves, inked = self.drawn()
        self.assertEqual(curves, 4, "the natural one, two at lowered voltage, one with the rotor's resistance")
        self.assertGreater(inked, 2000)

        # The student's wording stays while it is about the same points; others bring their own.
        conclusion_field = self.by_id("StudyWindow-Conclusion")
        conclusion_field.send_keys(Keys.END, " Мій висновок.")
        self.by_id("StudyWindow-BuildButton").click()
        self.assertEqual(self.value("Conclusion"), conclusion + " Мій висновок.")
        Select(self.by_id("StudyWindow-ChartAxes")).select_by_index(1)
        self.assertEqual(self.drawn()[0], 4, "n = f(M) draws the same curves")
        self.build("n;M\n1440;70\n")
        self.wait_for(lambda: self.value("Conclusion") != conclusion + " Мій висновок.", "another conclusion")
        self.assertEqual(self.value("Conclusion"), desktop_study("n;M\n1440;70\n")[0][-1])

        # The motor gone (the table window's "Скинути", under this one), its study goes.
        self.driver.execute_script("document.getElementById('Form2-Button4').click()")
        self.wait_for(lambda: self.value("StudyResults") == "", "the study to go")
        self.assertFalse(self.by_id("StudyWindow-Conclusion").is_enabled())
        self.assertEqual(saving(), [False, False])

    def test_the_keyboard_reaches_the_fields_and_escape_hides_the_window(self):
        self.calculate_15kw()
        self.open_study_window()
        active = lambda: self.driver.switch_to.active_element.get_attribute("id")
        self.by_id("StudyWindow-VoltageFactors").click()
        self.driver.switch_to.active_element.send_keys(Keys.ALT, "r")  # "(&R2 + Rд)/R2:"
        self.assertEqual(active(), "StudyWindow-RotorFactors")
        self.assertEqual(self.driver.switch_to.active_element.accessible_name,
                         self.caption("rotorFactorsLabel").replace("&", "").removesuffix(":"))
        self.driver.switch_to.active_element.send_keys("3", Keys.RETURN)  # Return builds
        self.wait_for(lambda: self.value("StudyResults"), "the results")
        self.assertFalse(self.by_id("StudyWindow-Conclusion").is_enabled(), "no points, nothing to conclude")
        results = self.by_id("StudyWindow-StudyResults")
        self.assertEqual(results.get_attribute("readonly"), "true")
        self.assertEqual(self.by_id("StudyWindow-StudyChart").accessible_name, self.caption("studyChartName"))
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertFalse(self.by_id("StudyWindow").is_displayed())


if __name__ == "__main__":
    unittest.main(argv=[__file__], verbosity=2)
