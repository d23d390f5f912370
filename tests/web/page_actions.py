"""What the browser tests share: Chromium as they drive it, the desktop
program's texts to compare with, and the page's controls worked as a user
works them.
"""

import json
import os
import pathlib
import re
import subprocess
from html import unescape

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

RATINGS = ["15", "1460", "1500", "220"]


def desktop(program, *arguments, locale=None):
    """The command line's output, in the locale given (its number grouping) or the one the tests run in."""
    environment = dict(os.environ, LC_ALL=locale) if locale else None
    return subprocess.run([str(program), *arguments], check=True, capture_output=True, env=environment).stdout


def desktop_texts(program, ratings):
    """The parameters and the sixty cells, in the cells' order, as the desktop writes them with ","."""
    answer = json.loads(desktop(program, "table", *ratings, "--format", "json", "--separator", ","))
    cells = [row[q] for row in answer["table"] for q in ("W", "n", "M")]
    return list(answer["parameters"].values()), cells


def solution_lines(program, ratings):
    """The worked solution's lines as the desktop writes them with ","."""
    return desktop(program, "solution", *ratings, "--separator", ",").decode("utf-8").splitlines()


def pdf_page_words(path, page):
    """The words of one page of a PDF's text, in order of reading."""
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), str(path), "-"], check=True,
                          capture_output=True, text=True).stdout.split()


def pdf_page_places(path, page):
    """Each word of one page of a PDF with its box in points (x0, y0, x1, y1), as pdftotext -bbox gives them."""
    html = subprocess.run(["pdftotext", "-bbox", "-f", str(page), "-l", str(page), str(path), "-"], check=True,
                          capture_output=True, text=True).stdout
    return [(unescape(word), tuple(float(v) for v in box)) for *box, word in
            re.findall(r'<word xMin="([^"]+)" yMin="([^"]+)" xMax="([^"]+)" yMax="([^"]+)">([^<]*)</word>', html)]


def pdf_words(path):
    """Every word of a PDF, page after page."""
    return subprocess.run(["pdftotext", str(path), "-"], check=True, capture_output=True, text=True).stdout.split()


def pdf_page_count(path):
    info = subprocess.run(["pdfinfo", str(path)], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"Pages:\s+(\d+)", info).group(1))


def place_differences(words, other_words, within=1.0):
    """What tells two pages' placed words apart: a word of one with no same
    word within `within` points of its place in the other, either way."""
    def unmatched(these, those):
        left = list(those)
        missing = []
        for word, box in these:
            near = next((i for i, (other, place) in enumerate(left)
                         if other == word and all(abs(a - b) <= within for a, b in zip(box, place))), None)
            if near is None:
                missing.append((word, tuple(round(v, 1) for v in box)))
            else:
                del left[near]
        return missing
    return unmatched(words, other_words), unmatched(other_words, words)


def chromium(downloads):
    """Debian's Chromium, headless, in Ukrainian, saving downloads to the folder, logging its network."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--lang=uk", "--window-size=1280,1000",
                     "--disable-dev-shm-usage"):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": "uk",
                                              "download.default_directory": downloads,
                                              "download.prompt_for_download": False})
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Network.enable", {})
    return driver


# A window's sixty cells in the cells' order, for a script given the window's id.
CELL_TEXTS = ("return [...document.querySelectorAll(`#${arguments[0]} [data-cell]`)]"
              ".sort((a, b) => a.dataset.cell - b.dataset.cell).map(e => e.querySelector('.shown').textContent)")


class PageActions:
    """The page's controls, for a test case with a driver and a downloads folder."""

    def wait_for(self, condition, what, timeout=10):
        try:
            return WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(lambda _: condition())
        except TimeoutException:
            self.fail(f"waited {timeout} s for {what}")

    def by_id(self, name):
        return self.driver.find_element(By.ID, name)

    def text(self, name):
        return self.driver.execute_script("return document.getElementById(arguments[0]).textContent", name)

    def texts(self, selector):
        return self.driver.execute_script(
            "return [...document.querySelectorAll(arguments[0])].map(e => e.textContent)", selector)

    def cell_texts(self, window):
        """A window's sixty cells in the cells' order (by slip, then W, n, M)."""
        return self.driver.execute_script(CELL_TEXTS, window)

    def type_into(self, name, text):
        field = self.by_id(name)
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text)

    def enter_ratings(self, ratings):
        for i, rating in enumerate(ratings):
            self.type_into(f"Edit{i + 1}", rating)

    def enabled(self, name):
        return self.by_id(name).is_enabled()

    def parameters(self):
        return [self.text(f"StaticText{i}") for i in range(1, 6)]

    def table_cells(self):
        return self.cell_texts("Form2")

    def calculate_table(self):
        self.by_id("Button2").click()
        self.by_id("Form2-Button1").click()
        self.wait_for(lambda: self.enabled("Form2-Button2"), "the table to be calculated")

    def announced(self):
        return self.driver.execute_script("return document.getElementById('announcer').textContent")

    def downloaded(self, name):
        """The file's bytes once Chromium has written it whole: it writes a
        download under a name of its own (".crdownload") and renames it when
        done, so none may be left in the folder."""
        folder = pathlib.Path(self.downloads.name)
        path = folder / name
        self.wait_for(lambda: path.exists() and not any(folder.glob("*.crdownload")), f"the download {name}")
        return path.read_bytes()

    def calculate_15kw(self):
        self.enter_ratings(RATINGS)
        self.by_id("Button1").click()
        self.wait_for(lambda: self.enabled("Button2"), "the parameters")
        self.calculate_table()

    def saved_file(self, suffix, save):
        """The typical motor's file of the kind the save writes, not one an earlier save left under its name."""
        name = f"двигун_15кВт_1460-1500об-хв_220Нм.{suffix}"
        (pathlib.Path(self.downloads.name) / name).unlink(missing_ok=True)
        save()
        return self.downloaded(name)

    def save_as(self, suffix):
        def save():
            self.by_id("N1").click()
            self.by_id("N5").click()
            self.by_id(f"SaveKind-{suffix}").click()
            self.by_id("SaveButton").click()
        return self.saved_file(suffix, save)

    def assert_same_places(self, page, report, chart_words=True):
        """Every word of the page's PDF where the desktop's has it, within a
        point, page by page; the chart, its words set smaller than any of
        the report's own (8 pt against 11 and 14, its axis's title turned),
        drawn by each edition's
        own chart code into the same box, only says the same words (the
        printed page's chart is a picture, without words)."""
        pages = [pdf_page_count(path) for path in (page, report)]
        self.assertEqual(pages[0], pages[1])
        for number in range(1, pages[1] + 1):
            places = [pdf_page_places(path, number) for path in (page, report)]
            small = lambda box: min(box[2] - box[0], box[3] - box[1]) < 10  # across the line, upright or turned
            in_chart = [sorted(word for word, box in words if small(box)) for words in places]
            laid_out = [[(word, box) for word, box in words if not small(box)] for words in places]
            with self.subTest(page=number):
                self.assertGreater(len(laid_out[1]), 3)
                self.assertEqual(place_differences(*laid_out), ([], []))
                if chart_words:
                    self.assertEqual(in_chart[0], in_chart[1])
