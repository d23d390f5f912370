"""The running program read through the accessibility bus, as a screen
reader reads it (pyatspi): every window a frame or dialog with its caption,
every field named by its row, the table cells by quantity, slip and value;
Qt's own dialogs (saving, the overwrite question, the print preview and the
print dialog) in Ukrainian, and the error box's "OK".
It also drives the program through the bus, as a screen reader user does.
Usage: atspi_test.py PROGRAM (inside atspi_session.sh, under Xvfb)."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi, GLib

from failures import check, fail, report

def wait_for(find, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise SystemExit("timed out waiting for the program on the accessibility bus")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "motorchar":
            return app
    return None


def window(app, caption):
    for child in app:
        if child is not None and child.name == caption:
            return child
    return None


def descendant(root, name_prefix):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.name.startswith(name_prefix))


def dump(node, depth=0):
    """What a screen reader's review reads: role, name, description."""
    line = f"{'  ' * depth}{node.getRoleName()}: {node.name}"
    if node.description:
        line += f" — {node.description}"
    print(line)
    for child in node:
        if child is not None:
            dump(child, depth + 1)


def press(button):
    action = button.queryAction()
    action.doAction(0)


def press_opening_modal(button):
    """Presses a control whose command runs a modal dialog: the program
    answers only once the dialog closes, so the reply is not waited for."""
    Atspi.set_timeout(1000, -1)
    try:
        button.queryAction().doAction(0)
    except GLib.GError:
        pass
    finally:
        Atspi.set_timeout(25000, -1)
    time.sleep(1)


def top_level(app, role, name=None):
    for child in app:
        if child is not None and child.getRoleName() == role and (name is None or child.name == name):
            return child
    return None


def is_paper_sizes(node):
    """The list of paper sizes: their names (A4, Letter, Legal...) are the
    names printers and paper makers give them."""
    return node.getRoleName() == "list" and any(child is not None and child.name == "A4" for child in node)


def texts(node):
    """Every name and description under a node, as a screen reader may speak them."""
    found = [text for text in (node.name, node.description) if text]
    for child in node:
        if child is not None and not is_paper_sizes(child):
            found += texts(child)
    return found


# Latin words that belong to the program's own texts, file names and unit symbols.
ALLOWED_LATIN = {"PDF", "CSV", "PNG", "pdf", "odt", "csv", "png", "OK", "old", "pt", "in", "DD", "CC"}


def english_in(dialog, allowed=()):
    words = set()
    for text in texts(dialog):
        words.update(re.findall(r"[A-Za-z]{2,}", text))
    return sorted(words - ALLOWED_LATIN - set(allowed))


def qt_dialogs_speak_ukrainian(app, main_window, home):
    """Saving over an existing file, then printing: every text Ukrainian.
    The print preview stays open: this comes last."""
    home_words = set(re.findall(r"[A-Za-z]{2,}", home))
    press_opening_modal(descendant(main_window, "Зберігти як ..."))
    save = wait_for(lambda: top_level(app, "dialog", "Зберігти як"))
    names = texts(save)
    for expected in ("Ім'я файлу:", "Тип файлів:", "Зберегти", "Скасувати", "Звіт PDF (*.pdf)"):
        check(f"save dialog has {expected!r}", expected in names, True)
    check("English in the save dialog", english_in(save, home_words), [])

    name_field = pyatspi.findDescendant(save, lambda a: a is not None and a.getRoleName() == "text")
    name_field.queryEditableText().setTextContents("old.pdf")
    time.sleep(0.3)
    press_opening_modal(descendant(save, "Зберегти"))
    question = wait_for(lambda: top_level(app, "alert"))
    check("overwrite question", [t for t in texts(question) if "old.pdf" in t], ["old.pdf вже існує.\nБажаєте перезаписати його?"])
    check("overwrite answers", [b.name for b in pyatspi.findAllDescendants(question, lambda a: a.getRoleName() == "push button")],
          ["Так", "Ні"])
    check("English in the overwrite question", english_in(question), [])
    press_opening_modal(descendant(question, "Ні"))
    press_opening_modal(descendant(save, "Скасувати"))

    press_opening_modal(descendant(main_window, "Друкувати"))
    preview = wait_for(lambda: top_level(app, "dialog", "Друкувати"))
    check("English in the print preview", english_in(preview), [])
    press_opening_modal(pyatspi.findDescendant(preview, lambda a: a is not None and a.getRoleName() == "push button"
                                               and a.name == "Друк"))
    printing = wait_for(lambda: top_level(app, "dialog", "Друк"))
    names = texts(printing)
    for expected in ("Друкувати в файл (PDF)", "Опції >>", "Скасувати"):
        check(f"print dialog has {expected!r}", expected in names, True)
    check("English in the print dialog", english_in(printing), [])
    press_opening_modal(descendant(printing, "Скасувати"))
    press_opening_modal(pyatspi.findDescendant(preview, lambda a: a is not None and a.getRoleName() == "push button"
                                               and a.name == "Параметри сторінки"))
    page_setup = wait_for(lambda: top_level(app, "dialog", "Параметри сторінки"))
    check("English in the page setup", english_in(page_setup), [])
    press_opening_modal(descendant(page_setup, "Скасувати"))


def error_box_says_ok(app, main_window):
    """A calculation error: the error box, an alert, keeps its own "OK".
    The table calculated before stays the one to save."""
    torque = descendant(main_window, "Момент максимальний М max., Н м")
    torque.queryEditableText().setTextContents("1")
    time.sleep(0.3)
    press_opening_modal(descendant(main_window, "Ввести параметри двигуна"))
    box = wait_for(lambda: top_level(app, "alert"))
    check("error box buttons", [b.name for b in pyatspi.findAllDescendants(box, lambda a: a.getRoleName() == "push button")],
          ["OK"])
    press_opening_modal(descendant(box, "OK"))


def main():
    pyatspi.Registry.getDesktop(0)  # the registry is up before the program looks for it
    home = tempfile.mkdtemp(prefix="motorchar-home-")
    open(os.path.join(home, "old.pdf"), "w").close()  # a file to be asked about
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LANG="uk_UA.UTF-8", HOME=home)
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for(application)
        main_window = wait_for(lambda: window(app, "Розрахунок механічної характеристики асинхронного двигуна"))
        check("main window role", main_window.getRoleName(), "frame")

        fields = {
            "Номінальна потужність двигуна Рн, кВт": "15",
            "Номінальна частота обертання n ном., об/хв": "1460",
            "Синхронна частота обертання n синхр., об/хв": "1500",
            "Момент максимальний М max., Н м": "220",
        }
        for name, value in fields.items():
            field = descendant(main_window, name)
            if field is None:
                fail(f"no field named {name!r}")
                continue
            check(f"{name} role", field.getRoleName(), "text")
            field.queryEditableText().setTextContents(value)
        time.sleep(0.5)

        press(descendant(main_window, "Ввести параметри двигуна"))
        time.sleep(1.8)
        # The parameters: read-only texts, the value their text, the unit their description.
        slip = descendant(main_window, "Ковзання критичне S кр.")
        check("critical slip", (slip.getRoleName(), slip.queryText().getText(0, -1)), ("text", "0,1133"))
        check("critical slip is read-only", slip.getState().contains(pyatspi.STATE_READ_ONLY), True)
        speed = descendant(main_window, "Кутова синхронна частота W синхр., 1/с")
        check("synchronous speed", (speed.queryText().getText(0, -1), speed.description), ("157,1", "1/с"))

        press(descendant(main_window, "Показати таблицю"))
        table = wait_for(lambda: window(app, "Таблиця розрахованих параметрів механічної характеристики асинхронного двигуна"))
        check("table window role", table.getRoleName(), "frame")
        press(descendant(table, "Розрахувати параметри механічної характеристики"))
        time.sleep(2.6)
        check("first cell", descendant(table, "W при S = 0,05") and descendant(table, "W при S = 0,05").name,
              "W при S = 0,05: 149,24 1/с")
        check("last cell", descendant(table, "M при S = 1,00").name, "M при S = 1,00: 49,22 Н м")
        check("row header", descendant(table, "M: ").name, "M: Момент (Нм)")

        # Closed and shown again, the window says it shows: a screen reader
        # announces and reviews only windows that do.
        press(descendant(table, "Закрити"))
        time.sleep(0.8)
        hidden = window(app, "Таблиця розрахованих параметрів механічної характеристики асинхронного двигуна")
        check("closed table window showing", hidden is not None and hidden.getState().contains(pyatspi.STATE_SHOWING),
              False)
        press(descendant(main_window, "Показати таблицю"))
        table = wait_for(lambda: window(app, "Таблиця розрахованих параметрів механічної характеристики асинхронного двигуна"))
        time.sleep(0.8)
        for state, name in ((pyatspi.STATE_SHOWING, "showing"), (pyatspi.STATE_VISIBLE, "visible")):
            check(f"table window shown again is {name}", table.getState().contains(state), True)
        check("table shown again keeps its cells", descendant(table, "M при S = 1,00").name, "M при S = 1,00: 49,22 Н м")

        print("--- main window ---")
        dump(main_window)
        print("--- table window ---")
        dump(table)

        error_box_says_ok(app, main_window)
        qt_dialogs_speak_ukrainian(app, main_window, home)
    finally:
        program.terminate()
        program.wait(10)
        shutil.rmtree(home, ignore_errors=True)

    return report()


if __name__ == "__main__":
    sys.exit(main())
