"""The lab done with Orca, as a blind student does it: keys only, Orca with
its default settings, and what Orca says read from its debug log (its
"SPEECH OUTPUT" lines). Orca runs for real on the test's own accessibility
bus (inside atspi_session.sh, under Xvfb with a window manager).
Usage: orca_test.py PROGRAM"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from failures import fail, report

# Orca itself, its debug log written line by line (it opens the file with a
# block buffer, so what it says would reach the log only kilobytes later).
LINE_BY_LINE = """
import builtins, runpy, sys
log, sys.argv = sys.argv[1], sys.argv[2:]
buffered_open = builtins.open
def open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return buffered_open(file, mode, buffering=1, encoding="utf-8")
    return buffered_open(file, mode, *args, **kwargs)
builtins.open = open
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


class Orca:
    """Orca with a private preferences folder, its speech taken from its log."""

    def __init__(self, folder):
        self.log = os.path.join(folder, "orca-debug.out")
        arguments = ["orca", "--replace", "-u", os.path.join(folder, "prefs"), "--debug-file", self.log]
        self.process = subprocess.Popen(["/usr/bin/python3", "-c", LINE_BY_LINE, self.log] + arguments,
                                        env=dict(os.environ, HOME=folder),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.mark = 0
        self.wait_for("Screen reader on", 30)

    def speech(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        # Flat review speaks its lines with a list of voices: "'…'[{'established".
        return [m.group(1) for m in (re.search(r"SPEECH OUTPUT: '(.*)' ?\[?\{'established", line) for line in lines) if m]

    def wait_for(self, text, seconds=15):
        """Waits until Orca has said `text` since the last time speech was taken."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            if any(text in said for said in self.speech()[self.mark:]):
                return True
            time.sleep(0.2)
        return False

    def heard(self, what, *texts, seconds=40):
        """Waits until every text has been said since the last take, then takes it."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            spoken = "\n".join(self.speech()[self.mark:])
            if all(text in spoken for text in texts):
                break
            time.sleep(0.3)
        said = self.take(0.5)
        expect_heard(what, said, *texts)
        return said

    def take(self, settle=1.5):
        """What Orca said since the last call, once it has fallen silent."""
        time.sleep(settle)
        said = self.speech()
        new, self.mark = said[self.mark:], len(said)
        return new

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def keys(*names, pause=0.4):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(pause)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "120", text], check=True)
    time.sleep(0.5)


def menu_entry(orca, menu, first_entry, letter, what, title):
    """Alt and the `menu`'s letter, which Orca answers with its `first_entry`,
    then the entry's `letter`, until Orca announces the window `title`. Qt's accessibility bridge gives Orca a tenth of a second to
    answer about each key; on a busy machine it at times does not, and the
    bridge then delivers the key late or loses it: the keys are pressed
    one at a time, and the menu opened again where a key went astray."""
    for _ in range(3):
        orca.take(1.0)
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", menu], check=True)  # with Alt still down
        time.sleep(0.5)
        subprocess.run(["xdotool", "keyup", "alt"], check=True)
        if orca.wait_for(first_entry, 10):
            keys(letter, pause=1.0)
            if orca.wait_for(title, 15):
                return True
        keys("Escape", "Escape", pause=1.0)
    fail(f"{what}: the menu {menu}'s entry {letter} never opened {title!r}; Orca said:\n  "
         + "\n  ".join(orca.take()))
    return False


def tab_until_heard(orca, text, tries=12):
    """Presses Tab until Orca says `text`: the keyboard is then on it."""
    for _ in range(tries):
        keys("Tab")
        if any(text in said for said in orca.take(0.8)):
            return True
    fail(f"{text!r} never reached with Tab")
    return False


def file_menu_entry(orca, letter, what, title):
    menu_entry(orca, "Cyrillic_ef", "Зберігти", letter, what, title)


def text_lines(name):
    """The lines of the text named `name` (a window's results), read from the accessibility bus."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "motorchar":
            continue
        text = pyatspi.findDescendant(app, lambda a: a is not None and a.name == name
                                      and a.getRoleName() == "text")
        if text is not None:
            content = text.queryText()
            return content.getText(0, content.characterCount).split("\n")
    fail(f"the text {name!r} not found on the accessibility bus")
    return [""]


def spoken_as(line):
    """A line as Orca's log writes it: quotes escaped."""
    return line.replace("'", "\\'")


def finish(orca, program, wm, folder):
    """Prints what Orca said, when asked (ORCA_TEST_SPEECH=1), and stops it all."""
    if os.environ.get("ORCA_TEST_SPEECH"):
        print("\n".join(orca.speech()))
    program.terminate()
    program.wait(10)
    orca.stop()
    wm.terminate()
    shutil.rmtree(folder, ignore_errors=True)


def expect_heard(what, said, *texts):
    """Each text is in one utterance of what was said."""
    spoken = "\n".join(said)
    for text in texts:
        if text not in spoken:
            fail(f"{what}: {text!r} not heard; Orca said:\n  " + "\n  ".join(said))


# Keys of their own for the Cyrillic letters the test presses, given before
# Orca and the program start: xdotool would otherwise remap a key for each
# letter as it is pressed, and Orca and the program take seconds to follow a
# keymap that changes under them (seconds that a slow build does not have).
CYRILLIC_KEYS = ["keycode 197 = Cyrillic_ef Cyrillic_EF",  # keycodes the X server leaves empty
                 "keycode 202 = Cyrillic_ha Cyrillic_HA",
                 "keycode 196 = Cyrillic_a Cyrillic_A",  # a launcher key nothing here uses
                 "keycode 217 = Cyrillic_ghe Cyrillic_GHE",
                 "keycode 219 = Cyrillic_de Cyrillic_DE"]


def give_cyrillic_keys():
    subprocess.run(["xmodmap"] + [argument for key in CYRILLIC_KEYS for argument in ("-e", key)], check=True)


def main():
    folder = tempfile.mkdtemp(prefix="motorchar-orca-")
    give_cyrillic_keys()
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = Orca(folder)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LC_NUMERIC="uk_UA.UTF-8", HOME=folder)
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        if not orca.wait_for("Розрахунок механічної характеристики асинхронного двигуна", 30):
            fail("Orca never announced the main window")
            return report()
        orca.take()

        # Flat review (the keypad of Orca's desktop layout) reads the window
        # line by line, down to the commands, unavailable ones included.
        keys("KP_Up")
        orca.heard("flat review's first line", "Номінальна потужність двигуна")
        commands = "Ввести параметри двигуна Показати таблицю Вихід"
        for _ in range(12):
            keys("KP_Prior")
            if any(commands in said for said in orca.take(0.8)):
                break
        else:
            fail(f"flat review never reached the commands' line {commands!r}")

        # The ratings: each field heard with its row, its unit and its value.
        type_text("15")
        keys("Tab")
        type_text("1460")
        keys("Tab")
        type_text("1500")
        keys("Tab")
        type_text("220")
        orca.take()
        keys("shift+Tab", pause=1.5)
        orca.take()
        keys("shift+Tab")
        said = orca.heard("the rated speed's field", "Номінальна частота обертання", "1460", "об/хв")
        if any(re.search(r"(^|\D)146(\D|$)", s) for s in said):
            fail(f"1460 heard as 146: {said}")
        for utterance in said:
            if re.search(r"\bframe\b", utterance) and "Параметри двигуна" in utterance:
                fail(f"a panel announced as a window: {utterance!r}")

        # Enter: told that the results arrived, then each value reached with
        # the keyboard, heard with its row and unit.
        keys("Return")
        orca.heard("Enter", "Параметри для розрахунку готові")
        keys("Tab", "Tab", pause=1.0)
        orca.take()
        parameters = [("Кутова номінальна частота", "152,9", "1/с"),
                      ("Кутова синхронна частота", "157,1", "1/с"),
                      ("Момент номінальний", "98,116", "Н м"),
                      ("Ковзання номінальне", "0,02667"),
                      ("Ковзання критичне", "0,1133")]
        for expected in parameters:
            keys("Tab")
            orca.heard(f"the parameter {expected[0]}", *expected)

        # The table: told when Calculate has filled it, then entered from the
        # commands and moved through with the arrow keys, cell by cell.
        # (Keys with Cyrillic letters would make xdotool remap the keyboard,
        # which Orca takes seconds to follow: the commands are reached by Tab.)
        keys("Tab", "Tab", pause=1.0)
        orca.heard("the table's command", "Показати таблицю")
        keys("Return")
        orca.heard("the table window", "Таблиця розрахованих параметрів", "Розрахувати параметри")
        keys("Return")
        orca.heard("Calculate", "Таблицю розраховано")
        keys("shift+Tab")
        orca.heard("the first cell", "W при S = 0,05", "149,24 1/с")
        keys("Right")
        orca.heard("the next slip", "W при S = 0,10", "141,39 1/с")
        keys("Down")
        orca.heard("the next quantity", "n при S = 0,10", "1350 об/хв")
        keys("End")
        orca.heard("the last slip", "n при S = 1,00", "0 об/хв")
        keys("ctrl+c")
        orca.heard("copying the table", "Таблицю скопійовано")

        # The chart: the arrow keys go from point to point, each heard as
        # its tooltip says it.
        keys("Tab", "Tab", pause=1.0)
        orca.heard("the chart's command", "Показати графік")
        keys("Return")
        orca.heard("the chart window", "Графік механічної характеристики асинхронного двигуна")
        keys("Right", "Right")
        orca.heard("a point of the chart", "S = 0,05   M = 162,52 Н м")
        keys("End")
        orca.heard("the last point", "S = 1,00   M = 49,22 Н м")

        # The summary sheet (Ctrl+S): its values, each a keyboard stop.
        keys("Escape", "ctrl+s", pause=1.0)
        orca.heard("the summary sheet", "Зведений аркуш", "15")
        keys("Tab")
        orca.heard("a value of the sheet", "Номінальна частота обертання n ном., об/хв", "1460")

        # A window closed and shown again is announced again.
        keys("Escape", "Escape", pause=1.0)
        orca.take()
        tab_until_heard(orca, "Показати таблицю")
        keys("Return")
        orca.heard("the table window shown again", "Таблиця розрахованих параметрів")

        # The worked solution, from the "Файл" menu by its letters, Alt+Ф
        # and Х, on the keys given to them before the start, once the main
        # window has the keyboard again (Alt+Ф in the closing table window
        # would open nothing).
        keys("Escape", pause=1.0)
        orca.heard("back in the main window", "Розрахунок механічної характеристики асинхронного двигуна")
        file_menu_entry(orca, "Cyrillic_ha", "the solution", "Хід розрахунку")
        lines = text_lines("Хід розрахунку")
        orca.heard("the solution window", "Хід розрахунку", spoken_as(lines[0]))
        # A line wider than the window wraps, and Orca reads it a screen
        # line at a time: Down until all of it has been heard.
        for number, line in enumerate(lines[1:4], start=2):
            said = []
            for _ in range(4):
                keys("Down")
                said += orca.take(1.0)
                if spoken_as(line) in " ".join(" ".join(s.split()) for s in said):
                    break
            expect_heard(f"the solution's line {number}", [" ".join(" ".join(s.split()) for s in said)],
                         spoken_as(line))

        # The report's title page data, Alt+Ф and А: each field heard by
        # its label.
        keys("Escape", pause=1.0)
        orca.heard("back in the main window after the solution", "Розрахунок механічної характеристики")
        file_menu_entry(orca, "Cyrillic_a", "the report data", "Дані звіту")
        orca.heard("the report data window", "Заклад освіти")
        keys("Tab")
        orca.heard("the next field", "Факультет або кафедра")

        # The study, Alt+Г and Д: its first field heard by its label; a
        # factor typed and Return builds it, which is said; the axes chosen
        # by their names; the results read line by line; saving it reached
        # by Tab.
        keys("Escape", pause=1.0)
        orca.heard("back in the main window after the report data", "Розрахунок механічної характеристики")
        menu_entry(orca, "Cyrillic_ghe", "Показати графік", "Cyrillic_de", "the study", "Дослідження характеристики")
        orca.heard("the study's first field", "U/Uн")
        type_text("0,8")
        keys("Return")
        orca.heard("building the study", "Характеристики побудовано")
        tab_until_heard(orca, "Осі графіка")
        keys("Down")
        orca.heard("the axes chosen", "n = f(M)")
        tab_until_heard(orca, "Результати")
        lines = text_lines("Результати")
        keys("Down")
        orca.heard("the study's second line", spoken_as(lines[1]))
        tab_until_heard(orca, "Зберігти як")
        keys("Escape")
    finally:
        finish(orca, program, wm, folder)
    return report()


if __name__ == "__main__":
    sys.exit(main())
