"""The running program read through the accessibility bus, as a screen
reader reads it (pyatspi): every window a frame or dialog with its caption,
every field named by its row, the table cells by quantity, slip and value.
It also drives the program through the bus, as a screen reader user does.
Usage: atspi_test.py PROGRAM (inside atspi_session.sh, under Xvfb)."""

import os
import subprocess
import sys
import time

import pyatspi

FAILURES = []


def check(what, actual, expected):
    if actual != expected:
        FAILURES.append(f"{what}: {actual!r}, expected {expected!r}")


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


def main():
    pyatspi.Registry.getDesktop(0)  # the registry is up before the program looks for it
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LC_NUMERIC="uk_UA.UTF-8")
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
                FAILURES.append(f"no field named {name!r}")
                continue
            check(f"{name} role", field.getRoleName(), "text")
            field.queryEditableText().setTextContents(value)
        time.sleep(0.5)

        press(descendant(main_window, "Ввести параметри двигуна"))
        time.sleep(1.8)
        slip = descendant(main_window, "Ковзання критичне S кр.")
        check("critical slip", (slip.getRoleName(), slip.description), ("label", "0,1133"))
        speed = descendant(main_window, "Кутова синхронна частота W синхр., 1/с")
        check("synchronous speed", speed.description, "157,1 1/с")

        press(descendant(main_window, "Показати таблицю"))
        table = wait_for(lambda: window(app, "Таблиця розрахованих параметрів механічної характеристики асинхронного двигуна"))
        check("table window role", table.getRoleName(), "frame")
        press(descendant(table, "Розрахувати параметри механічної характеристики"))
        time.sleep(2.6)
        check("first cell", descendant(table, "W при S = 0,05") and descendant(table, "W при S = 0,05").name,
              "W при S = 0,05: 149,24 1/с")
        check("last cell", descendant(table, "M при S = 1,00").name, "M при S = 1,00: 49,22 Н м")
        check("row header", descendant(table, "M: ").name, "M: Момент (Нм)")

        print("--- main window ---")
        dump(main_window)
        print("--- table window ---")
        dump(table)
    finally:
        program.terminate()
        program.wait(10)

    for failure in FAILURES:
        print("FAIL:", failure)
    print(f"{0 if FAILURES else 1} passed, {1 if FAILURES else 0} failed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
