"""The browser edition with Orca, as a blind student uses it: Chromium (not
headless, its accessibility on) with the page from disk, keys only, Orca with
its default settings, what it says read from its debug log. Runs inside
atspi_session.sh under Xvfb, like the desktop program's Orca test.
Usage: orca_page_test.py MOTORCHAR_HTML"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "ui"))
from failures import fail, report  # noqa: E402
from orca_test import Orca, finish, keys, tab_until_heard, type_text  # noqa: E402


def start_chromium(page, folder):
    """Chromium with a profile of its own whose language is Ukrainian."""
    profile = pathlib.Path(folder) / "chromium"
    (profile / "Default").mkdir(parents=True)
    (profile / "Default" / "Preferences").write_text(json.dumps({"intl": {"accept_languages": "uk"}}))
    return subprocess.Popen(["/usr/bin/chromium", "--no-sandbox", "--disable-gpu", "--lang=uk", "--no-first-run",
                             "--force-renderer-accessibility", "--disable-features=Translate",
                             f"--user-data-dir={profile}", "--window-size=1200,900", pathlib.Path(page).resolve().as_uri()],
                            env=dict(os.environ, HOME=folder, LANGUAGE="uk"),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    folder = tempfile.mkdtemp(prefix="motorchar-orca-page-")
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = Orca(folder)
    browser = start_chromium(sys.argv[1], folder)
    try:
        if not orca.wait_for("Номінальна потужність двигуна Рн, кВт", 60):
            fail("Orca never reached the first rating")
            return report()
        orca.take()

        # The ratings, then Return: told that the parameters are ready, each
        # then reached by Tab with its row, unit and value.
        type_text("15")
        keys("Tab")
        orca.heard("the rated speed's field", "Номінальна частота обертання n ном., об/хв")
        type_text("1460")
        keys("Tab")
        type_text("1500")
        keys("Tab")
        type_text("220")
        keys("Return")
        orca.heard("Enter", "Параметри для розрахунку готові")
        keys("Tab")
        orca.heard("the first parameter", "Кутова номінальна частота W ном., 1/с", "152,9")
        keys("Tab")
        orca.heard("the second parameter", "Кутова синхронна частота W синхр., 1/с", "157,1")

        # The table window: announced, calculated, its cells heard with their
        # quantity, slip, value and unit.
        tab_until_heard(orca, "Показати таблицю")
        keys("Return")
        orca.heard("the table window", "Таблиця розрахованих параметрів механічної характеристики асинхронного двигуна",
                   "Розрахувати параметри механічної характеристики")
        keys("Return")
        orca.heard("Calculate", "Таблицю розраховано")
        keys("shift+Tab")
        orca.heard("the first cell", "W при S = 0,05: 149,24 1/с")
        keys("Right")
        orca.heard("the next slip", "W при S = 0,10: 141,39 1/с")
        keys("Down")
        orca.heard("the next quantity", "n при S = 0,10: 1350 об/хв")

        # A text that is not a number: the error box is heard whole.
        keys("Escape", pause=1.0)
        orca.take()
        type_text("x")
        orca.heard("the error box", "Motorchar", "'15x' is not a valid floating point value.")
    finally:
        finish(orca, browser, wm, folder)
    return report()


if __name__ == "__main__":
    sys.exit(main())
