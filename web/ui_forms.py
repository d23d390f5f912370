"""The windows' Designer forms (ui/forms/*.ui), from which the desktop builds
its windows, as the page's data: for each window (by its objectName), each
control's box relative to its parent, its font (the form's own or the one it
inherits), its label's buddy, the form's dynamic properties (a table's grid,
where a window opens), and the window's tab order. The page places its
controls by these; no window's rectangle is written in the page's scripts.

A control marked "desktopOnly" (the worked solution's Close button: the
page's windows close by their title bar) is left out with its children, and
so is a whole form so marked."""

import json
import pathlib
import xml.etree.ElementTree as ElementTree


def rectangle(widget, parent):
    """[x, y, width, height]; a main window's central widget, which has no geometry, is its fixed
    size at the origin; a control in one of Qt's layouts has none."""
    rect = widget.find("./property[@name='geometry']/rect")
    if rect is not None:
        return [int(rect.findtext(part)) for part in ("x", "y", "width", "height")]
    size = widget.find("./property[@name='maximumSize']/size")
    if size is not None and parent is not None and parent.get("class") == "QMainWindow":
        return [0, 0, int(size.findtext("width")), int(size.findtext("height"))]
    return None


def font(widget, inherited):
    """What the form states, over what the control inherits: the family and weight from
    the font, the size from "pixelSize"."""
    stated = dict(inherited or {})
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


def value(element):
    """A dynamic property's value: a number, a flag, a list of texts, a point or a size as [x, y] or [width, height]."""
    kind = element.tag
    if kind == "number":
        return int(element.text)
    if kind == "bool":
        return element.text == "true"
    if kind == "stringlist":
        return [text.text for text in element.iterfind("string")]
    if kind == "point":
        return [int(element.findtext("x")), int(element.findtext("y"))]
    if kind == "size":
        return [int(element.findtext("width")), int(element.findtext("height"))]
    raise ValueError(f"a dynamic property of a kind the page does not read: {kind}")


def dynamic_properties(widget):
    return {stated.get("name"): value(stated[0]) for stated in widget.iterfind("./property[@stdset='0']")
            if stated.get("name") not in ("pixelSize", "desktopOnly")}


def desktop_only(widget):
    return widget.findtext("./property[@name='desktopOnly']/bool") == "true"


def control(widget, parent, inherited_font):
    described = {"class": widget.get("class")}
    for key, found in (("box", rectangle(widget, parent)), ("font", font(widget, inherited_font)),
                       ("buddy", widget.findtext("./property[@name='buddy']/cstring")),
                       ("properties", dynamic_properties(widget) or None)):
        if found is not None:
            described[key] = found
    return described


def children(widget):
    """The controls directly in `widget`, whether placed by geometry or in its layouts."""
    for child in widget:
        if child.tag == "widget":
            yield child
        elif child.tag in ("layout", "item"):
            yield from children(child)


def controls(widget, inherited_font):
    for child in children(widget):
        if desktop_only(child):
            continue
        described = control(child, widget, inherited_font)
        yield child.get("name"), described
        yield from controls(child, described.get("font"))


def form(path):
    root = ElementTree.parse(path).getroot()
    window = root.find("widget")
    described = control(window, None, None)
    return window.get("name"), {"window": described, "controls": dict(controls(window, described.get("font"))),
                                "tabOrder": [stop.text for stop in root.iterfind("./tabstops/tabstop")]}


def forms(folder):
    """Every form but one marked "desktopOnly" as a whole: a window the page has not (the study window)."""
    paths = sorted(pathlib.Path(folder).glob("*.ui"))
    return dict(form(path) for path in paths if not desktop_only(ElementTree.parse(path).getroot().find("widget")))


def script(folder):
    return f"const motorcharForms = {json.dumps(forms(folder), ensure_ascii=False, separators=(',', ':'))};"


def style(folder):
    """The main window, which is the page itself, sized before any script runs (the hosted
    page shows it drawn while the module downloads)."""
    width, height = forms(folder)["Form1"]["controls"]["client"]["box"][2:]
    return f".main-window {{ width: {width}px; }}\n.client {{ width: {width}px; height: {height}px; }}\n"
