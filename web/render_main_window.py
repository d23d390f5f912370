#!/usr/bin/python3
"""The main window as the page draws it once started: the markup of its menu
bar and its client area, written as JSON for the hosted site's index.html,
which shows it before the module has arrived (the page builds it anew, live,
when it starts), and the characters it writes in each weight of the font,
which the hosted page carries inline. Drawn by the single file in headless
Chromium, so that it is the page's own drawing, not a second copy of it.

usage: render_main_window.py MOTORCHAR_HTML OUTPUT_JSON
"""

import json
import pathlib
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait


def main():
    page, output = (pathlib.Path(argument).resolve() for argument in sys.argv[1:3])
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--lang=uk", "--disable-dev-shm-usage"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.get(page.as_uri())
        WebDriverWait(driver, 60).until(lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))
        drawn = driver.execute_script("""
            const characters = {};
            const add = (node, text) => {
                const weight = getComputedStyle(node).fontWeight;
                characters[weight] = (characters[weight] || "") + text;
            };
            const main = document.getElementById("Form1");
            const walker = document.createTreeWalker(main, NodeFilter.SHOW_TEXT);
            while (walker.nextNode())
                add(walker.currentNode.parentElement, walker.currentNode.data);
            for (const field of main.querySelectorAll("input, textarea"))
                add(field, field.value + field.placeholder);
            for (const [weight, text] of Object.entries(characters))
                characters[weight] = [...new Set(text)].sort().join("");
            return {menuBar: document.getElementById("MainMenu1").innerHTML,
                    client: document.getElementById("client").innerHTML, characters};""")
    finally:
        driver.quit()
    output.write_text(json.dumps(drawn, ensure_ascii=False))


if __name__ == "__main__":
    main()
