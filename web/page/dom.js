"use strict";
// Building the page's controls, and telling screen readers what happened.

// ---------------------------------------------------------------- elements

function element(tag, attributes = {}, ...children) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
        if (name === "style" && typeof value === "object")
            Object.assign(node.style, value);
        else if (name === "text")
            node.textContent = value;
        else if (name.startsWith("on"))
            node.addEventListener(name.slice(2), value);
        else if (value !== false && value !== undefined && value !== null)
            node.setAttribute(name, value === true ? "" : value);
    }
    node.append(...children);
    return node;
}

function placed(node, [x, y, width, height]) {
    Object.assign(node.style, {left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px`});
    return node;
}

// ---------------------------------------------------------------- the windows' forms

// A control of a window as its Designer form lays it out (motorcharForms,
// which the assembler reads from the desktop's ui/forms): its box, its font
// as the form states it, and its label's buddy.
function designed(form, name) {
    const control = motorcharForms[form].controls[name];
    if (!control)
        throw new Error(`${form} has no control ${name}`);
    return control;
}

// The node in a font as a form states it: family, size in pixels, weight.
function inFont(node, font) {
    if (font?.family)
        node.style.fontFamily = `"${font.family}", sans-serif`;
    if (font?.pixelSize)
        node.style.fontSize = `${font.pixelSize}px`;
    if (font?.bold !== undefined)
        node.style.fontWeight = font.bold ? "bold" : "normal";
    return node;
}

// The node where the form puts the control `name`, in its font; a control
// that one of Qt's layouts places takes only its font from the form.
function placedAs(node, form, name) {
    const {box, font} = designed(form, name);
    if (box)
        placed(node, box);
    return inFont(node, font);
}

// A window's client area, [width, height], as its form gives it. A window
// that Qt's layouts lay out states its size on the page as "pageSize": the
// page's windows do not grow with their layouts.
function designedSize(form) {
    const {box, properties} = motorcharForms[form].window;
    return properties?.pageSize ?? box.slice(2);
}

// A value that a window's form states as a dynamic property: where the
// window opens, its table's grid.
function designedProperty(form, name) {
    const value = motorcharForms[form].window.properties?.[name];
    if (value === undefined)
        throw new Error(`${form} states no ${name}`);
    return value;
}

// The nodes, given by their controls' names, in the form's keyboard order.
function inTabOrder(form, named) {
    const order = motorcharForms[form].tabOrder;
    return Object.entries(named).sort(([a], [b]) => order.indexOf(a) - order.indexOf(b)).map(([, node]) => node);
}

// A caption with its mnemonic: "&Файл" shows "Файл" with Ф underlined (Alt+Ф
// reaches it: see globalKeys).
function caption(text) {
    const at = text.indexOf("&");
    const plain = text.replace("&", "");
    return at < 0 ? [plain] : [plain.slice(0, at), element("u", {text: plain[at]}), plain.slice(at + 1)];
}

// A push button where a form puts it: [form, name].
function button(name, text, [form, designedName], onClick) {
    const node = placedAs(element("button", {id: name, type: "button", class: "push-button"}), form, designedName);
    node.append(...caption(text));
    node.addEventListener("click", onClick);
    return node;
}

// ---------------------------------------------------------------- announcements

function announce(text) {
    const region = document.getElementById("announcer");
    region.textContent = "";
    // A new text node, so that the same words twice are spoken twice.
    setTimeout(() => { region.textContent = text; }, 50);
}
