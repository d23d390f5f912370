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
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

from odf import draw, opendocument, table, teletype, text

MOTORCHAR, SCHEMAS = sys.argv[1], sys.argv[2]
if not os.path.isfile(os.path.join(SCHEMAS, "OpenDocument-v1.3-schema.rng")):
    print(f"the OpenDocument schemas are not in {SCHEMAS}: configure with -DODF_SCHEMA_DIR=...")
    sys.exit(77)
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
                    unpacked = os.path.join(self.work.name, "unpacked")
                    package.extractall(unpacked)
                schema = os.path.join(SCHEMAS, "OpenDocument-v1.3-schema.rng")
                manifest_schema = os.path.join(SCHEMAS, "OpenDocument-v1.3-manifest-schema.rng")
                for checked, parts in ((schema, ["content.xml", "styles.xml", "meta.xml"]),
                                       (manifest_schema, ["META-INF/manifest.xml"])):
                    result = subprocess.run(["jing", "-i", checked, *[os.path.join(unpacked, p) for p in parts]],
                                            capture_output=True, text=True)
                    self.assertEqual(result.returncode, 0, result.stdout)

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
                for line in solution + ["Висновки", "Студент:", "Група:"]:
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


class BatchDocuments(unittest.TestCase):
    """Each student's document from a class list as lists really are."""

    NAMES = [
        'Олена "Зірка" Коваль',
        "<b>Петренко</b> & Co",
        "]]> Іван <!-- x -->",
        "Марія\x01 Бе\x7fрест",
        "Ш" * 260,
        "\u200fأحمد Шевченко",
    ]

    def test_every_name_is_shown_as_written_and_never_read_as_markup(self):
        with tempfile.TemporaryDirectory() as work:
            rows = ["variant;student;P;n_nom;n_sync;M_max"]
            for number, name in enumerate(self.NAMES, start=1):
                rows.append(f'{number};"{name.replace(chr(34), chr(34) * 2)}";15;1460;1500;220')
            listing = os.path.join(work, "група.csv")
            with open(listing, "w", encoding="utf-8") as file:
                file.write("\r\n".join(rows) + "\r\n")
            out = os.path.join(work, "звіти")
            motorchar("batch", listing, "-o", out, "--documents", "--separator", ",")
            documents = sorted(name for name in os.listdir(out) if name.endswith(".odt"))
            pdfs = sorted(name for name in os.listdir(out) if name.endswith(".pdf") and name != "key.pdf")
            self.assertEqual([name[:-4] for name in documents], [name[:-4] for name in pdfs])
            self.assertEqual(len(documents), len(self.NAMES))
            written_names = []
            for index, document_name in enumerate(documents):
                path = os.path.join(out, document_name)
                with zipfile.ZipFile(path) as package:
                    package.extractall(os.path.join(work, "parts"))
                result = subprocess.run(["jing", "-i", os.path.join(SCHEMAS, "OpenDocument-v1.3-schema.rng"),
                                         os.path.join(work, "parts", "content.xml")], capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stdout)
                student = [teletype.extractText(p) for p in opendocument.load(path).text.getElementsByType(text.P)
                           if teletype.extractText(p).startswith("Студент: ")]
                self.assertEqual(len(student), 1)
                written = student[0][len("Студент: "):]
                expected = [name for name in self.NAMES
                            if "".join(c for c in name if ord(c) >= 32 and ord(c) != 127) == written]
                self.assertEqual(len(expected), 1, written)
                written_names.append(written)
                # Writer converts under a short name: a 255-byte name has no room for its suffix change.
                shutil.copy(path, os.path.join(work, f"student{index}.odt"))
            subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{work}/profile",
                            "--convert-to", "txt:Text", "--outdir", work,
                            *[os.path.join(work, f"student{i}.odt") for i in range(len(documents))]],
                           check=True, capture_output=True, timeout=300)
            for index, written in enumerate(written_names):
                with open(os.path.join(work, f"student{index}.txt"), encoding="utf-8-sig") as converted:
                    self.assertIn("Студент: " + written, converted.read())

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
