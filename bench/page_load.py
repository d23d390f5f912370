#!/usr/bin/python3
"""The browser edition's size and load against a blank page.

Headless Chromium opens, one right after the other in each pair, the page
and a blank HTML page that instantiates a WebAssembly module of the page's
whole size. Each pair gives two ratios: navigation to the first paint, and
navigation to the moment the fields take input (the blank page: its module
instantiated). The report is the median of the paired ratios, with the
median times, so that a slow moment of the machine weighs on both sides.

usage: bench/page_load.py MOTORCHAR_HTML [PAIRS]
"""

import base64
import pathlib
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

READY = {"page": "motorchar-ready", "blank": "module-ready"}


def blank_page(size):
    """A page that instantiates a module of `size` bytes: a WebAssembly header
    and one custom section that fills it out."""
    def leb128(value):
        out = bytearray()
        while True:
            byte, value = value & 0x7F, value >> 7
            out.append(byte | (0x80 if value else 0))
            if not value:
                return bytes(out)
    payload = size - 8 - 1 - 5 - 2
    section = b"\x01x" + bytes(payload)
    module = b"\0asm\1\0\0\0" + b"\0" + leb128(len(section)) + section
    encoded = base64.b64encode(module).decode("ascii")
    return f"""<!DOCTYPE html><html lang="uk"><head><meta charset="utf-8"><title>blank</title></head>
<body><p>blank</p><script>
const bytes = Uint8Array.from(atob("{encoded}"), c => c.charCodeAt(0));
WebAssembly.instantiate(bytes).then(() => performance.mark("module-ready"));
</script></body></html>"""


def timings(driver, url, mark):
    driver.get(url)
    # Both moments are recorded relative to the navigation's start.
    WebDriverWait(driver, 30, poll_frequency=0.01).until(lambda d: d.execute_script(
        "return performance.getEntriesByName(arguments[0]).length > 0"
        " && performance.getEntriesByName('first-paint').length > 0", mark))
    return driver.execute_script("""return [performance.getEntriesByName("first-paint")[0].startTime,
                                            performance.getEntriesByName(arguments[0])[0].startTime];""", mark)


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    size = page.stat().st_size
    print(f"motorchar.html: {size} bytes ({size / 1e6:.2f} MB; the limit is 1.5 MB)")

    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--lang=uk", "--window-size=1280,1000"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    with tempfile.TemporaryDirectory() as folder:
        blank = pathlib.Path(folder) / "blank.html"
        blank.write_text(blank_page(size))
        urls = {"page": page.as_uri(), "blank": blank.as_uri()}
        for name in urls:  # warm the caches
            timings(driver, urls[name], READY[name])
        runs = {"page": [], "blank": []}
        for _ in range(pairs):
            for name in ("page", "blank"):
                runs[name].append(timings(driver, urls[name], READY[name]))
    driver.quit()

    for index, what in enumerate(("first paint", "fields take input")):
        ratios = [p[index] / b[index] for p, b in zip(runs["page"], runs["blank"])]
        print(f"{what}: page {statistics.median(p[index] for p in runs['page']):.1f} ms, "
              f"blank {statistics.median(b[index] for b in runs['blank']):.1f} ms, "
              f"median ratio {statistics.median(ratios):.2f} over {pairs} pairs")


if __name__ == "__main__":
    main()
