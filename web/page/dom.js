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

// The node where the form puts the control `name`, in its font.
function placedAs(node, form, name) {
    const {box, font} = designed(form, name);
    placed(node, box);
    if (font?.family)
        node.style.fontFamily = `"${font.family}", sans-serif`;
    if (font?.pixelSize)
        node.style.fontSize = `${font.pixelSize}px`;
    if (font?.bold !== undefined)
        node.style.fontWeight = font.bold ? "bold" : "normal";
    return node;
}

// A window's client area, [width, height], as its form gives it.
function designedSize(form) {
    return motorcharForms[form].window.box.slice(2);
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

// A push button at `geometry`, or where a form puts it: [form, name].
function button(name, text, geometry, onClick) {
    const node = element("button", {id: name, type: "button", class: "push-button"});
    if (typeof geometry[0] === "string")
        placedAs(node, ...geometry);
    else
        placed(node, geometry);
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
