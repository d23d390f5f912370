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

// A caption with its mnemonic: "&Файл" shows "Файл" with Ф underlined (Alt+Ф
// reaches it: see globalKeys).
function caption(text) {
    const at = text.indexOf("&");
    const plain = text.replace("&", "");
    return at < 0 ? [plain] : [plain.slice(0, at), element("u", {text: plain[at]}), plain.slice(at + 1)];
}

function button(name, text, geometry, onClick) {
    const node = placed(element("button", {id: name, type: "button", class: "push-button"}), geometry);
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
