#!/usr/bin/python3
"""The teacher's tools of the browser edition ("Файл" > "Варіанти для групи
...") in headless Chromium, against the desktop program's `batch`, `quiz`
and `variants` on the same files.

usage: teacher_page_test.py MOTORCHAR_HTML MOTORCHAR_PROGRAM
"""

import csv
import io
import pathlib
import subprocess
import sys
import tempfile
import unittest
import zipfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select

from page_test import PROGRAM, PageInBrowser, desktop

LIST_NAME = "група_КН-21.csv"
# A header, and a row of empty fields as a spreadsheet leaves it.
HEADER_ONLY = b"\xef\xbb\xbfP;n_nom;n_sync;M_max\r\n;;;\r\n"


def on_list(command, list_path, output, *options):
    """`motorchar batch` or `quiz` on the list with "," as the page in
    Ukrainian reads and writes numbers, run beside the list so that it names
    it as the page does; its messages and its exit status."""
    run = subprocess.run([str(PROGRAM), command, list_path.name, "-o", str(output), "--separator", ",", *options],
                         cwd=list_path.parent, capture_output=True, text=True)
    return run.stderr.splitlines(), run.returncode


def batch(list_path, folder, *options):
    return on_list("batch", list_path, folder, *options)


def pdf_words(path):
    """Every word of the PDF's texts, in order of reading within each page."""
    return subprocess.run(["pdftotext", str(path), "-"], check=True, capture_output=True, text=True).stdout.split()


def class_list():
    """A list as a spreadsheet on a Ukrainian Windows saves it: windows-1251,
    ";" between fields, CRLF; the motors are the program's own variants,
    one row has a zero power, which cannot be calculated, and the last
    student's cell has a tab, lines, a control character and a name wider
    than the report."""
    variants = list(csv.reader(io.StringIO(desktop("variants", "--count", "4", "--seed", "5", "--separator", ",")
                                           .decode("utf-8-sig")), delimiter=";"))
    header = variants[0]
    rows = [dict(zip(header, row)) for row in variants[1:]]
    students = ["Петренко Іван", "Ґудзь Олеся", "=HYPERLINK(\"x\";\"клік\")",
                f" Табенко\tТарас\r\nОлегович\x01 {'Ш' * 120} "]
    lines = ["Варіант;Студент;P;n_nom;n_sync;M_max"]
    for row, student in zip(rows, students):
        lines.append(f'{row["variant"]};"{student.replace(chr(34), chr(34) * 2)}";{row["P"]};{row["n_nom"]};'
                     f'{row["n_sync"]};{row["M_max"]}')
    lines.insert(3, "4;Шевченко Тарас;0;1460;1500;220")
    return ("\r\n".join(lines) + "\r\n").encode("cp1251")


class TeacherWindow(PageInBrowser):
    def open_teacher_window(self):
        self.by_id("N1").click()
        self.by_id("N14").click()
        self.wait_for(lambda: self.by_id("Teacher").is_displayed(), "the window")

    def test_window_is_a_named_dialog_the_keyboard_reaches_and_escape_closes(self):
        self.open_teacher_window()
        frame = self.by_id("Teacher")
        self.assertEqual(frame.get_attribute("role"), "dialog")
        self.assertEqual(frame.accessible_name, "Варіанти для групи")
        self.assertEqual(self.driver.switch_to.active_element.accessible_name, "Список групи")
        names = {self.by_id(name).accessible_name for name in
                 ("Teacher-Reports", "Teacher-Count", "Teacher-Seed", "Teacher-Variants", "Teacher-Progress")}
        self.assertEqual(names, {"Створити звіти", "Кількість варіантів", "Початкове число",
                                 "Створити варіанти", "Хід роботи"})
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertFalse(frame.is_displayed())

    def test_reports_of_a_windows_1251_list_are_the_command_lines(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            list_path = folder / LIST_NAME
            list_path.write_bytes(class_list())
            messages, status = batch(list_path, folder / "desktop")
            self.assertEqual(status, 1, "one row is not calculated")

            self.open_teacher_window()
            self.by_id("Teacher-List").send_keys(str(list_path))
            self.by_id("Teacher-Reports").click()
            archive = folder / "page.zip"
            archive.write_bytes(self.downloaded("група_КН-21_звіти.zip"))
            self.wait_for(lambda: self.by_id("Teacher-Variants").is_enabled(), "the work to end")

            # The window says what the command line says: how the list was
            # read, each row not calculated, and how many.
            said = self.text("Teacher-Status").splitlines()
            self.assertEqual(said[:2], [m.removeprefix("motorchar: ") for m in (messages[0], messages[-1])])
            self.assertIn("windows-1251", said[0])
            self.assertEqual(self.texts("#Teacher-Failures li"), [m for m in messages if m.startswith("рядок ")])
            self.assertEqual(self.texts("#Teacher-Failures li"),
                             ["рядок 4: усі чотири значення мають бути ненульовими, "
                              "інакше «Ввести параметри двигуна» недоступна"])
            self.assertEqual(self.driver.execute_script(
                "const p = document.getElementById('Teacher-Progress'); return [p.value, p.max]"), [5, 5])

            # The same files under the same names; the key to the byte, and
            # every report's words, each where the command line's report has it.
            with zipfile.ZipFile(archive) as packed:
                packed.extractall(folder / "page")
            desktop_files = sorted(p.name for p in (folder / "desktop").iterdir())
            self.assertEqual(sorted(p.name for p in (folder / "page").iterdir()), desktop_files)
            self.assertIn("варіант_1_Петренко_Іван.pdf", desktop_files)
            self.assertEqual(len(desktop_files), 4 + 2)
            long_name = next(name for name in desktop_files if "Табенко" in name)
            self.assertTrue(long_name.startswith("варіант_4_Табенко_Тарас_Олегович_ШШШ"), long_name)
            self.assertLessEqual(len(long_name), 100)
            self.assertEqual((folder / "page" / "key.csv").read_bytes(), (folder / "desktop" / "key.csv").read_bytes())
            for name in desktop_files:
                if name.endswith(".pdf"):
                    with self.subTest(report=name):
                        self.assertEqual(sorted(pdf_words(folder / "page" / name)),
                                         sorted(pdf_words(folder / "desktop" / name)))
                        self.assert_same_places(folder / "page" / name, folder / "desktop" / name)

    def test_each_students_document_is_the_command_lines(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            list_path = folder / LIST_NAME
            list_path.write_bytes(class_list())
            batch(list_path, folder / "desktop", "--documents")

            self.open_teacher_window()
            self.by_id("Teacher-Documents").click()
            self.by_id("Teacher-List").send_keys(str(list_path))
            self.by_id("Teacher-Reports").click()
            archive = folder / "page.zip"
            archive.write_bytes(self.downloaded("група_КН-21_звіти.zip"))
            self.wait_for(lambda: self.by_id("Teacher-Variants").is_enabled(), "the work to end")
            # The window and the downloads as the other cases expect them.
            self.by_id("Teacher-Documents").click()
            (pathlib.Path(self.downloads.name) / "група_КН-21_звіти.zip").unlink()

            with zipfile.ZipFile(archive) as packed:
                packed.extractall(folder / "page")
            documents = sorted(p.name for p in (folder / "desktop").iterdir() if p.suffix == ".odt")
            self.assertEqual(sorted(p.name for p in (folder / "page").iterdir() if p.suffix == ".odt"), documents)
            self.assertIn("варіант_1_Петренко_Іван.odt", documents)
            for name in documents:
                with self.subTest(document=name), zipfile.ZipFile(folder / "page" / name) as page, \
                        zipfile.ZipFile(folder / "desktop" / name) as desktop_document:
                    self.assertEqual(page.namelist(), desktop_document.namelist())
                    for part in ("content.xml", "styles.xml", "meta.xml", "META-INF/manifest.xml"):
                        self.assertEqual(page.read(part), desktop_document.read(part), part)
                    self.assertEqual(page.read("Pictures/chart.png")[16:24],  # width and height
                                     desktop_document.read("Pictures/chart.png")[16:24])

    def test_twelve_variants_are_the_command_lines_and_make_a_class(self):
        self.open_teacher_window()
        self.type_into("Teacher-Count", "12")
        self.by_id("Teacher-Variants").click()
        made = self.downloaded("варіанти_12.csv")
        self.assertEqual(made, desktop("variants", "--count", "12", "--separator", ","), "the seed 1 when none is given")
        with tempfile.TemporaryDirectory() as folder:
            list_path = pathlib.Path(folder) / "варіанти_12.csv"
            list_path.write_bytes(made)
            messages, status = batch(list_path, pathlib.Path(folder) / "reports")
            self.assertEqual((messages, status), ([], 0))
            self.assertEqual(len(list((pathlib.Path(folder) / "reports").glob("варіант_*.pdf"))), 12)

        self.type_into("Teacher-Seed", "7")
        self.by_id("Teacher-Variants").click()
        self.assertEqual(self.downloaded("варіанти_12_7.csv"),
                         desktop("variants", "--count", "12", "--seed", "7", "--separator", ","))

    def make_quiz(self, list_path, kind, tolerance, slips):
        """The page's quiz of the list: the file's bytes, and what the window lists as not calculated."""
        self.by_id("Teacher-List").send_keys(str(list_path))
        Select(self.by_id("Teacher-QuizKind")).select_by_value(kind)
        self.type_into("Teacher-Tolerance", tolerance)
        self.type_into("Teacher-Slips", slips)
        self.by_id("Teacher-Quiz").click()
        name = f"{list_path.stem}_тест.{kind.split()[1]}"
        made = self.downloaded(name)
        self.wait_for(lambda: self.by_id("Teacher-Variants").is_enabled(), "the work to end")
        (pathlib.Path(self.downloads.name) / name).unlink()
        return made, self.texts("#Teacher-Failures li")

    def test_quizzes_of_a_windows_1251_list_are_the_command_lines(self):
        self.open_teacher_window()
        self.assertEqual([self.by_id(name).get_attribute("value") for name in ("Teacher-Tolerance", "Teacher-Slips")],
                         ["0,08", "0,10;0,30;0,60;1,00"], "the command line's defaults")
        with tempfile.TemporaryDirectory() as folder:
            list_path = pathlib.Path(folder) / LIST_NAME
            list_path.write_bytes(class_list())
            for kind, options, tolerance, slips in (
                    ("randomised xml", [], "0,08", "0,10;0,30;0,60;1,00"),
                    ("students xml", ["--students"], "0,5", "0,05;1"),
                    ("students gift", [], "0,08", "1;0,1")):
                with self.subTest(kind=kind):
                    desktop_file = pathlib.Path(folder) / f"desktop.{kind.split()[1]}"
                    messages, status = on_list("quiz", list_path, desktop_file, *options,
                                               "--tolerance", tolerance, "--slips", slips)
                    self.assertEqual(status, 1, "one row is not calculated")
                    made, failures = self.make_quiz(list_path, kind, tolerance, slips)
                    self.assertEqual(made, desktop_file.read_bytes())
                    self.assertEqual(failures, [m for m in messages if m.startswith("рядок ")])
                    self.assertEqual(len(failures), 1)
                    said = self.text("Teacher-Status").splitlines()
                    self.assertEqual(said[:2], [m.removeprefix("motorchar: ") for m in (messages[0], messages[-1])])

    def test_a_quiz_the_command_line_refuses_is_refused_in_the_same_words(self):
        many = desktop("variants", "--count", "101", "--separator", ",")
        with tempfile.TemporaryDirectory() as folder:
            for list_bytes, kind, tolerance, slips, why in (
                    (many, "randomised xml", "0,08", "0,1", "в наборі даних Moodle"),
                    (HEADER_ONLY, "students gift", "0,08", "0,1", "немає жодного варіанта"),
                    (class_list(), "students xml", "100", "0,1", "допуск"),
                    (class_list(), "randomised xml", "0,08", "0,12", "ковзання")):
                with self.subTest(why=why):
                    self.setUp()  # the page afresh, its error box closed
                    list_path = pathlib.Path(folder) / LIST_NAME
                    list_path.write_bytes(list_bytes)
                    output = pathlib.Path(folder) / f"desktop.{kind.split()[1]}"
                    options = ["--students"] if kind.startswith("students") else []
                    messages, status = on_list("quiz", list_path, output, *options, "--tolerance", tolerance,
                                               "--slips", slips)
                    self.assertNotEqual(status, 0)
                    self.assertFalse(output.exists())
                    self.open_teacher_window()
                    self.by_id("Teacher-List").send_keys(str(list_path))
                    Select(self.by_id("Teacher-QuizKind")).select_by_value(kind)
                    self.type_into("Teacher-Tolerance", tolerance)
                    self.type_into("Teacher-Slips", slips)
                    self.by_id("Teacher-Quiz").click()
                    self.assertEqual(self.error_box_text(), messages[-1].removeprefix("motorchar: "))
                    self.assertIn(why, self.error_box_text())

    def error_box_text(self):
        self.wait_for(lambda: self.driver.execute_script("return document.getElementById('error-text') !== null"),
                      "the error box")
        return self.text("error-text")

    def test_a_list_dropped_onto_the_window_without_variants_is_refused_as_by_the_command_line(self):
        with tempfile.TemporaryDirectory() as folder:
            list_path = pathlib.Path(folder) / LIST_NAME
            list_path.write_bytes(HEADER_ONLY)
            messages, status = batch(list_path, pathlib.Path(folder) / "reports")
        self.assertEqual(status, 1)
        self.open_teacher_window()
        self.driver.execute_script("""
            const dropped = new DataTransfer();
            dropped.items.add(new File([new Uint8Array(arguments[0])], arguments[1]));
            document.getElementById("Teacher").dispatchEvent(
                new DragEvent("drop", {dataTransfer: dropped, bubbles: true, cancelable: true}));""",
            list(HEADER_ONLY), LIST_NAME)
        self.by_id("Teacher-Reports").click()
        self.assertEqual(self.error_box_text(), messages[-1].removeprefix("motorchar: "))
        self.assertIn("немає жодного варіанта", self.error_box_text())

    def test_a_count_out_of_range_is_refused_in_the_error_box(self):
        self.open_teacher_window()
        self.type_into("Teacher-Count", "0")
        self.by_id("Teacher-Variants").click()
        self.assertEqual(self.error_box_text(), "Кількість варіантів — ціле число від 1 до 10000.")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
