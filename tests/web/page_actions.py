"""What the browser tests share: Chromium as they drive it, the desktop
program's texts to compare with, and the page's controls worked as a user
works them.
"""

import json
import pathlib
import subprocess

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

RATINGS = ["15", "1460", "1500", "220"]


def desktop(program, *arguments):
    return subprocess.run([str(program), *arguments], check=True, capture_output=True).stdout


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
        return self.driver.execute_script(
            "return [...document.querySelectorAll(`#${arguments[0]} [data-cell]`)]"
            ".sort((a, b) => a.dataset.cell - b.dataset.cell).map(e => e.querySelector('.shown').textContent)", window)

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
        path = pathlib.Path(self.downloads.name) / name
        self.wait_for(path.exists, f"the download {name}")
        return path.read_bytes()

    def calculate_15kw(self):
        self.enter_ratings(RATINGS)
        self.by_id("Button1").click()
        self.wait_for(lambda: self.enabled("Button2"), "the parameters")
        self.calculate_table()

    def save_as(self, suffix):
        self.by_id("N1").click()
        self.by_id("N5").click()
        self.by_id(f"SaveKind-{suffix}").click()
        self.by_id("SaveButton").click()
        return self.downloaded(f"двигун_15кВт_1460-1500об-хв_220Нм.{suffix}")
