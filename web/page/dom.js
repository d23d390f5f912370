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

// A window's controls in the boxes of its form's Qt layouts (see
// web/ui_forms.py): a row or column as a flex box, a grid as a CSS grid,
// with the layouts' margins, spacing and stretch factors and the controls'
// least and greatest sizes. `nodes` gives each control's node by its name;
// a control's own layout fills its node.
function laidOut(form, nodes) {
    const sized = (node, name) => {
        const {minimumSize, maximumSize, layout, font} = designed(form, name);
        const [minWidth, minHeight] = minimumSize || [];
        const [maxWidth, maxHeight] = maximumSize || [];
        Object.assign(node.style, {
            minWidth: minWidth ? `${minWidth}px` : "", minHeight: minHeight ? `${minHeight}px` : "",
            maxWidth: maxWidth != null ? `${maxWidth}px` : "", maxHeight: maxHeight != null ? `${maxHeight}px` : "",
        });
        if (layout)
            node.append(box(layout, true));
        return inFont(node, font);
    };
    const box = (layout, filling = false) => {
        const [left, top, right, bottom] = layout.margins;
        const node = element("div", {class: `layout layout-${layout.kind}${filling ? " filling" : ""}`,
                                     style: {padding: `${top}px ${right}px ${bottom}px ${left}px`,
                                             gap: `${layout.spacing}px`}});
        if (layout.kind === "grid") {
            // The fields' column takes the room the labels leave.
            const columns = Math.max(...layout.items.map(item => item.column)) + 1;
            node.style.gridTemplateColumns = columns > 1 ? `repeat(${columns - 1}, auto) 1fr` : "1fr";
        }
        for (const item of layout.items) {
            if (item.control && !nodes[item.control])
                continue;
            const child = item.control ? sized(nodes[item.control], item.control)
                : item.layout ? box(item.layout) : element("div", {class: "layout-spacer"});
            if (layout.kind === "grid") {
                child.style.gridRow = String(item.row + 1);
                child.style.gridColumn = String(item.column + 1);
            } else {
                // Stretch factors share the room among their items; without any, the
                // spacers and the controls that grow share what the others leave.
                const stretched = layout.items.some(other => other.stretch);
                const stretch = stretched ? item.stretch || 0 : item.spacer || item.expanding ? 1 : 0;
                child.style.flex = stretch ? `${stretch} 1 ${stretched ? 0 : "auto"}` : "0 0 auto";
            }
            node.append(child);
        }
        return node;
    };
    return box(motorcharForms[form].window.layout, true);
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
