"""The windows' Designer forms (ui/forms/*.ui), from which the desktop builds
its windows, as the page's data: for each window (by its objectName), each
control's box relative to its parent, its font as the form states it, its
label's buddy, and the window's tab order. The page places its controls by
these; no window's rectangle is written in the page's scripts."""

import json
import pathlib
import xml.etree.ElementTree as ElementTree


def rectangle(widget):
    """[x, y, width, height]; a central widget, which has no geometry, is its fixed size at the origin."""
    rect = widget.find("./property[@name='geometry']/rect")
    if rect is not None:
        return [int(rect.findtext(part)) for part in ("x", "y", "width", "height")]
    size = widget.find("./property[@name='maximumSize']/size")
    if size is not None:
        return [0, 0, int(size.findtext("width")), int(size.findtext("height"))]
    return None


def font(widget):
    """What the form states: the family and weight from the font, the size from "pixelSize"."""
    stated = {}
    family = widget.findtext("./property[@name='font']/font/family")
    if family:
        stated["family"] = family
    bold = widget.findtext("./property[@name='font']/font/bold")
    if bold:
        stated["bold"] = bold == "true"
    size = widget.findtext("./property[@name='pixelSize']/number")
    if size:
        stated["pixelSize"] = int(size)
    return stated or None


def control(widget):
    described = {"class": widget.get("class")}
    for key, value in (("box", rectangle(widget)), ("font", font(widget)),
                       ("buddy", widget.findtext("./property[@name='buddy']/cstring"))):
        if value is not None:
            described[key] = value
    return described


def form(path):
    root = ElementTree.parse(path).getroot()
    window = root.find("widget")
    controls = {widget.get("name"): control(widget) for widget in window.iter("widget") if widget is not window}
    return window.get("name"), {"window": control(window), "controls": controls,
                                "tabOrder": [stop.text for stop in root.iterfind("./tabstops/tabstop")]}


def forms(folder):
    return dict(form(path) for path in sorted(pathlib.Path(folder).glob("*.ui")))


def script(folder):
    return f"const motorcharForms = {json.dumps(forms(folder), ensure_ascii=False, separators=(',', ':'))};"


def style(folder):
    """The main window, which is the page itself, sized before any script runs (the hosted
    page shows it drawn while the module downloads)."""
    width, height = forms(folder)["Form1"]["controls"]["client"]["box"][2:]
    return f".main-window {{ width: {width}px; }}\n.client {{ width: {width}px; height: {height}px; }}\n"
