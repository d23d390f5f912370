#!/usr/bin/python3
"""Assembles the browser edition from the page's sources, in two forms.

The single file (--output): the page template gets, in place of its @NAME@
marks, the styles, the script, the WebAssembly module (already inside its
loader script), the PDF writer with its fonts (Liberation Serif for the report,
Liberation Sans for its chart), fflate (the teacher's ZIP), Liberation Sans reduced to the
characters the program writes (regular and bold, WOFF2), and the pictures as
data URLs. Nothing the file loads comes from elsewhere.

The hosted site (--site): a folder for a static web server. Its index.html,
from the same template, carries what the first paint needs (the main
window's markup as the page draws it, the styles, the font's letters that
window writes, the icons); the script
with the module's loader, the WebAssembly module, the rest of the font, the
about window's picture, and the PDF writer with
its fonts and the ZIP writer are files of their own, named after a hash of their contents, with
the web app manifest, the icons and the service worker that keeps them all.
"""

import argparse
import base64
import functools
import hashlib
import io
import json
import logging
import pathlib
import shutil
import struct
import subprocess
import sys
import zlib

from fontTools import subset
from fontTools.ttLib import TTFont

import ui_forms

# The subsetter names each table it leaves out; only errors matter here.
logging.getLogger("fontTools").setLevel(logging.ERROR)

FONT_DIR = pathlib.Path("/usr/share/fonts/truetype/liberation2")
# Latin, Cyrillic, the general punctuation and the signs the texts use (λ and
# √ in the worked solution's formulas, δ in the study's deviations).
FONT_UNICODES = "U+0020-007E,U+00A0-00FF,U+03B4,U+03BB,U+0400-045F,U+0490-0491,U+2000-206F,U+2116,U+2212,U+221A"
FACES = {400: "LiberationSans-Regular.ttf", 700: "LiberationSans-Bold.ttf"}
# The PDF's faces: file, family and style, as the PDF writer finds them.
PDF_FACES = [("LiberationSerif-Regular.ttf", "Liberation Serif", "normal"),
             ("LiberationSerif-Bold.ttf", "Liberation Serif", "bold"),
             ("LiberationSans-Regular.ttf", "Liberation Sans", "normal"),
             ("LiberationSans-Bold.ttf", "Liberation Sans", "bold")]
# Besides its own texts, what the main window's fields take and show: numbers
# in either separator, with the group separators of the browser's language.
NUMBER_CHARACTERS = "0123456789.,-+\u2212 \u00a0\u202f"
# The fonts carry no hinting, so FreeType's auto-hinter measures each face by
# these letters (its blue zones for Latin and Cyrillic): a face split in two
# keeps them in both halves, to be drawn as the whole face is.
HINTER_LETTERS = "THEZOCQSLUfijkdbhxzroescpqgjyБВЕПЗОСЭШхпншезосруф"
XPM_COLOURS = {"white": (255, 255, 255), "black": (0, 0, 0), "navy": (0, 0, 128), "red": (255, 0, 0)}
SIZE_LIMIT = 1_500_000
# The page's scripts, run as one; page.js last, as it starts the page.
SCRIPTS = ("chart.js", "report.js", "dom.js", "module_bridge.js", "windows.js", "main_window.js",
           "other_windows.js", "chart_window.js", "output.js", "teacher_window.js", "report_title_window.js",
           "study_entry.js", "page.js")
# The study window's, which the hosted site fetches with the study's module
# when the window first opens; the single file runs them with the others.
STUDY_SCRIPTS = ("study_chart.js", "study_window.js")
# The hosted page's own, after the start.
HOSTED_SCRIPTS = ("offline.js",)

SINGLE_POLICY = ("default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; style-src 'unsafe-inline';"
                 " font-src data:; img-src data: blob:; connect-src data:")
HOSTED_POLICY = ("default-src 'none'; script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'; style-src 'unsafe-inline';"
                 " font-src 'self' data:; img-src 'self' data: blob:; connect-src 'self'; manifest-src 'self'; worker-src 'self'")

# The installed app: named as the desktop program in Ukrainian, coloured as its windows.
APP_NAME = "Механічна характеристика асинхронного двигуна"
APP_SHORT_NAME = "Характеристика АД"
APP_DESCRIPTION = "Розрахунок механічної характеристики асинхронного двигуна за формулою Клосса"
WINDOW_FACE = "#efefef"
DESKTOP_BACKGROUND = "#dcdcdc"
APP_ICON = "org.example.motorchar.svg"
ICON_SIZES = (192, 512)
# The worker's address stays the same from build to build: the browser
# compares what it finds there with the worker it has.
WORKER = "service-worker.js"


def data_url(mime, data):
    return f"data:{mime};base64,{base64.b64encode(data).decode('ascii')}"


def png(width, height, rows):
    """A PNG of RGBA rows (bytes each), written with zlib alone."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def xpm_to_png(path):
    strings = [line.split('"')[1] for line in path.read_text().splitlines() if line.count('"') >= 2]
    width, height, count, per_pixel = (int(v) for v in strings[0].split()[:4])
    colours = {}
    for line in strings[1:1 + count]:
        key, fields = line[:per_pixel], line[per_pixel:].split()
        value = fields[fields.index("c") + 1]
        if value.lower() == "none":
            colours[key] = (0, 0, 0, 0)
        elif value.startswith("#"):
            colours[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5)) + (255,)
        else:
            colours[key] = XPM_COLOURS[value.lower()] + (255,)
    rows = []
    for line in strings[1 + count:1 + count + height]:
        rows.append(b"".join(bytes(colours[line[i:i + per_pixel]]) for i in range(0, width * per_pixel, per_pixel)))
    return png(width, height, rows)


def font_options(flavor):
    options = subset.Options()
    options.flavor = flavor
    # Unhinted: the browser draws the page's fonts unhinted anyway, and a
    # PDF's are scaled to every size its reader shows them at.
    options.hinting = False
    if flavor:
        # The page's fonts, which the browser finds by the @font-face rule,
        # not by their names.
        options.layout_features = ["kern", "liga"]
        options.name_IDs = [1, 2]
    else:
        # The PDF's, which the PDF writer sets glyph by glyph, without
        # kerning or ligatures, as the report's layout measures them.
        options.layout_features = []
        options.name_IDs = ["*"]
    return options


@functools.cache
def subset_font(file_name, flavor, unicodes=None):
    """A Liberation face with the characters the program writes (or those
    given): WOFF2 for the page, TrueType for the PDF writer."""
    options = font_options(flavor)
    font = subset.load_font(str(FONT_DIR / file_name), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes if unicodes is not None else subset.parse_unicodes(FONT_UNICODES))
    subsetter.subset(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return out.getvalue()


def pdf_face_metrics(font_file):
    """What the PDF writer sets a face's texts by and describes it with:
    each character's glyph number and advance, and the face's name, em,
    ascent and descent (as the desktop's PDF gives them, from the
    horizontal header), capitals' height and bounding box, in font units."""
    font = TTFont(io.BytesIO(font_file))
    advances = font["hmtx"].metrics
    glyph_ids = font.getReverseGlyphMap()
    head = font["head"]
    return {
        "postScriptName": font["name"].getDebugName(6),
        "unitsPerEm": head.unitsPerEm,
        "ascent": font["hhea"].ascent,
        "descent": font["hhea"].descent,
        "capHeight": font["OS/2"].sCapHeight,
        "bbox": [head.xMin, head.yMin, head.xMax, head.yMax],
        "glyphs": [[code, glyph_ids[name], advances[name][0]] for code, name in sorted(font.getBestCmap().items())],
    }


def runs(code_points):
    """The code points as [first, last] runs of consecutive ones."""
    ranges = []
    for point in sorted(code_points):
        if ranges and ranges[-1][1] == point - 1:
            ranges[-1][1] = point
        else:
            ranges.append([point, point])
    return ranges


def drawn_ranges(fonts):
    """The characters every one of the fonts has a glyph for, as [first, last] ranges."""
    return runs(set.intersection(*(set(TTFont(io.BytesIO(font))["cmap"].getBestCmap()) for font in fonts)))


def unicode_range(code_points):
    """A unicode-range descriptor's value for the code points, runs joined."""
    return ",".join(f"U+{a:X}" if a == b else f"U+{a:X}-{b:X}" for a, b in runs(code_points))


def font_face(weight, source, code_points=None):
    return ("@font-face { font-family: 'Liberation Sans'; font-weight: %s; font-style: normal; src: %s format('woff2');%s }"
            % (weight, source, f" unicode-range: {unicode_range(code_points)};" if code_points else ""))


def inline_script(text):
    return f"<script>\n{text}\n</script>"


def fill(template, marks):
    """The template with its marks replaced in one pass, so that text put in is never searched again."""
    parts = []
    rest = template
    while "@" in rest:
        start = rest.index("@")
        end = rest.find("@", start + 1)
        mark = rest[start:end + 1] if end > 0 else ""
        if mark in marks:
            parts += [rest[:start], marks[mark]]
            rest = rest[end + 1:]
        else:
            parts.append(rest[:start + 1])
            rest = rest[start + 1:]
    parts.append(rest)
    return "".join(parts)


class Page:
    """The page's sources, and what both forms of it share."""

    def __init__(self, page_dir, forms, images, fflate, minifier):
        self.dir = page_dir
        self.forms = forms
        self.minifier = minifier
        self.template = (page_dir / "motorchar.html").read_text()
        self.fflate = fflate.read_text()
        self.emblem = (images / "emblem.png").read_bytes()
        self.shared_marks = {
            "@STYLE@": ui_forms.style(forms) + (page_dir / "page.css").read_text(),
            "@IMAGE_EMBLEM@": data_url("image/png", self.emblem),
        }
        for name in ("motor", "table", "chart", "help"):
            self.shared_marks[f"@ICON_{name.upper()}@"] = data_url("image/png", xpm_to_png(images / f"{name}.xpm"))

    def minified(self, script):
        """The script with its local names shortened; its top-level names,
        which the page's scripts and the module's loader share, kept."""
        return subprocess.run([self.minifier, "--compress", "--mangle"], input=script, capture_output=True, text=True,
                              check=True).stdout

    def scripts(self, names):
        """The scripts, after the windows' layouts they place their controls by."""
        return self.minified("\n".join([ui_forms.script(self.forms)] + [(self.dir / name).read_text() for name in names]))

    def pdf_writer_script(self):
        """The PDF writer, with the report's faces, Liberation Serif, and the chart's, Liberation Sans."""
        fonts = {file: subset_font(file, None) for file, _, _ in PDF_FACES}
        # Each file deflated as the PDF embeds it, with its length as it is.
        faces = [{"file": file, "family": family, "style": style, **pdf_face_metrics(fonts[file]),
                  "length": len(fonts[file]), "data": base64.b64encode(zlib.compress(fonts[file], 9)).decode("ascii")}
                 for file, family, style in PDF_FACES]
        return "\n".join([self.minified((self.dir / "pdf_writer.js").read_text()),
                          f'const motorcharPdfFonts = {{faces: {json.dumps(faces)}, '
                          f'characters: {json.dumps(drawn_ranges(fonts.values()))}}};'])

    def inline_fonts(self):
        """Each face whole, for the single file."""
        return "\n".join(font_face(weight, "url(%s)" % data_url("font/woff2", subset_font(name, "woff2")))
                         for weight, name in FACES.items())

    def html(self, marks):
        return fill(self.template, {**self.shared_marks, **marks}).encode("utf-8")


def write_single_file(page, module, output):
    html = page.html({
        "@POLICY@": SINGLE_POLICY,
        "@FONTS@": page.inline_fonts(),
        "@PRELOAD@": "",
        "@SITE_HEAD@": "",
        "@MENU_BAR@": "",
        "@CLIENT@": "",
        "@SCRIPTS@": "\n".join(inline_script(text) for text in (
            page.pdf_writer_script(), page.fflate, page.minified(module.read_text()), page.scripts(STUDY_SCRIPTS + SCRIPTS))),
    })
    output.write_bytes(html)
    print(f"{output.name}: {len(html)} bytes ({len(html) / 1e6:.2f} MB of {SIZE_LIMIT / 1e6:.1f} MB)")
    if len(html) > SIZE_LIMIT:
        sys.exit(f"{output.name} is larger than {SIZE_LIMIT} bytes")


class Site:
    """The hosted site's folder, its files named after their contents."""

    def __init__(self, folder):
        self.folder = folder
        self.files = {}

    def add(self, stem, suffix, data):
        name = f"{stem}.{hashlib.sha256(data).hexdigest()[:12]}.{suffix}"
        self.add_named(name, data)
        return name

    def add_named(self, name, data):
        self.files[name] = data

    def add_module(self, page, stem, loader_stem, loader, scripts=()):
        """A WebAssembly module and its loader, which asks for it by its name in
        the site rather than the one the linker gave it, followed by the page's
        scripts that only the module's window needs; both names."""
        wasm = self.add(stem, "wasm", loader.with_suffix(".wasm").read_bytes())
        script = loader.read_text()
        built_name = loader.with_suffix(".wasm").name
        if script.count(f'"{built_name}"') + script.count(f"'{built_name}'") != 1:
            sys.exit(f"{loader.name} does not name {built_name} once")
        script = script.replace(f'"{built_name}"', f'"{wasm}"').replace(f"'{built_name}'", f"'{wasm}'")
        script = "\n".join([script] + [(page.dir / name).read_text() for name in scripts])
        return wasm, self.add(loader_stem, "js", page.minified(script).encode("utf-8"))

    def write(self):
        # A fresh folder, so that no file of an older build stays beside the new ones.
        if self.folder.exists():
            shutil.rmtree(self.folder)
        self.folder.mkdir(parents=True)
        for name, data in self.files.items():
            (self.folder / name).write_bytes(data)


def rendered_icon(svg, size):
    return subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), str(svg)],
                          check=True, capture_output=True).stdout


def manifest(icons):
    return json.dumps({
        "name": APP_NAME, "short_name": APP_SHORT_NAME, "description": APP_DESCRIPTION, "lang": "uk", "dir": "ltr",
        "id": "./", "start_url": "./", "scope": "./", "display": "standalone",
        "theme_color": WINDOW_FACE, "background_color": DESKTOP_BACKGROUND,
        "icons": icons,
    }, ensure_ascii=False, indent=1).encode("utf-8")


@functools.cache
def joined_characters(file_name):
    """The pairs of characters (code points) that the face draws together:
    kerned pairs and a ligature's neighbouring letters. Split between two
    faces, such a pair would lose its kerning or its ligature."""
    font = TTFont(str(FONT_DIR / file_name))
    characters = {}
    for point, glyph in font.getBestCmap().items():
        characters.setdefault(glyph, set()).add(point)
    glyph_pairs = set()
    for tag, kinds in (("GPOS", (2,)), ("GSUB", (4,))):
        for lookup in font[tag].table.LookupList.Lookup:
            for table in lookup.SubTable:
                table = getattr(table, "ExtSubTable", table)
                if table.LookupType not in kinds:
                    continue
                if tag == "GSUB":
                    for first, ligatures in table.ligatures.items():
                        for ligature in ligatures:
                            sequence = [first, *ligature.Component]
                            glyph_pairs.update(zip(sequence, sequence[1:]))
                elif table.Format == 1:
                    for left, pair_set in zip(table.Coverage.glyphs, table.PairSet):
                        glyph_pairs.update((left, record.SecondGlyph) for record in pair_set.PairValueRecord
                                           if getattr(record.Value1, "XAdvance", 0))
                else:
                    for left in table.Coverage.glyphs:
                        row = table.Class1Record[table.ClassDef1.classDefs.get(left, 0)].Class2Record
                        glyph_pairs.update((left, right) for right in characters
                                           if getattr(row[table.ClassDef2.classDefs.get(right, 0)].Value1, "XAdvance", 0))
    return {(a, b) for left, right in glyph_pairs for a in characters.get(left, ()) for b in characters.get(right, ())}


def closed_under_joins(points, everything, file_name):
    """The code points with every character drawn together with one of them."""
    joins = [(a, b) for a, b in joined_characters(file_name) if a in everything and b in everything]
    closed = set(points)
    while True:
        added = {b for a, b in joins if a in closed} | {a for a, b in joins if b in closed}
        if added <= closed:
            return closed
        closed |= added


def site_fonts(site, characters):
    """Each face in two: what the main window writes, inline, for the first
    paint; the rest as a file of its own, which the browser fetches when a
    text first needs it."""
    everything = frozenset(subset.parse_unicodes(FONT_UNICODES))
    faces = []
    for weight, name in FACES.items():
        first = everything & {ord(c) for c in characters.get(str(weight), "")}
        if first:
            first = closed_under_joins(first | (everything & {ord(c) for c in NUMBER_CHARACTERS}), everything, name)
        rest = everything - first
        letters = everything & {ord(c) for c in HINTER_LETTERS}
        if rest:
            stem = f"{pathlib.Path(name).stem.split('-')[-1].lower()}-font"
            font = subset_font(name, "woff2", frozenset(rest | letters))
            faces.append(font_face(weight, "url(%s)" % site.add(stem, "woff2", font), rest if first else None))
        if first:
            font = subset_font(name, "woff2", frozenset(first | letters))
            faces.append(font_face(weight, "url(%s)" % data_url("font/woff2", font), first))
    return "\n".join(faces)


def write_site(page, module, teacher_module, study_module, icons_dir, main_window, folder):
    site = Site(folder)
    wasm, loader = site.add_module(page, "motorchar", "loader", module)
    script = site.add("motorchar", "js", page.scripts(SCRIPTS + HOSTED_SCRIPTS).encode("utf-8"))
    # What only files for saving need, each fetched when first needed: the
    # PDF writer with its fonts, and the ZIP writer of documents to edit and
    # the teacher's reports; and the teacher's tools.
    pdf_script = site.add("pdf", "js", page.pdf_writer_script().encode("utf-8"))
    zip_script = site.add("zip", "js", page.fflate.encode("utf-8"))
    # The teacher's tools, which a student never opens, are a module of their own.
    _, teacher_script = site.add_module(page, "teacher", "teacher", teacher_module)
    # The study, which a student opens only at the lab's bench, is one too.
    _, study_script = site.add_module(page, "study", "study", study_module, STUDY_SCRIPTS)

    svg = icons_dir / APP_ICON
    icons = [{"src": site.add(f"icon-{size}", "png", rendered_icon(svg, size)), "sizes": f"{size}x{size}",
              "type": "image/png", "purpose": "any"} for size in ICON_SIZES]
    icons.append({"src": site.add("icon", "svg", svg.read_bytes()), "sizes": "any", "type": "image/svg+xml",
                  "purpose": "any"})
    manifest_file = site.add("manifest", "webmanifest", manifest(icons))

    site_settings = json.dumps({"pdfScript": pdf_script, "zipScript": zip_script, "teacherScript": teacher_script,
                                "studyScript": study_script,
                                "serviceWorker": WORKER})
    drawn = json.loads(main_window.read_text())
    index = page.html({
        "@POLICY@": HOSTED_POLICY,
        "@FONTS@": site_fonts(site, drawn["characters"]),
        # The about window's picture, fetched when the window first opens.
        "@IMAGE_EMBLEM@": site.add("emblem", "png", page.emblem),
        # First in the page, right after the policy that allows them: the
        # module and its script are the longest to come, so they are asked
        # for before the styles and the drawn window arrive.
        "@PRELOAD@": "".join([
            f'\n<link rel="preload" href="{wasm}" as="fetch" crossorigin>',
            f'\n<script src="{loader}" defer></script>',
            f'\n<script src="{script}" defer></script>',
        ]),
        "@SITE_HEAD@": "".join([
            f'\n<link rel="manifest" href="{manifest_file}">',
            f'\n<meta name="theme-color" content="{WINDOW_FACE}">',
            f'\n<link rel="apple-touch-icon" href="{icons[0]["src"]}">',
        ]),
        # The main window as drawn once started, shown until the page builds it
        # live; inert until then, so that nothing typed into it is lost.
        "@MENU_BAR@": drawn["menuBar"],
        "@CLIENT@": drawn["client"],
        "@SCRIPTS@": inline_script(f"const motorcharSite = {site_settings};\n"
                                   'document.getElementById("Form1").inert = true;'),
    })
    site.add_named("index.html", index)

    kept = ["index.html"] + sorted(name for name in site.files if name != "index.html")
    build = hashlib.sha256(b"".join(name.encode("utf-8") + b"\0" + site.files[name] for name in kept)).hexdigest()[:12]
    worker = fill((page.dir / "service_worker.js").read_text(),
                  {"@CACHE@": f"motorchar-{build}", "@FILES@": json.dumps(kept, indent=1)})
    site.add_named(WORKER, worker.encode("utf-8"))
    site.write()
    print(f"{folder.name}/: " + ", ".join(f"{name} {len(data)} bytes" for name, data in sorted(site.files.items())))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page-dir", type=pathlib.Path, required=True)
    parser.add_argument("--forms", type=pathlib.Path, required=True, help="the windows' Designer forms (ui/forms)")
    parser.add_argument("--images", type=pathlib.Path, required=True)
    parser.add_argument("--fflate", type=pathlib.Path, required=True)
    parser.add_argument("--minifier", required=True, help="terser, which shortens the scripts")
    parser.add_argument("--module", type=pathlib.Path, help="the module's loader with the module inside")
    parser.add_argument("--output", type=pathlib.Path, help="the single file")
    parser.add_argument("--hosted-module", type=pathlib.Path, help="the module's loader, its .wasm beside it")
    parser.add_argument("--teacher-module", type=pathlib.Path,
                        help="the teacher's tools' loader, its .wasm beside it, which the site fetches when needed")
    parser.add_argument("--study-module", type=pathlib.Path,
                        help="the study's loader, its .wasm beside it, which the site fetches when needed")
    parser.add_argument("--icons", type=pathlib.Path, help="the program's icons (data/icons)")
    parser.add_argument("--main-window", type=pathlib.Path, help="the drawn main window (render_main_window.py)")
    parser.add_argument("--site", type=pathlib.Path, help="the hosted site's folder")
    args = parser.parse_args()

    page = Page(args.page_dir, args.forms, args.images, args.fflate, args.minifier)
    if args.output:
        write_single_file(page, args.module, args.output)
    if args.site:
        write_site(page, args.hosted_module, args.teacher_module, args.study_module, args.icons, args.main_window, args.site)


if __name__ == "__main__":
    main()
