#!/usr/bin/python3
"""The browser edition in a real browser: Debian's Chromium, headless, driven
through chromedriver, opening motorchar.html from disk with the network off.
Its texts are compared with the desktop program's, run from its command line.

usage: page_test.py MOTORCHAR_HTML MOTORCHAR_PROGRAM CHART_TICKS_TOOL WINDOW_LAYOUTS_TOOL
"""

import base64
import io
import json
import os
import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_actions
from page_actions import RATINGS, PageActions, chromium, pdf_page_count, pdf_page_words, pdf_words

PAGE = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None
PROGRAM = pathlib.Path(sys.argv[2]).resolve() if len(sys.argv) > 2 else None
# The desktop chart's tick labels and their pixels (tools/chart_ticks).
CHART_TICKS = pathlib.Path(sys.argv[3]).resolve() if len(sys.argv) > 3 else None
# Each window's controls as the desktop lays them out (tools/window_layouts).
LAYOUTS = pathlib.Path(sys.argv[4]).resolve() if len(sys.argv) > 4 else None


def desktop(*arguments):
    return page_actions.desktop(PROGRAM, *arguments)


def desktop_texts(ratings):
    return page_actions.desktop_texts(PROGRAM, ratings)


def solution_lines(ratings):
    return page_actions.solution_lines(PROGRAM, ratings)


def most_common(values):
    """The place most of a chart's texts share: its axis labels' row or column."""
    return max(set(values), key=values.count)


class PageInBrowser(PageActions, unittest.TestCase):
    """The browser, and the page opened afresh for each test (tests of other
    parts of the page build on it)."""

    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory()
        cls.driver = chromium(cls.downloads.name)
        cls.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
        cls.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": cls.downloads.name})
        cls.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": "file://", "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.downloads.cleanup()

    def setUp(self):
        self.driver.get(PAGE.as_uri())
        self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"), "the page to start")

    def tearDown(self):
        # Nothing the page did was refused or failed in the browser's eyes.
        self.assertEqual([entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"], [])


class BrowserPage(PageInBrowser):
    # ------------------------------------------------------------ courses

    def test_typical_course_gives_the_desktop_texts(self):
        parameters, cells = desktop_texts(RATINGS)
        self.assertFalse(self.enabled("Button1"), "Enter waits for four ratings")
        self.enter_ratings(RATINGS)
        self.assertTrue(self.enabled("Button1"))

        started = time.monotonic()
        self.by_id("Button1").click()
        # The reveal is paced: the first parameter shows before the last.
        self.wait_for(lambda: self.text("StaticText1") != "", "the first parameter")
        self.assertEqual(self.text("StaticText5"), "", "the parameters are revealed one by one")
        self.wait_for(lambda: self.text("StaticText5") != "", "the last parameter")
        self.assertGreaterEqual(time.monotonic() - started, 0.8, "five parameters 200 ms apart")
        self.assertEqual(self.parameters(), parameters)
        self.wait_for(lambda: self.announced() == "Параметри для розрахунку готові", "the announcement")

        self.by_id("Button2").click()
        self.by_id("Form2-Button1").click()
        self.wait_for(lambda: self.table_cells()[0] != "", "the first column")
        self.assertEqual(self.table_cells()[-1], "", "the columns are revealed one by one")
        self.wait_for(lambda: self.enabled("Form2-Button2"), "the table to be calculated")
        self.assertEqual(self.table_cells(), cells)
        self.wait_for(lambda: self.announced() == "Таблицю розраховано", "the announcement")

        self.by_id("N1").click()
        self.by_id("N4").click()
        self.assertEqual([self.text(f"Form6-StaticText{i}") for i in range(1, 10)], RATINGS + parameters)
        self.assertEqual(self.cell_texts("Form6"), cells)

    def test_every_text_on_the_page_is_the_desktop_programs_for_other_motors(self):
        for ratings in (["4", "1430", "1500", "55,5"], ["0,75", "2840", "3000", "5,1"], ["200", "740", "750", "5000"]):
            with self.subTest(ratings=ratings):
                parameters, cells = desktop_texts(ratings)
                self.enter_ratings(ratings)
                self.by_id("Button1").click()
                self.wait_for(lambda: self.enabled("Button2"), "the parameters")
                self.assertEqual(self.parameters(), parameters)
                self.calculate_table()
                self.assertEqual(self.table_cells(), cells)
                self.by_id("Form2-Button3").click()

    def test_the_decimal_separator_follows_the_browsers_language(self):
        user_agent = self.driver.execute_script("return navigator.userAgent")
        self.driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": user_agent, "acceptLanguage": "en-US"})
        try:
            self.setUp()
            self.assertEqual(self.driver.execute_script("return navigator.language"), "en-US")
            parameters, _ = desktop_texts(RATINGS)
            self.enter_ratings(RATINGS)
            self.by_id("Button1").click()
            self.wait_for(lambda: self.enabled("Button2"), "the parameters")
            self.assertEqual(self.parameters(), [text.replace(",", ".") for text in parameters])
        finally:
            self.driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": user_agent, "acceptLanguage": "uk"})

    def test_unusual_motors_give_the_desktops_texts_or_its_error(self):
        motors = (["15", "1460", "1500", "50"], ["15", "1500", "1500", "220"], ["1e300", "1460", "1500", "1e308"],
                  ["0,001", "2999", "3000", "1e-3"], ["7,5", "975", "1000", "1E2"], ["15", "1600", "1500", "220"])
        for ratings in motors:
            with self.subTest(ratings=ratings):
                self.setUp()
                run = subprocess.run([str(PROGRAM), "table", *ratings, "--format", "json", "--separator", ","],
                                     capture_output=True, text=True)
                self.enter_ratings(ratings)
                self.by_id("Button1").click()
                box = lambda: self.driver.find_elements(By.CSS_SELECTOR, "[role=alertdialog]")
                self.wait_for(lambda: box() or self.enabled("Button2"), "the parameters or the error box")
                if not box():
                    self.calculate_table_or_error(box)
                if run.returncode != 0:
                    self.wait_for(box, "the error box")
                    self.assertEqual("motorchar: " + self.text("error-text"), run.stderr.strip())
                    continue
                self.assertFalse(box())
                answer = json.loads(run.stdout)
                self.assertEqual(self.parameters(), list(answer["parameters"].values()))
                self.assertEqual(self.table_cells(), [row[q] for row in answer["table"] for q in ("W", "n", "M")])

    def calculate_table_or_error(self, box):
        self.by_id("Button2").click()
        self.by_id("Form2-Button1").click()
        self.wait_for(lambda: box() or self.enabled("Form2-Button2"), "the table or the error box")

    def test_error_box_shows_the_message_and_the_program_goes_on(self):
        self.type_into("Edit1", "1x")
        box = self.wait_for(lambda: self.driver.find_elements(By.CSS_SELECTOR, "[role=alertdialog]"), "the error box")[0]
        self.assertEqual(self.text("error-title"), "Motorchar")
        self.assertEqual(self.text("error-text"), "'1x' is not a valid floating point value.")
        self.assertEqual(self.driver.switch_to.active_element.text, "OK", "the box takes the keyboard")
        box.find_element(By.TAG_NAME, "button").click()
        self.assertFalse(self.driver.find_elements(By.CSS_SELECTOR, "[role=alertdialog]"))
        # The field keeps what was typed; another text goes on as usual.
        self.assertEqual(self.by_id("Edit1").get_attribute("value"), "1x")
        self.enter_ratings(RATINGS)
        self.by_id("Button1").click()
        self.wait_for(lambda: self.enabled("Button2"), "the parameters")

    def test_reset_during_the_fill_keeps_the_calculations_own_motor(self):
        _, cells = desktop_texts(RATINGS)
        self.enter_ratings(RATINGS)
        self.by_id("Button1").click()
        self.wait_for(lambda: self.enabled("Button2"), "the parameters")
        self.by_id("Button2").click()
        self.by_id("Form2-Button1").click()
        self.wait_for(lambda: self.table_cells()[6] != "", "the third column")
        self.by_id("Form2-Button4").click()
        self.wait_for(lambda: self.enabled("Form2-Button2"), "the fill to end")

        shown = self.table_cells()
        emptied = [i for i, text in enumerate(shown) if text == ""]
        self.assertTrue(emptied, "the Reset emptied the rows written before it")
        self.assertEqual(emptied, list(range(len(emptied))), "only rows written before the Reset are empty")
        self.assertEqual(shown[len(emptied):], cells[len(emptied):], "the fill went on after the Reset")
        self.assertEqual(self.parameters(), [""] * 5)
        self.assertFalse(self.enabled("Button2"))
        self.assertFalse(self.enabled("Form2-Button1"))
        # What leaves the page is the calculation's own motor, whole.
        self.assertEqual(self.save_as("csv"), desktop("table", *RATINGS, "--format", "csv", "--separator", ","))

    def test_saving_each_kind_gives_the_desktops_file(self):
        self.calculate_15kw()
        self.assertEqual(self.save_as("csv"), desktop("table", *RATINGS, "--format", "csv", "--separator", ","))
        self.wait_for(lambda: self.announced() == "Збережено: двигун_15кВт_1460-1500об-хв_220Нм.csv", "the announcement")

        png = self.save_as("png")
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", png[16:24]), (788, 496))

        # The report's words are the desktop report's: every title, label,
        # value, unit and axis label, as text, the worked solution's lines
        # among them as the desktop writes them, after the title page.
        with tempfile.TemporaryDirectory() as folder:
            page = pathlib.Path(folder) / "page.pdf"
            page.write_bytes(self.save_as("pdf"))
            report = pathlib.Path(folder) / "desktop.pdf"
            desktop("report", *RATINGS, "--separator", ",", "-o", str(report))
            words = [pdf_words(path) for path in (page, report)]
            title_page = pdf_page_words(page, 1)
            pages = [pdf_page_count(path) for path in (page, report)]
            info = subprocess.run(["pdfinfo", str(page)], check=True, capture_output=True, text=True).stdout
        self.assertEqual(sorted(words[0]), sorted(words[1]))
        self.assertIn("Лабораторна", title_page)
        solution = ["Хід", "розрахунку"] + " ".join(solution_lines(RATINGS)).split()
        self.assertIn(" ".join(solution), " ".join(words[0]))
        self.assertEqual(pages[0], pages[1])
        self.assertRegex(info, r"Page size:\s+595.28 x 841.89 pts \(A4\)")

    def test_the_pdf_report_places_every_word_where_the_desktop_does(self):
        # One layout, two painters: on both pages every word of the page's
        # report stands where the desktop's report has it, within a point;
        # the chart, drawn by each edition's own chart code into the same
        # box, says the same words. A browser that cannot deflate writes the
        # same pages with their streams as they are. qpdf, stricter than the
        # reader that finds the words, finds the file whole.
        self.calculate_15kw()
        with tempfile.TemporaryDirectory() as folder:
            report = pathlib.Path(folder) / "desktop.pdf"
            desktop("report", *RATINGS, "--separator", ",", "-o", str(report))
            for deflating in (True, False):
                with self.subTest(deflating=deflating):
                    if not deflating:
                        self.driver.execute_script("delete window.CompressionStream")
                    page = pathlib.Path(folder) / "page.pdf"
                    page.write_bytes(self.save_as("pdf"))
                    # The faces' files come deflated already; the pages' streams as the browser can.
                    data = page.read_bytes()
                    self.assertEqual(data.count(b"/FlateDecode") > data.count(b"/Length1"), deflating)
                    subprocess.run(["qpdf", "--check", str(page)], check=True, capture_output=True)
                    self.assert_same_places(page, report)

    def test_the_document_to_edit_is_the_desktops(self):
        self.calculate_15kw()
        page = zipfile.ZipFile(io.BytesIO(self.save_as("odt")))
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "desktop.odt"
            desktop("report", *RATINGS, "--separator", ",", "-o", str(path))
            with zipfile.ZipFile(path) as desktop_document:
                self.assertEqual(page.namelist(), desktop_document.namelist())
                for part in ("mimetype", "content.xml", "styles.xml", "meta.xml", "META-INF/manifest.xml"):
                    self.assertEqual(page.read(part), desktop_document.read(part), part)
                # The figure as many pixels as the desktop's, which is drawn for print.
                desktop_picture = desktop_document.read("Pictures/chart.png")
        self.assertEqual(page.infolist()[0].compress_type, zipfile.ZIP_STORED)
        picture = page.read("Pictures/chart.png")
        self.assertEqual(picture[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(picture[16:24], desktop_picture[16:24])

    def test_report_title_is_kept_and_begins_the_document(self):
        self.addCleanup(self.driver.execute_script, "localStorage.removeItem('motorchar.reportTitle')")
        self.by_id("N1").click()
        self.by_id("ReportTitleEntry").click()
        self.assertEqual(self.by_id("ReportTitle-topic").get_attribute("value"),
                         "Розрахунок механічної характеристики асинхронного двигуна")
        self.assertEqual(self.accessible("#ReportTitle-student")[1], "Студент (прізвище та ініціали):")
        self.type_into("ReportTitle-student", "Петренко Іван")
        self.type_into("ReportTitle-group", "ЕМ-21")
        self.by_id("ReportTitle-lab").send_keys("3", Keys.ENTER)
        self.assertFalse(self.by_id("ReportTitleWindow").is_displayed())

        # Kept by the browser: the next visit writes them as well.
        self.driver.refresh()
        self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"), "the page")
        self.calculate_15kw()
        page = zipfile.ZipFile(io.BytesIO(self.save_as("odt")))
        (pathlib.Path(self.downloads.name) / "двигун_15кВт_1460-1500об-хв_220Нм.odt").unlink()
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "desktop.odt"
            desktop("report", *RATINGS, "--separator", ",", "-o", str(path), "--student", "Петренко Іван",
                    "--group", "ЕМ-21", "--lab", "3")
            with zipfile.ZipFile(path) as desktop_document:
                self.assertEqual(page.read("content.xml"), desktop_document.read("content.xml"))

    def test_printing_lays_out_the_report_pages(self):
        self.calculate_15kw()
        self.driver.execute_script("window.print = () => {}")
        self.by_id("N1").click()
        self.by_id("N7").click()
        printed = base64.b64decode(self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})["data"])
        with tempfile.NamedTemporaryFile(suffix=".pdf") as file, tempfile.NamedTemporaryFile(suffix=".pdf") as report:
            file.write(printed)
            file.flush()
            # Laid out as the saved report is: every word where the desktop's report has it.
            desktop("report", *RATINGS, "--separator", ",", "-o", report.name)
            self.assert_same_places(file.name, report.name, chart_words=False)
            text = subprocess.run(["pdftotext", "-layout", file.name, "-"], check=True, capture_output=True,
                                  text=True).stdout
            words = pdf_words(file.name)
            info = subprocess.run(["pdfinfo", file.name], check=True, capture_output=True, text=True).stdout
        # The title page, the data, then the worked solution, as the saved PDF has them.
        self.assertIn(" ".join(["Хід", "розрахунку"] + " ".join(solution_lines(RATINGS)).split()), " ".join(words))
        self.assertIn("(A4)", info)
        for line in ("Механічна характеристика асинхронного двигуна", "Номінальна потужність двигуна Рн =", "15 кВт",
                     "98,116 Н м", "162,52", "49,22"):
            self.assertIn(line, text)
        self.assertNotIn("Ввести параметри двигуна", text, "the page's windows are not printed")

    def hover_chart(self, torque, slip):
        canvas = self.by_id("Chart1")
        x, y = self.driver.execute_script("return toPixel(chart.layout, chartModel(), arguments[0], arguments[1])",
                                          torque, slip)
        ActionChains(self.driver).move_to_element_with_offset(canvas, x - 394 + 1, y - 248 + 1).perform()

    def test_chart_tells_its_points_by_pointer_and_keyboard(self):
        self.calculate_15kw()
        self.by_id("Form2-Button2").click()
        self.wait_for(lambda: self.driver.execute_script("return chart.points.length") == 21, "the chart's points")
        self.hover_chart(162.52, 0.05)
        self.wait_for(lambda: self.by_id("ChartToolTip").is_displayed(), "the marker's tooltip")
        self.assertEqual(self.text("ChartToolTip"), "S = 0,05   M = 162,52 Н м")
        self.hover_chart(100, 0.8)
        self.wait_for(lambda: self.by_id("PointerReadout").is_displayed(), "the read-out")
        slip, torque = re.fullmatch(r"S = (0,\d+)   M = (\d+(?:,\d+)?)", self.text("PointerReadout")).groups()
        self.assertAlmostEqual(float(slip.replace(",", ".")), 0.8, delta=0.01)
        self.assertAlmostEqual(float(torque.replace(",", ".")), 100, delta=1)

        # The keyboard goes from point to point in order of slip, each told aloud.
        self.by_id("Chart1").send_keys(Keys.HOME)
        self.assertEqual(self.text("ChartToolTip"), "S = 0   M = 0")
        self.by_id("Chart1").send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.text("ChartToolTip"), "S = 0,05   M = 162,52 Н м")
        self.wait_for(lambda: self.announced() == "S = 0,05   M = 162,52 Н м", "the announcement")
        self.by_id("Chart1").send_keys(Keys.END)
        self.assertEqual(self.text("ChartToolTip"), "S = 1,00   M = 49,22 Н м")

        # The menu's extras: the critical point joins the keyboard's points.
        ActionChains(self.driver).context_click(self.by_id("Chart1")).perform()
        self.driver.find_elements(By.CSS_SELECTOR, "#context-menu [role=menuitemcheckbox]")[1].click()
        self.by_id("Chart1").send_keys(Keys.HOME, Keys.ARROW_RIGHT)
        self.assertEqual(self.text("ChartToolTip"), "М ном., S ном.: S = 0,02667   M = 98,116 Н м")

        self.by_id("N2").click()
        self.by_id("N11").click()
        self.wait_for(lambda: self.announced() == "Графік скопійовано", "the announcement")
        size = self.driver.execute_async_script("""const done = arguments[0];
            navigator.clipboard.read().then(async items => {
                const bitmap = await createImageBitmap(await items[0].getType("image/png"));
                done([bitmap.width, bitmap.height]);
            }, error => done(String(error)));""")
        self.assertEqual(size, [788, 496])

    def shown_solution(self):
        return self.driver.execute_script("return document.getElementById('SolutionText').value").splitlines()

    def test_worked_solution_window_follows_the_calculated_motor(self):
        entry = self.by_id("SolutionEntry")
        self.assertEqual(entry.get_attribute("aria-disabled"), "true", "nothing to show before a table")
        self.calculate_15kw()
        self.assertEqual(entry.get_attribute("aria-disabled"), "false")
        self.by_id("N1").click()
        self.assertEqual(self.driver.execute_script(
            "return [...document.getElementById('N1-entries').children].slice(1, 3).map(e => e.id)"),
            ["N5", "SolutionEntry"])
        self.press_alt("х", "BracketLeft", modifiers=0)  # "&Хід розрахунку" in the open menu
        self.wait_for(lambda: self.by_id("SolutionWindow").is_displayed(), "the window")
        self.assertEqual(self.focused(), "SolutionText")
        self.assertEqual(self.shown_solution(), solution_lines(RATINGS))
        self.press("x", Keys.BACKSPACE)
        self.assertEqual(self.shown_solution(), solution_lines(RATINGS), "the text is read-only")

        # Moved aside by its title bar, it stays open: Reset leaves it empty,
        # the next table fills it anew.
        frame = self.by_id("SolutionWindow")
        left = frame.location["x"]
        ActionChains(self.driver).drag_and_drop_by_offset(
            frame.find_element(By.CLASS_NAME, "title-bar"), 500, 0).perform()
        self.assertEqual(frame.location["x"], left + 500)
        # The table window, turned to by its title bar's left end, which the
        # moved window no longer covers.
        ActionChains(self.driver).move_to_element_with_offset(
            self.driver.find_element(By.CSS_SELECTOR, "#Form2 .title-bar"), -300, 0).click().perform()
        self.by_id("Form2-Button4").click()
        self.by_id("Form2-Button3").click()
        self.wait_for(lambda: self.shown_solution() == [], "the solution to be emptied")
        self.assertEqual(entry.get_attribute("aria-disabled"), "true")
        self.assertTrue(frame.is_displayed())
        other = ["4", "1430", "1500", "55,5"]
        self.enter_ratings(other)
        self.by_id("Button1").click()
        self.wait_for(lambda: self.enabled("Button2"), "the parameters")
        self.calculate_table()
        self.assertEqual(self.shown_solution(), solution_lines(other))
        self.by_id("SolutionText").send_keys(Keys.ESCAPE)
        self.assertFalse(frame.is_displayed(), "Escape closes the window")

    def test_chart_zooms_into_a_rectangle_and_back_to_the_whole(self):
        self.calculate_15kw()
        self.by_id("Form2-Button2").click()
        self.wait_for(lambda: self.driver.execute_script("return chart.points.length") == 21, "the chart's points")
        ranges = lambda: self.driver.execute_script("return [chart.torque, chart.slip]")
        whole = ranges()
        self.assertEqual(whole, [[0, 218.2959238320104], [0, 1]])
        canvas = self.by_id("Chart1")
        corner = lambda torque, slip: self.driver.execute_script(
            "return toPixel(chart.layout, chartModel(), arguments[0], arguments[1])", torque, slip)
        (x0, y0), (x1, y1) = corner(50, 0.2), corner(150, 0.6)
        ActionChains(self.driver).move_to_element_with_offset(canvas, x0 - 394, y0 - 248).click_and_hold() \
            .move_by_offset(x1 - x0, y1 - y0).release().perform()
        self.wait_for(lambda: ranges() != whole and abs(ranges()[0][0] - 50) < 1.5, "the zoom's last step")
        torque, slip = ranges()
        self.assertAlmostEqual(torque[1], 150, delta=1.5)
        self.assertAlmostEqual(slip[0], 0.2, delta=0.01)
        self.assertAlmostEqual(slip[1], 0.6, delta=0.01)
        ActionChains(self.driver).double_click(canvas).perform()
        self.wait_for(lambda: ranges() == whole, "the whole chart again")

    def test_chart_labels_stand_where_the_desktops_do(self):
        # One layout, two painters: each tick label the canvas writes is the
        # desktop chart's, within a pixel of its tick there, for the typical
        # motor's chart, a zoomed view and the whole curve with its points.
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        desktop_ticks = json.loads(subprocess.run([str(CHART_TICKS)], capture_output=True, text=True, check=True,
                                                  env=environment).stdout)
        self.calculate_15kw()
        self.by_id("Form2-Button2").click()
        self.wait_for(lambda: self.driver.execute_script("return chart.points.length") == 21, "the chart's points")
        views = {"typical": ({"curve": False, "landmarks": False}, None, [0, 1]),
                 "zoomed": ({"curve": False, "landmarks": False}, [152.3, 167.9], [-0.02, 0.13]),
                 "whole": ({"curve": True, "landmarks": True}, None, [0, 1])}
        for name, (chosen, torque, slip) in views.items():
            with self.subTest(view=name):
                written = self.driver.execute_script("""
                    const [chosen, torque, slip] = arguments;
                    chart.chosen = chosen;
                    fitTorqueAxis();
                    if (torque)
                        chart.torque = torque;
                    chart.slip = slip;
                    const context = chart.canvas.getContext("2d");
                    const written = [];
                    context.fillText = function (text, x, y) {
                        written.push([text, x, y, this.textAlign]);
                        return CanvasRenderingContext2D.prototype.fillText.call(this, text, x, y);
                    };
                    try {
                        redrawChart();
                    } finally {
                        delete context.fillText;
                    }
                    return written;""", chosen, torque, slip)
                # A torque label is centred across on its tick, a slip label
                # ends before the frame, centred down on its tick.
                torque_row = most_common([y for _, _, y, align in written if align == "center"])
                slip_column = most_common([x for _, x, _, align in written if align == "right"])
                torque_labels = [(x, text) for text, x, y, align in written if align == "center" and y == torque_row]
                slip_labels = [(y, text) for text, x, y, align in written if align == "right" and x == slip_column]
                for drawn, desktop_labels in ((torque_labels, desktop_ticks[name]["torque"]),
                                              (slip_labels, desktop_ticks[name]["slip"])):
                    self.assertEqual([text for _, text in drawn], [text for _, text in desktop_labels])
                    for (at, text), (desktop_at, _) in zip(drawn, desktop_labels):
                        self.assertAlmostEqual(at, desktop_at, delta=1, msg=text)

    def test_copy_table_puts_the_desktops_text_on_the_clipboard(self):
        self.calculate_15kw()
        self.driver.find_element(By.CSS_SELECTOR, "#Form2 [role=cell]").send_keys(Keys.CONTROL, "c")
        self.wait_for(lambda: self.announced() == "Таблицю скопійовано", "the announcement")
        copied = self.driver.execute_async_script(
            "const done = arguments[0]; navigator.clipboard.readText().then(done, e => done(String(e)))")
        self.assertEqual(copied.encode("utf-8"), desktop("table", *RATINGS, "--format", "tsv", "--separator", ","))

    def accessible(self, selector):
        """Chromium's accessibility node of the element: role, name, description."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        node = self.driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": document["root"]["nodeId"], "selector": selector})
        self.assertTrue(node["nodeId"], selector)
        ax = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                         {"nodeId": node["nodeId"], "fetchRelatives": False})["nodes"][0]
        value = lambda key: ax.get(key, {}).get("value", "")
        return value("role"), value("name"), value("description")

    def test_screen_readers_get_the_desktops_names_roles_and_descriptions(self):
        self.calculate_15kw()
        for menu, entry in (("N1", "N4"), ("N1", "SolutionEntry"), ("N2", "N10"), ("N3", "N12"), ("N3", "N13")):
            self.by_id(menu).click()
            self.by_id(entry).click()
        expected = [
            ("#Edit1", "textbox", "Номінальна потужність двигуна Рн, кВт", "кВт"),
            ("#Edit4", "textbox", "Момент максимальний М max., Н м", "Н м"),
            ("#StaticText1", "textbox", "Кутова номінальна частота W ном., 1/с", "1/с"),
            ("#StaticText5", "textbox", "Ковзання критичне S кр.", ""),
            ("#Button1", "button", "Ввести параметри двигуна", ""),
            ("#Button3", "button", "Вихід", ""),
            ("#N1", "menuitem", "Файл", ""),
            ("#Form2", "dialog", "Таблиця розрахованих параметрів механічної характеристики асинхронного двигуна", ""),
            ("#Form2 [role=table]", "table", "Ковзання від 0,05 до 0,50", ""),
            ("#Form2 [data-cell='0']", "cell", "W при S = 0,05: 149,24 1/с", ""),
            ("#Form2 [data-cell='59']", "cell", "M при S = 1,00: 49,22 Н м", ""),
            ("#Form2 [role=rowheader]", "rowheader", "S: Ковзання", "Ковзання"),
            ("#Form2 [role=columnheader]", "columnheader", "S = 0,05", ""),
            ("#Form2-Button1", "button", "Розрахувати параметри механічної характеристики", ""),
            ("#Form6", "dialog", "Таблиця розрахованих параметрів механічної характеристики асинхронного двигуна",
             "Зведений аркуш: параметри двигуна і таблиця механічної характеристики"),
            ("#Form6-StaticText2", "textbox", "Номінальна частота обертання n ном., об/хв", ""),
            ("#SolutionWindow", "dialog", "Хід розрахунку", ""),
            ("#SolutionText", "textbox", "Хід розрахунку", ""),
            ("#Form3", "dialog", "Графік механічної характеристики асинхронного двигуна", ""),
            # Chromium reads a run of spaces in a description as one.
            ("#Chart1", "image", "МЕХАНІЧНА ХАРАКТЕРИСТИКА АСИНХРОННОГО ДВИГУНА",
             "S - ковзання від 0 до 1 за М - момент (Нм)"),
            ("#Form4", "dialog", "Інформація", ""),
            ("#Image1", "image", "Емблема програми", ""),
            ("#Memo1", "textbox", "Інструкція по користуванню програмою", ""),
        ]
        for selector, role, name, description in expected:
            with self.subTest(selector=selector):
                self.assertEqual(self.accessible(selector), (role, name, description))
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "uk")

        self.type_into("Edit1", "x")
        self.wait_for(lambda: self.driver.find_elements(By.CSS_SELECTOR, "[role=alertdialog]"), "the error box")
        self.assertEqual(self.accessible("[role=alertdialog]"),
                         ("alertdialog", "Motorchar", "'x' is not a valid floating point value."))

    def focused(self):
        return self.driver.switch_to.active_element.get_attribute("id")

    def press(self, *keys):
        self.driver.switch_to.active_element.send_keys(*keys)

    def press_alt(self, letter, code, modifiers=1):
        """Alt (or with modifiers 0, nothing) and a letter of the Ukrainian
        layout, as a keyboard sends them."""
        for kind in ("rawKeyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": kind, "modifiers": modifiers, "key": letter,
                                                                    "code": code})

    def test_the_keyboard_reaches_everything_as_on_the_desktop(self):
        self.assertEqual(self.focused(), "Edit1", "the first rating takes the keyboard at the start")
        for rating in RATINGS:
            self.press(Keys.CONTROL, "a")
            self.press(rating, Keys.TAB)
        self.assertEqual(self.focused(), "StaticText1")
        self.press(Keys.SHIFT, Keys.TAB)
        self.press(Keys.RETURN)  # Return in a field: "Ввести параметри двигуна"
        self.wait_for(lambda: self.enabled("Button2"), "the parameters")
        order = []
        for _ in range(8):
            self.press(Keys.TAB)
            order.append(self.focused())
        self.assertEqual(order, ["StaticText1", "StaticText2", "StaticText3", "StaticText4", "StaticText5",
                                 "Button1", "Button2", "Button3"])

        self.press_alt("п", "KeyG")  # "&Показати таблицю"
        self.wait_for(lambda: self.by_id("Form2").is_displayed(), "the table window")
        self.assertEqual(self.focused(), "Form2-Button1", "the table turns the keyboard to its first command")
        self.press_alt("р", "KeyH")  # "&Розрахувати ..."
        self.wait_for(lambda: self.enabled("Form2-Button2"), "the table to be calculated")
        self.press(Keys.ESCAPE)
        self.assertFalse(self.by_id("Form2").is_displayed(), "Escape closes the window")

        self.press(Keys.F1)
        self.assertTrue(self.by_id("Form5").is_displayed(), "F1 opens the help")
        self.press(Keys.ESCAPE)
        self.press(Keys.CONTROL, "s")
        self.assertTrue(self.by_id("Form6").is_displayed(), "Ctrl+S opens the summary sheet")
        self.press(Keys.ESCAPE)
        self.press(Keys.CONTROL, Keys.SHIFT, "s")
        self.assertEqual(self.focused(), "SaveName", "Ctrl+Shift+S opens Save As")
        self.press(Keys.ESCAPE)
        self.assertFalse(self.driver.find_elements(By.CSS_SELECTOR, ".save-dialog"))

        self.press_alt("ф", "KeyA")  # the File menu, then its entries by arrows
        self.assertEqual(self.focused(), "N4")
        self.press(Keys.ARROW_DOWN)
        self.assertEqual(self.focused(), "N5")
        self.press(Keys.ESCAPE)
        self.assertEqual(self.focused(), "N1")

    def test_every_designed_control_stands_where_the_desktop_draws_it(self):
        """Every control of the windows' Designer forms, as the page laid it
        out, against the desktop's windows built from the same forms: its box
        in its parent (where the form places it: a control in one of Qt's
        layouts, the page lays out in its own way), its font, each window's
        size, and the keyboard's order. (The page places a control inside its
        parent's border, the desktop from the parent's outer edge: both take
        the form's numbers as they stand.)"""
        run = subprocess.run([str(LAYOUTS)], env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}, check=True,
                             capture_output=True, text=True)
        desktop_layouts = json.loads(run.stdout)
        self.driver.execute_async_script("openStudyWindow().then(arguments[0])")  # made when first opened
        page_layouts = self.driver.execute_script("""
            const layouts = {};
            openReportTitleWindow(); // made when first opened
            for (const [form, {controls}] of Object.entries(motorcharForms)) {
                const root = document.getElementById(form);
                if (windows[form])
                    showWindow(windows[form]);
                const client = form === "Form1" ? document.getElementById("client") : root.querySelector(".window-body");
                const byName = name => name === "client" ? client
                    : root.querySelector(`#${CSS.escape(form + "-" + name)}`) || root.querySelector(`#${CSS.escape(name)}`);
                const laidOut = {};
                for (const name of Object.keys(controls)) {
                    const node = byName(name);
                    if (!node)
                        continue;
                    const box = node.getBoundingClientRect(), style = getComputedStyle(node);
                    const at = node === client ? [0, 0] : [node.offsetLeft, node.offsetTop];
                    laidOut[name] = {box: [...at, box.width, box.height].map(Math.round),
                                     font: {family: style.fontFamily.split(",")[0].replace(/"/g, ""),
                                            pixelSize: parseFloat(style.fontSize), bold: Number(style.fontWeight) >= 600}};
                }
                const names = new Map([...client.querySelectorAll("[id]")].map(node => [node, node.id.replace(`${form}-`, "")]));
                const tabOrder = [...client.querySelectorAll("*")].filter(node => node.tabIndex >= 0 && controls[names.get(node)])
                                                               .map(node => names.get(node));
                const {width, height} = client.getBoundingClientRect();
                layouts[form] = {controls: laidOut, tabOrder, size: [width, height]};
            }
            return layouts;""")
        forms = self.driver.execute_script("return motorcharForms")
        self.assertEqual(sorted(page_layouts), sorted(desktop_layouts), "every window is described by a form")
        for form, page in page_layouts.items():
            desktop, designed = desktop_layouts[form], forms[form]["controls"]
            with self.subTest(form=form):
                self.assertEqual(sorted(page["controls"]), sorted(designed), "every designed control is on the page")
                self.assertEqual(page["tabOrder"], [name for name in desktop["tabOrder"] if name in designed])
                # A window laid out by Qt's layouts opens on the page at the size its form states for it.
                page_size = forms[form]["window"].get("properties", {}).get("pageSize")
                self.assertEqual(page["size"], page_size or desktop["controls"]["client"]["box"][2:])
            for name, control in page["controls"].items():
                with self.subTest(form=form, control=name):
                    if "box" in designed[name]:
                        self.assertEqual(control["box"], desktop["controls"][name]["box"])
                    if "font" in designed[name]:
                        self.assertEqual(control["font"], desktop["controls"][name]["font"])

    def test_exit_ends_the_work_and_says_the_tab_can_be_closed(self):
        self.by_id("Button3").click()
        self.assertFalse(self.by_id("Form1").is_displayed())
        self.assertIn("Цю вкладку можна закрити", self.by_id("ended").text)

    def test_no_request_leaves_the_page(self):
        self.enter_ratings(RATINGS)
        self.by_id("Button1").click()
        self.wait_for(lambda: self.enabled("Button2"), "the parameters")
        requests = [json.loads(entry["message"])["message"] for entry in self.driver.get_log("performance")]
        urls = {r["params"]["request"]["url"] for r in requests if r["method"] == "Network.requestWillBeSent"}
        self.assertEqual({url for url in urls if not url.startswith(("data:", "file:", "blob:"))}, set())


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
