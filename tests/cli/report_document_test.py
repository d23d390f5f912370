#!/usr/bin/python3
"""The report as a document to edit (.odt), read back as its readers read it.

The package: "mimetype" first, stored, with no extra field; every other file
in the manifest and every manifest entry in the package. The parts valid
against the OpenDocument 1.3 schemas (jing). LibreOffice Writer's text of it
holds every rating, parameter, table text, line of the worked solution and
the heading for the conclusions; odfpy finds the table's two blocks of ten
slips and the chart's picture.

Usage: report_document_test.py MOTORCHAR SCHEMA_DIR
"""
import csv
import html
import json
import re
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import unittest
import zipfile

import docx
from odf import draw, opendocument, table, teletype, text

MOTORCHAR, SCHEMAS = sys.argv[1], sys.argv[2]
if not os.path.isfile(os.path.join(SCHEMAS, "OpenDocument-v1.3-schema.rng")):
    print(f"the OpenDocument schemas are not in {SCHEMAS}: configure with -DODF_SCHEMA_DIR=...")
    sys.exit(77)
TABLE_CAPTION = "Таблиця 1 – Розраховані параметри механічної характеристики асинхронного двигуна"
FIGURE_CAPTION = "Рисунок 1 – Механічна характеристика асинхронного двигуна"
MOTORS = [
    (["15", "1460", "1500", "220"], ","),
    (["0.37", "2730", "3000", "-3"], "."),
]


def motorchar(*args):
    return subprocess.run([MOTORCHAR, *args], check=True, capture_output=True, text=True).stdout


class ReportDocument(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.addCleanup(self.work.cleanup)

    def document(self, ratings, separator, name="звіт.odt"):
        path = os.path.join(self.work.name, name)
        motorchar("report", *ratings, "--separator", separator, "-o", path)
        return path

    def test_package_is_well_formed_and_valid_against_the_schema(self):
        for ratings, separator in MOTORS:
            with self.subTest(ratings=ratings):
                path = self.document(ratings, separator)
                with zipfile.ZipFile(path) as package:
                    first = package.infolist()[0]
                    self.assertEqual(first.filename, "mimetype")
                    self.assertEqual(first.compress_type, zipfile.ZIP_STORED)
                    self.assertEqual(first.extra, b"")
                    self.assertEqual(package.read("mimetype"), b"application/vnd.oasis.opendocument.text")
                    manifest = package.read("META-INF/manifest.xml").decode()
                    listed = {entry for entry in package.namelist() if entry not in ("mimetype", "META-INF/manifest.xml")}
                    for entry in listed:
                        self.assertIn(f'manifest:full-path="{entry}"', manifest)
                    self.assertEqual(manifest.count("<manifest:file-entry"), len(listed) + 1)  # and "/"
                self.assertValidAgainstTheSchemas(path)

    def assertValidAgainstTheSchemas(self, path):
        unpacked = os.path.join(self.work.name, "unpacked")
        with zipfile.ZipFile(path) as package:
            package.extractall(unpacked)
        schema = os.path.join(SCHEMAS, "OpenDocument-v1.3-schema.rng")
        manifest_schema = os.path.join(SCHEMAS, "OpenDocument-v1.3-manifest-schema.rng")
        for checked, parts in ((schema, ["content.xml", "styles.xml", "meta.xml"]),
                               (manifest_schema, ["META-INF/manifest.xml"])):
            result = subprocess.run(["jing", "-i", checked, *[os.path.join(unpacked, p) for p in parts]],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout)

    def test_the_labs_study_follows_the_figure_valid_and_read_by_writer(self):
        bench = os.path.join(self.work.name, "стенд.csv")
        with open(bench, "w", encoding="utf-8") as points:
            points.write("n;M\n1440;120\n1200;190\n")
        path = os.path.join(self.work.name, "дослідження.odt")
        study = ["--voltage", "0,8", "--rotor", "2", "--range=-1;2", "--points", bench]
        motorchar("report", *MOTORS[0][0], "--separator", ",", "--axes", "n", "-o", path, *study)
        self.assertValidAgainstTheSchemas(path)
        self.writer("--convert-to", "txt:Text", path)
        with open(path[:-4] + ".txt", encoding="utf-8-sig") as converted:
            writer_text = converted.read()
        relations = motorchar("solution", *MOTORS[0][0], "--separator", ",", "--voltage", "0,8", "--rotor", "2")
        conclusion = json.loads(motorchar("table", *MOTORS[0][0], "--separator", ",", "--format", "json",
                                          *study))["points"]["conclusion"]
        for line in relations.splitlines()[-8:] + [conclusion, "Рисунок 2 – Механічні характеристики асинхронного "
                                                   "двигуна n = f(M)", "Продовження таблиці 4"]:
            self.assertIn(line, writer_text)
        document = opendocument.load(path)
        paragraphs = [teletype.extractText(p) for p in document.text.getElementsByType(text.P)]
        captions = [p for p in paragraphs if p.startswith(("Таблиця", "Рисунок"))]
        self.assertEqual(captions, [TABLE_CAPTION, FIGURE_CAPTION,
                                    "Таблиця 2 – Природна механічна характеристика від S = -1,00 до 2,00",
                                    "Таблиця 3 – Штучна механічна характеристика: U/Uн = 0,8",
                                    "Таблиця 4 – Штучна механічна характеристика: (R2 + Rд)/R2 = 2",
                                    "Рисунок 2 – Механічні характеристики асинхронного двигуна n = f(M)",
                                    "Таблиця 5 – Виміряні точки і розрахунок за формулою Клосса (M, Н м)"])
        images = document.text.getElementsByType(draw.Image)
        self.assertEqual([image.getAttribute("href") for image in images], ["Pictures/chart.png", "Pictures/study.png"])

    def test_writer_and_odfpy_read_every_text(self):
        for ratings, separator in MOTORS:
            with self.subTest(ratings=ratings):
                path = self.document(ratings, separator)
                shown = json.loads(motorchar("table", *ratings, "--separator", separator, "--format", "json"))
                solution = motorchar("solution", *ratings, "--separator", separator).splitlines()

                subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{self.work.name}/profile",
                                "--convert-to", "txt:Text", "--outdir", self.work.name, path],
                               check=True, capture_output=True, timeout=180)
                with open(path[:-4] + ".txt", encoding="utf-8-sig") as converted:
                    writer_text = converted.read()
                for line in solution + ["Висновки", "Лабораторна робота №", "Виконав: студент(ка) групи", "Перевірив:"]:
                    self.assertIn(line, writer_text)
                for rating in ratings:
                    self.assertIn(rating, writer_text)

                document = opendocument.load(path)
                blocks = document.text.getElementsByType(table.Table)
                self.assertEqual(len(blocks), 2)
                cells = [[teletype.extractText(cell) for cell in row.getElementsByType(table.TableCell)]
                         for block in blocks for row in block.getElementsByType(table.TableRow)]
                self.assertEqual([len(row) for row in cells], [11] * 8)
                table_texts = [row[1:] for row in cells]
                for quantity, row in (("W", 1), ("n", 2), ("M", 3)):
                    found = table_texts[row] + table_texts[row + 4]
                    self.assertEqual(found, [column[quantity] for column in shown["table"]])
                for value in shown["parameters"].values():
                    self.assertIn(value, writer_text)
                paragraphs = [teletype.extractText(p) for p in document.text.getElementsByType(text.P)]
                for line in solution:
                    self.assertIn(line, paragraphs)
                images = document.text.getElementsByType(draw.Image)
                self.assertEqual(len(images), 1)
                self.assertIn(images[0].getAttribute("href"), document.Pictures)

    def test_title_page_from_the_command_line(self):
        given = {"institution": "Національний технічний університет", "department": "Кафедра електромеханіки",
                 "discipline": "Електричні машини", "lab": "3", "topic": "Механічна характеристика",
                 "student": "Петренко\tІван", "group": "ЕМ-21", "teacher": "Коваль О. М.", "city": "Київ",
                 "year": "2026"}
        options = [argument for option, value in given.items() for argument in (f"--{option}", value)]
        path = os.path.join(self.work.name, "титул.odt")
        motorchar("report", *MOTORS[0][0], "--separator", ",", "-o", path, *options)
        pdf = os.path.join(self.work.name, "титул.pdf")
        motorchar("report", *MOTORS[0][0], "--separator", ",", "-o", pdf, *options)
        self.writer("--convert-to", "txt:Text", path)
        with open(path[:-4] + ".txt", encoding="utf-8-sig") as converted:
            lines = converted.read().splitlines()
        fields = ("Національний технічний університет", "Кафедра електромеханіки", "Лабораторна робота № 3",
                  "з дисципліни «Електричні машини»", "на тему: «Механічна характеристика»",
                  "Виконав: студент(ка) групи ЕМ-21", "Петренко Іван", "Перевірив: Коваль О. М.", "Київ – 2026")
        for line in fields:
            self.assertIn(line, lines)
        self.assertLess(lines.index("Київ – 2026"), lines.index("Механічна характеристика асинхронного двигуна"))
        # The PDF's first page is the same title page, alone.
        self.assertEqual(pdf_title_page(pdf), list(fields))

        blank = self.document(*MOTORS[0], name="порожній.odt")
        self.assertEqual(title_page_student(blank), "_" * 30)
        self.writer("--convert-to", "txt:Text", blank)
        with open(blank[:-4] + ".txt", encoding="utf-8-sig") as converted:
            lines = converted.read().splitlines()
        blank_pdf = os.path.join(self.work.name, "порожній.pdf")
        motorchar("report", *MOTORS[0][0], "--separator", ",", "-o", blank_pdf)
        for line in ("Лабораторна робота № ____", "Виконав: студент(ка) групи ____________",
                     "на тему: «Розрахунок механічної характеристики асинхронного двигуна»", "____________ – ____"):
            self.assertIn(line, lines)
            self.assertIn(line, pdf_title_page(blank_pdf))

    def writer(self, *args):
        subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{self.work.name}/profile", *args,
                        "--outdir", self.work.name], check=True, capture_output=True, timeout=180)

    def test_captions_number_the_table_and_the_figure_in_a_reports_order(self):
        path = self.document(*MOTORS[0])
        paragraphs = [teletype.extractText(p) for p in opendocument.load(path).text.getElementsByType(text.P)]
        self.assertEqual([p for p in paragraphs if p.startswith(("Таблиця", "Продовження", "Рисунок"))],
                         [TABLE_CAPTION, "Продовження таблиці 1", FIGURE_CAPTION])
        with zipfile.ZipFile(path) as package:
            content = package.read("content.xml").decode()
        order = [content.index(marker) for marker in
                 ("Хід розрахунку", TABLE_CAPTION, "<table:table ", "Продовження таблиці 1", "<draw:image",
                  FIGURE_CAPTION, "Висновки")]
        self.assertEqual(order, sorted(order))

    def test_word_conversion_keeps_the_table_blocks_apart(self):
        # Word joins tables that touch into one; Writer's conversion must keep
        # a paragraph between the two blocks.
        path = self.document(*MOTORS[0])
        self.writer("--convert-to", "docx", path)
        converted = path[:-4] + ".docx"
        self.assertEqual(len(docx.Document(converted).tables), 2)
        with zipfile.ZipFile(converted) as package:
            body = package.read("word/document.xml").decode()
        between = body[body.index("</w:tbl>"):body.index("<w:tbl>", body.index("</w:tbl>"))]
        self.assertIn("<w:p", between)
        self.assertIn("Продовження таблиці 1", between)

    def test_figure_is_sharp_in_print(self):
        path = self.document(*MOTORS[0])
        with zipfile.ZipFile(path) as package:
            picture = package.read("Pictures/chart.png")
            content = package.read("content.xml").decode()
        width_pixels = int.from_bytes(picture[16:20], "big")
        width_cm = float(re.search(r'<draw:frame[^>]* svg:width="([0-9.]+)cm"', content).group(1))
        self.assertGreaterEqual(width_pixels / (width_cm / 2.54), 300)

    def test_a_students_own_margins_keep_tables_and_figure_inside(self):
        # The same document with wider margins than it comes with, as a
        # department may ask: Writer lays the tables and the picture out
        # within them.
        path = self.document(*MOTORS[0])
        widened = os.path.join(self.work.name, "margins.odt")
        with zipfile.ZipFile(path) as source, zipfile.ZipFile(widened, "w") as target:
            for entry in source.infolist():
                data = source.read(entry)
                if entry.filename == "styles.xml":
                    data = re.sub(rb'fo:margin-left="[^"]*"', b'fo:margin-left="3.5cm"', data)
                    data = re.sub(rb'fo:margin-right="[^"]*"', b'fo:margin-right="2cm"', data)
                target.writestr(entry, data)
        self.writer("--convert-to", "pdf", widened)
        pdf = widened[:-4] + ".pdf"
        point_per_cm = 72 / 2.54
        page_width = 21 * point_per_cm
        left, right = 3.5 * point_per_cm, page_width - 2 * point_per_cm
        bbox = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True, text=True).stdout
        words = [(float(x0), float(x1), word) for x0, x1, word in
                 re.findall(r'<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>', bbox)]
        self.assertGreater(len(words), 100)
        for x0, x1, word in words:
            self.assertGreaterEqual(x0, left - 1, word)
            self.assertLessEqual(x1, right + 1, word)
        # Whatever is drawn (rules, the picture) stays inside the margins too.
        for page in range(1, int(re.search(r"Pages:\s+(\d+)", subprocess.run(
                ["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout).group(1)) + 1):
            width, height, pixels = grey_page(pdf, page, 36)
            scale = width / page_width
            for y in range(height):
                row = pixels[y * width:(y + 1) * width]
                inked = [x for x in range(width) if row[x] < 200]
                if inked:
                    self.assertGreaterEqual(inked[0], int(left * scale) - 2, f"page {page}, row {y}")
                    self.assertLessEqual(inked[-1], int(right * scale) + 2, f"page {page}, row {y}")

    def test_no_page_before_the_last_is_left_a_third_empty(self):
        # but the page before the figure, where the figure does not fit
        for ratings, separator in MOTORS:
            with self.subTest(ratings=ratings):
                path = self.document(ratings, separator)
                self.writer("--convert-to", "pdf", path)
                pdf = path[:-4] + ".pdf"
                pages = pdf_pages(pdf)
                self.assertGreater(len(pages), 1)
                text_top, text_bottom = 2 / 2.54 * 72, (29.7 - 2) / 2.54 * 72
                for number, (lowest, has_figure) in enumerate(pages[:-1], start=1):
                    # The figure is one block of some 11 cm: the page before it
                    # keeps what room it cannot fill.
                    if has_figure or pages[number][1]:
                        continue
                    self.assertGreater(lowest, text_top + (text_bottom - text_top) * 2 / 3, f"page {number}")


def pdf_title_page(path):
    """The lines of a PDF's first page, as pdftotext lays them out, trimmed."""
    laid_out = subprocess.run(["pdftotext", "-layout", "-f", "1", "-l", "1", path, "-"], check=True,
                              capture_output=True, text=True).stdout
    return [line.strip() for line in laid_out.splitlines() if line.strip()]


class ReportPdf(unittest.TestCase):
    def test_no_page_between_the_title_page_and_the_last_is_left_a_third_empty(self):
        # The chart is drawn smaller where that fills the page before it.
        with tempfile.TemporaryDirectory() as work:
            for ratings, separator in MOTORS:
                with self.subTest(ratings=ratings):
                    pdf = os.path.join(work, "звіт.pdf")
                    motorchar("report", *ratings, "--separator", separator, "-o", pdf, "--student", "Петренко І.")
                    pages = pdf_pages(pdf)
                    self.assertGreater(len(pages), 2)
                    text_top, text_bottom = 2 / 2.54 * 72, (29.7 - 2) / 2.54 * 72
                    for number, (lowest, _) in enumerate(pages[1:-1], start=2):
                        self.assertGreater(lowest, text_top + (text_bottom - text_top) * 2 / 3, f"page {number}")
                    self.assertTrue(pages[-1][1] or pages[-2][1], "the figure near the end")


def title_page_student(path):
    """The student's name on a document's title page: the line under "Виконав: …"."""
    paragraphs = [teletype.extractText(p) for p in opendocument.load(path).text.getElementsByType(text.P)]
    return paragraphs[1 + next(i for i, p in enumerate(paragraphs) if p.startswith("Виконав: "))]


def grey_page(pdf, page, dpi):
    """A page as 8-bit grey pixels: width, height and the bytes, row by row."""
    pgm = subprocess.run(["pdftoppm", "-gray", "-r", str(dpi), "-f", str(page), "-l", str(page), pdf],
                         check=True, capture_output=True).stdout
    fields = pgm.split(maxsplit=4)
    return int(fields[1]), int(fields[2]), fields[4]


def pdf_pages(pdf):
    """Each page's lowest word and whether it holds the figure's caption."""
    bbox = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True, text=True).stdout
    pages = []
    for page in bbox.split("<page ")[1:]:
        bottoms = [float(y) for y in re.findall(r'yMax="([0-9.]+)"', page)]
        pages.append((max(bottoms, default=0), "Рисунок" in page))
    return pages


def pdf_words(path):
    """Each word of the PDF's pages with the right and lower edges of its box, and the pages' sizes, as
    pdftotext -bbox gives them."""
    boxes = subprocess.run(["pdftotext", "-bbox", path, "-"], check=True, capture_output=True, text=True).stdout
    pages = [(float(width), float(height)) for width, height in
             re.findall(r'<page width="([\d.]+)" height="([\d.]+)"', boxes)]
    words = [(html.unescape(word), float(x_max), float(y_max)) for x_max, y_max, word in
             re.findall(r'<word [^>]*xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', boxes)]
    return words, pages


def drawn_order_undone(text):
    """pdftotext gives right-to-left words in the order they are drawn."""
    letter = "[\u0590-\u08ff\ufb1d-\ufdff\ufe70-\ufeff]"
    return re.sub(f"{letter}+(?:\\s+{letter}+)*", lambda rtl: rtl.group()[::-1], text)


def unspaced(text):
    """The text's characters as compared: no spaces or line ends (a long name
    is wrapped), no format characters, and letters in their nominal forms
    (pdftotext gives Arabic in the forms drawn)."""
    return "".join(c for c in unicodedata.normalize("NFKC", text) if not c.isspace() and unicodedata.category(c) != "Cf")


class BatchNames(unittest.TestCase):
    """A class list's names as lists really have them, through every output of
    `batch --documents`: each read back as written, on the page, under a file
    name that LibreOffice and Windows open."""

    # (as in the list, as written)
    NAMES = [
        ('Олена "Зірка" Коваль', 'Олена "Зірка" Коваль'),
        ("<b>Петренко</b> & Co", "<b>Петренко</b> & Co"),
        ("]]> Іван <!-- x -->", "]]> Іван <!-- x -->"),
        ("Марія\x01 Бе\x7fрест\x85", "Марія Берест"),
        ("Табенко\tТарас", "Табенко Тарас"),
        ("Петренко\r\nІван\n", "Петренко Іван"),
        ("  Коваль\u2028Олена\u2029 ", "Коваль Олена"),
        ("Ш" * 260, "Ш" * 260),
        ("Довгоіменна " * 30, ("Довгоіменна " * 30).strip()),
        ("Дуже Довге Ім'я " * 60, ("Дуже Довге Ім'я " * 60).strip()),
        ("Ґудзь ☯ ქართველი", "Ґудзь ☯ ქართველი"),  # drawn from another font than the report's
        ("\u200fأحمد Шевченко", "\u200fأحمد Шевченко"),
        ("\x01\x02", ""),
    ]
    RIGHT_MARGIN, BOTTOM_MARGIN = 10 / 25.4 * 72, 20 / 25.4 * 72  # points

    def test_every_name_is_written_as_read_in_every_output(self):
        with tempfile.TemporaryDirectory() as work:
            rows = ["variant;student;P;n_nom;n_sync;M_max"]
            for number, (name, _) in enumerate(self.NAMES, start=1):
                rows.append(f'{number};"{name.replace(chr(34), chr(34) * 2)}";15;1460;1500;220')
            listing = os.path.join(work, "група.csv")
            with open(listing, "w", encoding="utf-8", newline="") as file:
                file.write("\r\n".join(rows) + "\r\n")
            out = os.path.join(work, "звіти")
            motorchar("batch", listing, "-o", out, "--documents", "--separator", ",")
            written = [name for _, name in self.NAMES]

            with open(os.path.join(out, "key.csv"), encoding="utf-8-sig", newline="") as key:
                self.assertEqual([row[1] for row in csv.reader(key, delimiter=";")][1:], written)

            reports = {}
            for file_name in os.listdir(out):
                self.assertLessEqual(len(file_name), 100, file_name)
                self.assertLessEqual(len(file_name.encode()), 200, file_name)
                number = re.match(r"варіант_(\d+)", file_name)
                if number:
                    reports.setdefault(int(number.group(1)), []).append(file_name)
            self.assertEqual(sorted(reports), list(range(1, len(self.NAMES) + 1)))

            # On the page, within its margins: the reports and the key.
            key_words, _ = pdf_words(os.path.join(out, "key.pdf"))
            for number, name in enumerate(written, start=1):
                pdf = os.path.join(out, next(f for f in reports[number] if f.endswith(".pdf")))
                words, pages = pdf_words(pdf)
                subtitle = unspaced(f"Варіант {number}" + (f" — {name}" if name else ""))
                with self.subTest(name=name[:40]):
                    for shown in (words, key_words):
                        shown = unspaced(drawn_order_undone(" ".join(word for word, _, _ in shown)))
                        self.assertIn(subtitle, shown)
                    width, height = pages[0]
                    self.assertEqual(set(pages), {pages[0]})
                    for word, x_max, y_max in words + key_words:
                        self.assertLessEqual(x_max, width - self.RIGHT_MARGIN + 0.5, word)
                        self.assertLessEqual(y_max, height - self.BOTTOM_MARGIN + 0.5, word)
            other_font = 1 + next(i for i, name in enumerate(written) if "ქ" in name)
            fonts = subprocess.run(["pdffonts", os.path.join(out, next(f for f in reports[other_font] if f.endswith(".pdf")))],
                                   check=True, capture_output=True, text=True).stdout
            self.assertIn("DejaVu", fonts, "the letters Liberation Serif lacks in a font that has them")

            # The documents: valid, the name on its line, and each converted
            # by Writer under its own name.
            documents = [os.path.join(out, next(f for f in reports[n] if f.endswith(".odt"))) for n in sorted(reports)]
            for path, name in zip(documents, written):
                with zipfile.ZipFile(path) as package:
                    package.extractall(os.path.join(work, "parts"))
                result = subprocess.run(["jing", "-i", os.path.join(SCHEMAS, "OpenDocument-v1.3-schema.rng"),
                                         os.path.join(work, "parts", "content.xml")], capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertEqual(title_page_student(path), name or "_" * 30)
            subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{work}/profile",
                            "--convert-to", "txt:Text", "--outdir", out, *documents],
                           check=True, capture_output=True, timeout=300)
            for path, name in zip(documents, written):
                with open(path[:-4] + ".txt", encoding="utf-8-sig") as converted:
                    self.assertIn("\n" + (name or "_" * 30) + "\n", converted.read())


class BatchTitlePages(unittest.TestCase):
    """Each student's title page: the teacher's fields from the options, the
    student from the list, the group from its group column where it has one."""

    def test_group_from_the_list_or_the_options(self):
        with tempfile.TemporaryDirectory() as work:
            for header, row, group in (("student;Група;P;n_nom;n_sync;M_max", "Бойко О.;ЕМ-21;15;1460;1500;220", "ЕМ-21"),
                                       ("student;P;n_nom;n_sync;M_max", "Бойко О.;15;1460;1500;220", "ЕМ-20")):
                with self.subTest(header=header):
                    listing = os.path.join(work, "група.csv")
                    with open(listing, "w", encoding="utf-8") as file:
                        file.write(f"{header}\r\n{row}\r\n")
                    out = os.path.join(work, group)
                    motorchar("batch", listing, "-o", out, "--documents", "--separator", ",", "--group", "ЕМ-20",
                              "--teacher", "Коваль О. М.", "--lab", "3")
                    document = os.path.join(out, "рядок_2_Бойко_О..odt")
                    paragraphs = [teletype.extractText(p)
                                  for p in opendocument.load(document).text.getElementsByType(text.P)]
                    title_page = pdf_title_page(os.path.join(out, "рядок_2_Бойко_О..pdf"))
                    for line in (f"Виконав: студент(ка) групи {group}", "Бойко О.", "Перевірив: Коваль О. М.",
                                 "Лабораторна робота № 3"):
                        self.assertIn(line, paragraphs)
                        self.assertIn(line, title_page)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
