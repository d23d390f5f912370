"""The windows' Designer forms (ui/forms/*.ui), from which the desktop builds
its windows, as the page's data: for each window (by its objectName), each
control's box relative to its parent (or, in Qt's layouts, the layouts'
structure: their direction, grid cells, stretch factors, margins and
spacing, and the controls' least and greatest sizes), its font (the form's own or the one it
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


# Qt's own, where a form states none: a widget's layout keeps a margin from
# the widget's edges (the style's 9 pixels), a layout inside another none;
# the items are the style's 6 pixels apart.
WIDGET_LAYOUT_MARGIN = 9
LAYOUT_SPACING = 6
# The controls Qt lets grow (their size policy is Expanding), which share the
# room a layout without stretch factors has left with its spacers.
EXPANDING = {"QPlainTextEdit", "QTextEdit"}
# QWIDGETSIZE_MAX: no greatest size.
UNBOUNDED = 16777215


def stated_size(widget, name):
    """[width, height] of "minimumSize" or "maximumSize", None for a side not bounded."""
    size = widget.find(f"./property[@name='{name}']/size")
    if size is None:
        return None
    sides = [int(size.findtext(side)) for side in ("width", "height")]
    return [None if side >= UNBOUNDED else side for side in sides]


def layout(element, outermost):
    """A layout of Qt's as nested boxes: "kind" (row, column or grid), "margins" [left, top, right,
    bottom], "spacing" and "items", each a control's name (and whether it is "expanding"), a
    layout, or {"spacer": true}, with its stretch factor where it has one, in a grid with its
    "row" and "column"."""
    kinds = {"QHBoxLayout": "row", "QVBoxLayout": "column", "QGridLayout": "grid", "QFormLayout": "grid"}
    stated = {name: int(element.findtext(f"./property[@name='{name}']/number"))
              for name in ("leftMargin", "topMargin", "rightMargin", "bottomMargin", "spacing")
              if element.find(f"./property[@name='{name}']") is not None}
    margin = WIDGET_LAYOUT_MARGIN if outermost else 0
    described = {"kind": kinds[element.get("class")],
                 "margins": [stated.get(side, margin)
                             for side in ("leftMargin", "topMargin", "rightMargin", "bottomMargin")],
                 "spacing": stated.get("spacing", LAYOUT_SPACING)}
    factors = [int(factor) for factor in element.get("stretch", "").split(",") if factor]
    items = []
    for index, item in enumerate(element.iterfind("item")):
        inner = item[0]
        if inner.tag == "widget":
            if desktop_only(inner):
                continue
            placed = {"control": inner.get("name")}
            if inner.get("class") in EXPANDING:
                placed["expanding"] = True
        elif inner.tag == "layout":
            placed = {"layout": layout(inner, False)}
            if all("spacer" in kept for kept in placed["layout"]["items"]):
                continue  # its controls are all the desktop's
        else:
            placed = {"spacer": True}
        if index < len(factors) and factors[index]:
            placed["stretch"] = factors[index]
        for cell in ("row", "column"):
            if item.get(cell) is not None:
                placed[cell] = int(item.get(cell))
        items.append(placed)
    described["items"] = items
    return described


def control(widget, parent, inherited_font):
    described = {"class": widget.get("class")}
    own_layout = widget.find("layout")
    for key, found in (("box", rectangle(widget, parent)), ("font", font(widget, inherited_font)),
                       ("minimumSize", stated_size(widget, "minimumSize") if parent is not None
                        and parent.get("class") != "QMainWindow" else None),
                       ("maximumSize", stated_size(widget, "maximumSize") if parent is not None
                        and parent.get("class") != "QMainWindow" else None),
                       ("layout", layout(own_layout, True) if own_layout is not None else None),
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
    """Every form but one marked "desktopOnly" as a whole: a window the page has not."""
    paths = sorted(pathlib.Path(folder).glob("*.ui"))
    return dict(form(path) for path in paths if not desktop_only(ElementTree.parse(path).getroot().find("widget")))


def script(folder):
    return f"const motorcharForms = {json.dumps(forms(folder), ensure_ascii=False, separators=(',', ':'))};"


def style(folder):
    """The main window, which is the page itself, sized before any script runs (the hosted
    page shows it drawn while the module downloads)."""
    width, height = forms(folder)["Form1"]["controls"]["client"]["box"][2:]
    return f".main-window {{ width: {width}px; }}\n.client {{ width: {width}px; height: {height}px; }}\n"
