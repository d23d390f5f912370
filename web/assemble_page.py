#!/usr/bin/python3
"""Assembles the browser edition into one self-contained HTML file.

The page template gets, in place of its @NAME@ marks: the styles, the script,
the WebAssembly module (already inside its loader script), Liberation Sans
reduced to the characters the program writes (regular and bold, WOFF2), and
the pictures as data URLs. Nothing the file loads comes from elsewhere.
"""

import argparse
import base64
import io
import logging
import pathlib
import struct
import sys
import zlib

from fontTools import subset

# The subsetter names each table it leaves out; only errors matter here.
logging.getLogger("fontTools").setLevel(logging.ERROR)

FONT_DIR = pathlib.Path("/usr/share/fonts/truetype/liberation2")
# Latin, Cyrillic, the general punctuation and the signs the texts use.
FONT_UNICODES = "U+0020-007E,U+00A0-00FF,U+0400-045F,U+0490-0491,U+2000-206F,U+2116,U+2212"
XPM_COLOURS = {"white": (255, 255, 255), "black": (0, 0, 0), "navy": (0, 0, 128), "red": (255, 0, 0)}
SIZE_LIMIT = 1_500_000
# The page's scripts, run as one; page.js last, as it starts the page.
SCRIPTS = ("chart.js", "report.js", "dom.js", "module_bridge.js", "windows.js", "main_window.js",
           "other_windows.js", "chart_window.js", "output.js", "teacher_window.js", "page.js")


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


def subset_font(file_name, flavor):
    """Liberation Sans with the characters the program writes: WOFF2 for the
    page, TrueType for the PDF writer."""
    options = subset.Options()
    options.flavor = flavor
    options.layout_features = ["kern", "liga"]
    options.name_IDs = ["*"]
    font = subset.load_font(str(FONT_DIR / file_name), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(FONT_UNICODES))
    subsetter.subset(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return out.getvalue()


def font_face(file_name, weight):
    return ("@font-face { font-family: 'Liberation Sans'; font-weight: %s; font-style: normal;"
            " src: url(%s) format('woff2'); }" % (weight, data_url("font/woff2", subset_font(file_name, "woff2"))))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page-dir", type=pathlib.Path, required=True)
    parser.add_argument("--images", type=pathlib.Path, required=True)
    parser.add_argument("--module", type=pathlib.Path, required=True)
    parser.add_argument("--jspdf", type=pathlib.Path, required=True)
    parser.add_argument("--fflate", type=pathlib.Path, required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    args = parser.parse_args()

    marks = {
        "@FONTS@": "\n".join([font_face("LiberationSans-Regular.ttf", 400), font_face("LiberationSans-Bold.ttf", 700)]),
        "@STYLE@": (args.page_dir / "page.css").read_text(),
        "@SCRIPT@": "\n".join((args.page_dir / name).read_text() for name in SCRIPTS),
        "@JSPDF@": args.jspdf.read_text(),
        "@FFLATE@": args.fflate.read_text(),
        "@PDF_FONT_REGULAR@": base64.b64encode(subset_font("LiberationSans-Regular.ttf", None)).decode("ascii"),
        "@PDF_FONT_BOLD@": base64.b64encode(subset_font("LiberationSans-Bold.ttf", None)).decode("ascii"),
        "@MODULE@": args.module.read_text(),
        "@IMAGE_EMBLEM@": data_url("image/png", (args.images / "emblem.png").read_bytes()),
    }
    for name in ("motor", "table", "chart", "help"):
        marks[f"@ICON_{name.upper()}@"] = data_url("image/png", xpm_to_png(args.images / f"{name}.xpm"))

    page = (args.page_dir / "motorchar.html").read_text()
    # Marks are replaced in one pass, so text put in is never searched again.
    parts = []
    rest = page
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
    html = "".join(parts).encode("utf-8")
    args.output.write_bytes(html)
    print(f"motorchar.html: {len(html)} bytes ({len(html) / 1e6:.2f} MB of {SIZE_LIMIT / 1e6:.1f} MB)")
    if len(html) > SIZE_LIMIT:
        sys.exit(f"motorchar.html is larger than {SIZE_LIMIT} bytes")


if __name__ == "__main__":
    main()
