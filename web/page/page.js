"use strict";
// The browser edition's page: it draws the workflow's state, which the
// WebAssembly module hands it, and raises the events the user's actions
// mean. Every number text, availability and pause comes from the module;
// the page only lays out, opens windows and passes texts on.

const EVENT = {InputChanged: 0, Enter: 1, Calculate: 2, Reset: 3, PlotChart: 4, NumberFormat: 5};
const PROGRAM_TITLE = "Motorchar"; // the error box's title, as the desktop program's
const MAIN_TITLE = "Розрахунок механічної характеристики асинхронного двигуна";
const TABLE_TITLE = "Таблиця розрахованих параметрів механічної характеристики асинхронного двигуна";
const CHART_TITLE = "Графік механічної характеристики асинхронного двигуна";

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

// A caption with its mnemonic: "&Файл" shows "Файл" with Ф underlined, and
// Alt+Ф reaches it.
const mnemonics = new Map();
function caption(text, target) {
    const at = text.indexOf("&");
    const plain = text.replace("&", "");
    const nodes = at < 0 ? [plain] : [plain.slice(0, at), element("u", {text: plain[at]}), plain.slice(at + 1)];
    if (at >= 0 && target)
        mnemonics.set(plain[at].toLowerCase(), target);
    return {plain, nodes};
}

function button(name, text, geometry, onClick) {
    const node = placed(element("button", {id: name, type: "button", class: "push-button"}), geometry);
    const {nodes} = caption(text, node);
    node.append(...nodes);
    node.addEventListener("click", onClick);
    return node;
}

// ---------------------------------------------------------------- events
//
// An event raised while none runs starts at once; one raised while another
// pauses waits in the queue, which the running event's pause takes, as the
// desktop program's pause runs the window events that arrive meanwhile.

const queue = [];
const afterSuccess = new Map();
let nextEventId = 1;
let running = false;
let wakePause = null;
let module = null;

function raise(kind, {field = 0, text = "", after} = {}) {
    const id = nextEventId++;
    if (after)
        afterSuccess.set(id, after);
    queue.push(`${id}\n${kind}\n${field}\n${text}`);
    if (wakePause) {
        const wake = wakePause;
        wakePause = null;
        wake();
    } else if (!running) {
        runQueue();
    }
}

async function runQueue() {
    running = true;
    try {
        await module.ccall("motorchar_run_queued_events", null, [], [], {async: true});
    } finally {
        running = false;
    }
    if (queue.length > 0)
        runQueue();
}

const moduleHandlers = {
    showState(json) {
        drawState(JSON.parse(json));
    },
    takeQueuedEvent() {
        return queue.length > 0 ? queue.shift() : null;
    },
    finishEvent(id, succeeded) {
        const after = afterSuccess.get(id);
        afterSuccess.delete(id);
        if (after && succeeded)
            after();
    },
    waitForEventOrTime(milliseconds) {
        return new Promise(resolve => {
            const timer = setTimeout(() => {
                wakePause = null;
                resolve();
            }, milliseconds);
            wakePause = () => {
                clearTimeout(timer);
                resolve();
            };
        });
    },
    showErrorBox(text) {
        return errorBox(text);
    },
};

function moduleText(name) {
    return module.UTF8ToString(module.ccall(name, "number", [], []));
}

// A text the module writes from two numbers.
function moduleCall(name, a, b) {
    return module.UTF8ToString(module.ccall(name, "number", ["number", "number"], [a, b]));
}

// The bytes as the module wrote them: a byte-order mark stays (text
// decoding would drop it).
function moduleBytes(name) {
    const start = module.ccall(name, "number", [], []);
    return module.HEAPU8.slice(start, module.HEAPU8.indexOf(0, start));
}

// ---------------------------------------------------------------- announcements

function announce(text) {
    const region = document.getElementById("announcer");
    region.textContent = "";
    // A new text node, so that the same words twice are spoken twice.
    setTimeout(() => { region.textContent = text; }, 50);
}

// ---------------------------------------------------------------- windows
//
// The table, chart, summary sheet, help and about are windows inside the
// page: each opens where the desktop program opens it, moves by its title
// bar, closes by its close box or Escape, and the last one turned to is on top.

let topLayer = 10;
const windows = {};

function makeWindow(name, title, [width, height], {icon, position} = {}) {
    const body = element("div", {class: "window-body", style: {width: `${width}px`, height: `${height}px`}});
    const close = element("button", {type: "button", class: "close-box", "aria-label": "Закрити", title: "Закрити"}, "×");
    const titleText = element("span", {class: "title-text", id: `${name}-title`, text: title});
    const bar = element("div", {class: "title-bar"},
                        icon ? element("img", {src: icon, alt: "", width: 16, height: 16}) : "", titleText, close);
    // Each a dialog of its own, as assistive technology knows windows in a page.
    const frame = element("section", {id: name, class: "window", role: "dialog",
                                      "aria-labelledby": `${name}-title`, hidden: true, tabindex: -1},
                          bar, body);
    document.getElementById("windows").append(frame);
    const window_ = {name, frame, body, position, onActivate: null, onShow: null, shown: false};
    close.addEventListener("click", () => hideWindow(window_));
    frame.addEventListener("mousedown", () => bringToFront(window_), true);
    frame.addEventListener("focusin", () => bringToFront(window_));
    frame.addEventListener("keydown", event => {
        if (event.key === "Escape") {
            event.stopPropagation();
            hideWindow(window_);
        }
    });
    dragByTitleBar(frame, bar);
    windows[name] = window_;
    return window_;
}

function dragByTitleBar(frame, bar) {
    bar.addEventListener("pointerdown", event => {
        if (event.button !== 0 || event.target.closest("button"))
            return;
        const startX = event.clientX - frame.offsetLeft;
        const startY = event.clientY - frame.offsetTop;
        bar.setPointerCapture(event.pointerId);
        const move = moved => {
            frame.style.left = `${Math.max(0, moved.clientX - startX)}px`;
            frame.style.top = `${Math.max(0, moved.clientY - startY)}px`;
        };
        const stop = () => {
            bar.removeEventListener("pointermove", move);
            bar.removeEventListener("pointerup", stop);
        };
        bar.addEventListener("pointermove", move);
        bar.addEventListener("pointerup", stop);
    });
}

let activeWindow = null;
function bringToFront(window_) {
    if (activeWindow === window_)
        return;
    activeWindow = window_;
    if (window_) {
        window_.frame.style.zIndex = String(++topLayer);
        if (window_.onActivate)
            window_.onActivate();
    }
}

function showWindow(window_) {
    const {frame} = window_;
    if (frame.hidden) {
        frame.hidden = false;
        if (!window_.shown) {
            // Centred in the page the first time, as the desktop centres on the screen.
            const [x, y] = window_.position ? window_.position
                : [Math.max(0, (document.documentElement.clientWidth - frame.offsetWidth) / 2 + window.scrollX),
                   Math.max(0, (window.innerHeight - frame.offsetHeight) / 2 + window.scrollY)];
            frame.style.left = `${x}px`;
            frame.style.top = `${y}px`;
            window_.shown = true;
        }
    }
    activeWindow = null;
    bringToFront(window_);
    if (window_.onShow)
        window_.onShow();
    if (!frame.contains(document.activeElement))
        frame.focus();
}

function hideWindow(window_) {
    window_.frame.hidden = true;
    if (activeWindow === window_)
        activeWindow = null;
    document.getElementById("Edit1").focus();
}

function topWindow() {
    return Object.values(windows).filter(w => !w.frame.hidden)
        .sort((a, b) => Number(b.frame.style.zIndex) - Number(a.frame.style.zIndex))[0] || null;
}

// ---------------------------------------------------------------- error box

let errorBoxOpen = false;
function errorBox(text) {
    return new Promise(resolve => {
        errorBoxOpen = true;
        const previousFocus = document.activeElement;
        const ok = element("button", {type: "button", class: "push-button ok", text: "OK"});
        const box = element("div", {class: "error-box", role: "alertdialog", "aria-modal": "true",
                                    "aria-labelledby": "error-title", "aria-describedby": "error-text"},
                            element("div", {class: "title-bar"}, element("span", {id: "error-title", class: "title-text", text: PROGRAM_TITLE})),
                            element("div", {class: "error-content"},
                                    element("div", {class: "error-icon", role: "img", "aria-label": "Помилка"}, "×"),
                                    element("p", {id: "error-text", text})),
                            element("div", {class: "error-buttons"}, ok));
        const veil = element("div", {class: "modal-veil"}, box);
        document.body.append(veil);
        const close = () => {
            veil.remove();
            errorBoxOpen = false;
            if (previousFocus && document.contains(previousFocus))
                previousFocus.focus();
            resolve();
        };
        ok.addEventListener("click", close);
        box.addEventListener("keydown", event => {
            if (event.key === "Escape" || event.key === "Enter") {
                event.preventDefault();
                close();
            } else if (event.key === "Tab") {
                event.preventDefault(); // the box keeps the keyboard
            }
        });
        ok.focus();
    });
}

// ---------------------------------------------------------------- main window

const mainControls = {};

function buildMainWindow(texts) {
    const client = document.getElementById("client");
    const panel1 = placed(element("div", {id: "Panel1", class: "panel lowered double", role: "group", "aria-label": "Параметри двигуна"}), [0, 0, 601, 401]);
    const groupBox = (name, title, geometry) => placed(element("div", {id: name, class: "group-box", role: "group", "aria-labelledby": `${name}-Caption`},
                                                               element("span", {id: `${name}-Caption`, class: "group-caption", text: title})), geometry);
    const box1 = groupBox("GroupBox1", texts.ratingsCaption, [16, 8, 569, 161]);
    const box2 = groupBox("GroupBox2", texts.parametersCaption, [16, 180, 569, 205]);
    const rowY = [25, 60, 95, 130, 165];
    const editY = [22, 56, 90, 125];
    const fieldY = [24, 59, 94, 129, 164];
    let labelNumber = 1;
    const addRow = (box, row, y, fieldId) => {
        const label = placed(element("label", {id: `Label${labelNumber++}`, class: "row-label", for: fieldId, text: row.label}), [40, y, 336, 20]);
        box.append(label);
        if (row.unit)
            box.append(placed(element("span", {id: `Label${labelNumber++}`, class: "row-label", "aria-hidden": "true", text: row.unit}), [512, y, 52, 20]));
    };
    texts.ratingRows.forEach((row, i) => {
        const id = `Edit${i + 1}`;
        addRow(box1, row, rowY[i], id);
        const edit = placed(element("input", {id, class: "edit", type: "text", value: "0", "aria-label": row.name,
                                              "aria-description": row.unit, autocomplete: "off", spellcheck: "false"}),
                            [384, editY[i], 113, 28]);
        edit.addEventListener("input", () => raise(EVENT.InputChanged, {field: i, text: edit.value}));
        edit.addEventListener("keydown", event => {
            if (event.key === "Enter" && !mainControls.Button1.disabled) {
                event.preventDefault();
                mainControls.Button1.click();
            }
        });
        box1.append(edit);
        mainControls[id] = edit;
    });
    texts.parameterRows.forEach((row, i) => {
        const id = `StaticText${i + 1}`;
        addRow(box2, row, rowY[i], id);
        const field = placed(element("output", {id, class: "parameter-field value", role: "textbox", "aria-readonly": "true",
                                                tabindex: 0, "aria-label": row.name, "aria-description": row.unit || false}),
                             [376, fieldY[i], 113, 24]);
        box2.append(field);
        mainControls[id] = field;
    });
    panel1.append(box1, box2);

    const panel2 = placed(element("div", {id: "Panel2", class: "panel lowered", role: "group", "aria-label": "Команди"}), [0, 403, 601, 56]);
    mainControls.Button1 = button("Button1", "&Ввести параметри двигуна", [8, 10, 201, 35],
                                  () => raise(EVENT.Enter, {after: () => announce("Параметри для розрахунку готові")}));
    mainControls.Button2 = button("Button2", "&Показати таблицю", [224, 10, 185, 35], () => showWindow(windows.Form2));
    mainControls.Button3 = button("Button3", "Ви&хід", [464, 10, 129, 35], exitProgram);
    panel2.append(mainControls.Button1, mainControls.Button2, mainControls.Button3);
    client.append(panel1, panel2);
    buildMenus();
}

// ---------------------------------------------------------------- menus

const menuCommands = {};

function buildMenus() {
    const bar = document.getElementById("MainMenu1");
    const menus = [
        ["N1", "&Файл", [["N4", "&Зберігти", showSummarySheet], ["N5", "Зберігти &як ...", saveAs], null,
                         ["N7", "&Друкувати", printReport], null, ["N9", "&Вихід", exitProgram]]],
        ["N2", "&Графік", [["N10", "&Показати графік", () => showWindow(windows.Form3)],
                           ["N11", "&Копіювати графік", copyChart]]],
        ["N3", "&Довідка", [["N12", "Д&опомога", () => showWindow(windows.Form5)],
                            ["N13", "&Про програму", () => showWindow(windows.Form4)]]],
    ];
    for (const [name, title, entries] of menus) {
        const list = element("div", {id: `${name}-entries`, class: "menu", role: "menu", hidden: true});
        const opener = element("button", {id: name, type: "button", class: "menu-title", role: "menuitem",
                                          "aria-haspopup": "menu", "aria-expanded": "false"});
        opener.append(...caption(title, opener).nodes);
        const entryMnemonics = new Map();
        for (const entry of entries) {
            if (!entry) {
                list.append(element("div", {role: "separator", class: "separator"}));
                continue;
            }
            const [entryName, entryTitle, command] = entry;
            const item = element("button", {id: entryName, type: "button", role: "menuitem", class: "menu-entry"});
            const at = entryTitle.indexOf("&");
            entryMnemonics.set(entryTitle[at + 1].toLowerCase(), item);
            const plain = entryTitle.replace("&", "");
            item.append(plain.slice(0, at), element("u", {text: plain[at]}), plain.slice(at + 1));
            item.addEventListener("click", () => {
                closeMenus();
                if (item.getAttribute("aria-disabled") !== "true")
                    command();
            });
            menuCommands[entryName] = item;
            list.append(item);
        }
        opener.addEventListener("click", () => (list.hidden ? openMenu(opener, list) : closeMenus()));
        list.addEventListener("keydown", event => menuKeys(event, opener, list, entryMnemonics));
        bar.append(element("div", {class: "menu-holder"}, opener, list));
    }
    document.addEventListener("mousedown", event => {
        if (!event.target.closest(".menu-holder"))
            closeMenus();
    });
}

function openMenu(opener, list) {
    closeMenus();
    list.hidden = false;
    opener.setAttribute("aria-expanded", "true");
    list.querySelector("[role=menuitem]").focus();
}

function closeMenus() {
    for (const list of document.querySelectorAll(".menubar .menu")) {
        list.hidden = true;
        list.previousElementSibling.setAttribute("aria-expanded", "false");
    }
}

function menuKeys(event, opener, list, entryMnemonics) {
    const items = [...list.querySelectorAll("[role=menuitem]")];
    const at = items.indexOf(document.activeElement);
    const titles = [...document.querySelectorAll(".menu-title")];
    const step = offset => {
        event.preventDefault();
        items[(at + offset + items.length) % items.length].focus();
    };
    const toMenu = offset => {
        event.preventDefault();
        const next = titles[(titles.indexOf(opener) + offset + titles.length) % titles.length];
        openMenu(next, next.nextElementSibling);
    };
    if (event.key === "ArrowDown") step(1);
    else if (event.key === "ArrowUp") step(-1);
    else if (event.key === "ArrowRight") toMenu(1);
    else if (event.key === "ArrowLeft") toMenu(-1);
    else if (event.key === "Escape") {
        event.preventDefault();
        event.stopPropagation();
        closeMenus();
        opener.focus();
    } else if (entryMnemonics.has(mnemonicLetter(event))) {
        event.preventDefault();
        entryMnemonics.get(mnemonicLetter(event)).click();
    }
}

function setAvailable(command, available) {
    // Unavailable entries stay in the menu, greyed, as on the desktop.
    command.setAttribute("aria-disabled", String(!available));
    command.classList.toggle("disabled", !available);
}

// ---------------------------------------------------------------- table window

const tableWindowControls = {};

function buildTableBlocks(parent, texts, firstBlockY, secondBlockY, style, cellsOut) {
    for (const [blockIndex, y] of [[0, firstBlockY], [1, secondBlockY]]) {
        const firstRow = blockIndex * 10;
        const block = placed(element("div", {id: blockIndex === 0 ? "Panel1" : "Panel3", class: "panel lowered table-block",
                                             role: "table", "aria-label": `Ковзання від ${texts.slipHeaders[firstRow]} до ${texts.slipHeaders[firstRow + 9]}`}),
                             [0, y, style.blockWidth, style.blockHeight]);
        const rows = texts.tableRowHeaders.map((header, r) => {
            const row = element("div", {role: "row", class: "table-row"});
            row.append(placed(element("div", {role: "rowheader", class: "text-panel row-header", title: header.toolTip,
                                              "aria-label": `${header.text}: ${header.toolTip}`, text: header.text}),
                              [8, style.rowY[r], 57, style.rowHeight]));
            return row;
        });
        for (let j = 0; j < 10; ++j) {
            const x = style.firstColumnX + style.columnStep * j;
            const slip = texts.slipHeaders[firstRow + j];
            rows[0].append(placed(element("div", {role: "columnheader", class: "text-panel slip-header", "aria-label": `S = ${slip}`, text: slip}),
                                  [x, style.headerRowY, 65, style.rowHeight]));
            for (let q = 0; q < 3; ++q) {
                const index = 3 * (firstRow + j) + q;
                const cell = placed(element("div", {role: "cell", class: "text-panel cell", "data-cell": index}),
                                    [x, style.rowY[1 + q], 65, style.rowHeight]);
                rows[1 + q].append(cell);
                cellsOut[index] = cell;
            }
        }
        block.append(...rows);
        parent.append(block);
    }
    moveThroughCells(cellsOut);
}

// The sixty cells are one keyboard stop: the arrow keys move by slip and by
// quantity, Home and End go to the row's ends.
function moveThroughCells(cells) {
    let current = 0;
    cells.forEach((cell, index) => {
        cell.tabIndex = index === 0 ? 0 : -1;
        cell.addEventListener("focus", () => {
            cells[current].tabIndex = -1;
            current = index;
            cell.tabIndex = 0;
        });
        cell.addEventListener("keydown", event => {
            const slip = Math.floor(index / 3), quantity = index % 3;
            const to = {ArrowLeft: [slip - 1, quantity], ArrowRight: [slip + 1, quantity], ArrowUp: [slip, quantity - 1],
                        ArrowDown: [slip, quantity + 1], Home: [0, quantity], End: [19, quantity]}[event.key];
            if (!to)
                return;
            event.preventDefault();
            const [s, q] = to;
            if (s >= 0 && s < 20 && q >= 0 && q < 3)
                cells[3 * s + q].focus();
        });
    });
}

function buildTableWindow(texts) {
    const window_ = makeWindow("Form2", TABLE_TITLE, [793, 486], {icon: motorcharPictures.table});
    const cells = [];
    buildTableBlocks(window_.body, texts, 0, 217,
                     {blockWidth: 793, blockHeight: 217, rowY: [16, 65, 113, 161], headerRowY: 17, rowHeight: 41,
                      firstColumnX: 72, columnStep: 72}, cells);
    const panel2 = placed(element("div", {id: "Panel2", class: "panel lowered", role: "group", "aria-label": "Команди"}), [0, 437, 793, 49]);
    const calculate = button("Form2-Button1", "&Розрахувати параметри механічної характеристики", [8, 7, 361, 35],
                             () => raise(EVENT.Calculate, {after: () => announce("Таблицю розраховано")}));
    const showChart = button("Form2-Button2", "Показати &графік", [384, 7, 137, 35], () => showWindow(windows.Form3));
    const reset = button("Form2-Button4", "&Зброс параметрів", [536, 7, 145, 35], () => raise(EVENT.Reset));
    const close = button("Form2-Button3", "За&крити", [696, 7, 89, 35], () => hideWindow(window_));
    // The keyboard order is the designer's: Close comes before Reset.
    panel2.append(calculate, showChart, close, reset);
    window_.body.append(panel2);
    window_.body.addEventListener("keydown", copyTableKeys);
    window_.body.addEventListener("contextmenu", copyTableMenu);
    Object.assign(tableWindowControls, {cells, calculate, showChart, reset, close});
    // Turned to, the table puts the keyboard on its first available command.
    window_.onActivate = () => {
        const first = [calculate, showChart, close, reset].find(b => !b.disabled);
        if (first)
            setTimeout(() => first.focus());
    };
}

// ---------------------------------------------------------------- summary sheet

const sheetControls = {};

function buildSummarySheet(texts) {
    const window_ = makeWindow("Form6", TABLE_TITLE, [736, 415], {icon: motorcharPictures.motor, position: [41, 66]});
    window_.frame.setAttribute("aria-description", "Зведений аркуш: параметри двигуна і таблиця механічної характеристики");
    window_.body.classList.add("sheet");
    const box = placed(element("div", {id: "Form6-GroupBox1", class: "sheet-box", role: "group", "aria-labelledby": "Form6-Caption"},
                               element("span", {id: "Form6-Caption", class: "sheet-caption", text: texts.sheetCaption})),
                       [0, 0, 735, 179]);
    const fieldPositions = [[96, 24], [96, 52], [96, 80], [96, 108], [384, 24], [384, 52], [384, 80], [384, 108], [384, 136]];
    const rows = [...texts.ratingRows, ...texts.parameterRows];
    sheetControls.values = fieldPositions.map(([x, y], i) => {
        const field = element("output", {id: `Form6-StaticText${i + 1}`, class: "sheet-value value", role: "textbox",
                                         "aria-readonly": "true", tabindex: 0, "aria-label": rows[i].name,
                                         style: {left: `${x}px`, top: `${y}px`}});
        box.append(field);
        return field;
    });
    // Each label has the room up to the next field or unit.
    const labelPlaces = [[16, 25, 78], [200, 26, 90], [16, 53, 78], [200, 53, 90], [16, 81, 78], [200, 82, 90],
                         [16, 109, 78], [200, 110, 90], [296, 25, 86], [496, 25, 90], [296, 53, 86], [496, 53, 90],
                         [296, 82, 86], [496, 82, 90], [296, 109, 86], [296, 137, 86]];
    texts.sheetLabels.forEach((text, i) => {
        const [x, y, width] = labelPlaces[i];
        box.append(placed(element("span", {id: `Form6-Label${i + 1}`, class: "sheet-label", "aria-hidden": "true", text}),
                          [x, y, width, 20]));
    });
    window_.body.append(box);
    const cells = [];
    buildTableBlocks(window_.body, texts, 178, 296,
                     {blockWidth: 735, blockHeight: 118, rowY: [9, 34, 59, 84], headerRowY: 9, rowHeight: 25,
                      firstColumnX: 66, columnStep: 66}, cells);
    sheetControls.cells = cells;
    window_.body.addEventListener("keydown", copyTableKeys);
    window_.body.addEventListener("contextmenu", copyTableMenu);
}

function showSummarySheet() {
    showWindow(windows.Form6);
}

// ---------------------------------------------------------------- help and about

function buildHelpWindow(texts) {
    const window_ = makeWindow("Form5", "Довідкова інформація", [536, 348], {icon: motorcharPictures.help});
    const memo = element("textarea", {id: "Memo1", class: "memo", readonly: true, "aria-label": "Інструкція по користуванню програмою"});
    memo.value = texts.helpText;
    window_.body.append(memo);
    window_.onShow = () => memo.focus();
}

function buildAboutWindow(texts) {
    const window_ = makeWindow("Form4", "Інформація", [390, 163]);
    const panel = placed(element("div", {id: "Form4-Panel1", class: "panel lowered", role: "group", "aria-label": "Про програму"}), [0, 0, 390, 163]);
    panel.append(placed(element("img", {id: "Image1", src: motorcharPictures.emblem, alt: "Емблема програми"}), [8, 8, 147, 142]));
    const geometry = [[144, 8, 241, 33], [160, 40, 225, 33], [168, 72, 214, 33], [152, 104, 230, 17], [144, 120, 230, 17], [152, 136, 230, 17]];
    texts.aboutLines.forEach((line, i) => panel.append(placed(element("p", {id: `Label${i + 1}`, class: "about-line", text: line}), geometry[i])));
    window_.body.append(panel);
}

// ---------------------------------------------------------------- chart window
//
// The chart's view: a rectangle dragged down and to the right with the left
// button zooms into it in eight animated steps; dragged the other way, or a
// double click, goes back to the whole view; the right button drags the
// plot, and a right click without dragging opens the chart's menu. Over a
// marker the pointer shows its tooltip, elsewhere a read-out of the values
// under it. From the keyboard, the arrow keys, Home and End go from point
// to point in order of slip, each point's tooltip shown and announced.

const chart = {
    points: [], extras: null, chosen: {curve: false, landmarks: false},
    torque: [0, 5], slip: [0, 1], layout: null, canvas: null, cursorSlip: null,
    tooltip: null, readout: null, selection: null, animation: null,
};

function chartModel() {
    return {points: chart.points, extras: chart.extras, chosen: chart.chosen, torque: chart.torque, slip: chart.slip,
            format: pageFormat};
}

function redrawChart() {
    chart.layout = drawChart(chart.canvas.getContext("2d"), chartModel());
}

function fitTorqueAxis() {
    chart.torque = fittedTorqueRange(chartModel(), chart.torque);
}

function wholeTorqueRange() {
    return markersRange(chart.points) || chart.torque;
}

function zoomTo(torque, slip) {
    clearInterval(chart.animation);
    const fromTorque = chart.torque, fromSlip = chart.slip;
    let step = 0;
    const blend = (a, b, t) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];
    chart.animation = setInterval(() => {
        ++step;
        chart.torque = blend(fromTorque, torque, step / 8);
        chart.slip = blend(fromSlip, slip, step / 8);
        redrawChart();
        if (step === 8)
            clearInterval(chart.animation);
    }, 25);
}

function chartPosition(event) {
    const box = chart.canvas.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
}

function insidePlot([x, y]) {
    const {left, right, top, bottom} = chart.layout;
    return x >= left && x <= right && y >= top && y <= bottom;
}

function showChartTip(text, [x, y]) {
    chart.readout.hidden = true;
    chart.tooltip.textContent = text;
    chart.tooltip.hidden = false;
    chart.tooltip.style.left = `${x + 12}px`;
    chart.tooltip.style.top = `${y + 16}px`;
}

function hideChartTip() {
    chart.tooltip.hidden = true;
}

function pointerMoved(event) {
    const position = chartPosition(event);
    if (chart.selection || !insidePlot(position)) {
        chart.readout.hidden = true;
        hideChartTip();
        return;
    }
    let nearest = null, nearestDistance = 6;
    for (const point of chart.points) {
        const [x, y] = toPixel(chart.layout, chartModel(), ...point);
        const distance = Math.hypot(x - position[0], y - position[1]);
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = point;
        }
    }
    if (nearest) {
        showChartTip(moduleCall("motorchar_marker_tooltip", nearest[0], nearest[1]), position);
        return;
    }
    hideChartTip();
    const [torque, slip] = toValue(chart.layout, chartModel(), ...position);
    chart.readout.textContent = moduleCall("motorchar_pointer_readout", slip, torque);
    chart.readout.hidden = false;
    chart.readout.style.left = `${chart.layout.right - chart.readout.offsetWidth - 4}px`;
    chart.readout.style.top = `${chart.layout.top + 4}px`;
}

function chartMouse(canvas) {
    let press = null, last = null;
    canvas.addEventListener("pointerdown", event => {
        if (event.button !== 0 && event.button !== 2)
            return;
        canvas.setPointerCapture(event.pointerId);
        press = {button: event.button, at: chartPosition(event)};
        last = press.at;
        if (event.button === 0) {
            chart.selection = element("div", {class: "selection-rect"});
            canvas.parentElement.append(chart.selection);
        }
    });
    canvas.addEventListener("pointermove", event => {
        if (!press) {
            pointerMoved(event);
            return;
        }
        const at = chartPosition(event);
        if (press.button === 2) {
            const [t0, s0] = toValue(chart.layout, chartModel(), ...last);
            const [t1, s1] = toValue(chart.layout, chartModel(), ...at);
            chart.torque = [chart.torque[0] + t0 - t1, chart.torque[1] + t0 - t1];
            chart.slip = [chart.slip[0] + s0 - s1, chart.slip[1] + s0 - s1];
            redrawChart();
        } else {
            Object.assign(chart.selection.style, {
                left: `${Math.min(press.at[0], at[0])}px`, top: `${Math.min(press.at[1], at[1])}px`,
                width: `${Math.abs(at[0] - press.at[0])}px`, height: `${Math.abs(at[1] - press.at[1])}px`});
        }
        last = at;
    });
    canvas.addEventListener("pointerup", event => {
        if (!press)
            return;
        const at = chartPosition(event);
        const [dx, dy] = [at[0] - press.at[0], at[1] - press.at[1]];
        if (press.button === 2 && Math.abs(dx) + Math.abs(dy) < 10) {
            openChartMenu(event.clientX, event.clientY);
        } else if (press.button === 0) {
            chart.selection.remove();
            chart.selection = null;
            if (Math.abs(dx) + Math.abs(dy) >= 1) {
                if (dx > 0 && dy > 0) {
                    const [t0, s0] = toValue(chart.layout, chartModel(), ...press.at);
                    const [t1, s1] = toValue(chart.layout, chartModel(), ...at);
                    zoomTo([t0, t1], [s0, s1]);
                } else {
                    zoomTo(wholeTorqueRange(), [0, 1]);
                }
            }
        }
        press = null;
    });
    canvas.addEventListener("dblclick", () => zoomTo(wholeTorqueRange(), [0, 1]));
    canvas.addEventListener("contextmenu", event => event.preventDefault());
    canvas.addEventListener("pointerleave", () => {
        chart.readout.hidden = true;
        hideChartTip();
    });
}

function openChartMenu(x, y) {
    const entries = [["curve", "Показати криву"], ["landmarks", "Позначити характерні точки"]];
    contextMenu(x, y, entries.map(([key, text]) => [text, () => {
        chart.chosen = {...chart.chosen, [key]: !chart.chosen[key]};
        fitTorqueAxis();
        redrawChart();
    }, chart.chosen[key]]));
}

// The points the keyboard visits, in order of slip: the markers, and the
// landmarks while they are drawn.
function chartStops() {
    const stops = chart.points.map(([torque, slip]) => ({torque, slip,
        text: moduleCall("motorchar_marker_tooltip", torque, slip)}));
    if (drawnExtras(chartModel()).landmarks)
        chart.extras.landmarks.forEach(([torque, slip], i) => stops.push({torque, slip, text: chart.extras.landmarkTexts[i]}));
    return stops.map((stop, i) => ({...stop, i})).sort((a, b) => a.slip - b.slip || a.i - b.i);
}

function chartKeys(event) {
    if (event.key === "ContextMenu" || (event.shiftKey && event.key === "F10")) {
        event.preventDefault();
        const box = chart.canvas.getBoundingClientRect();
        openChartMenu(box.left + (chart.layout.left + chart.layout.right) / 2, box.top + (chart.layout.top + chart.layout.bottom) / 2);
        return;
    }
    const stops = chartStops();
    if (stops.length === 0 || !["ArrowRight", "ArrowDown", "ArrowLeft", "ArrowUp", "Home", "End"].includes(event.key))
        return;
    event.preventDefault();
    let at = 0;
    const placed = chart.cursorSlip !== null;
    if (placed) {
        while (at + 1 < stops.length && stops[at].slip < chart.cursorSlip)
            ++at;
    }
    if ((event.key === "ArrowRight" || event.key === "ArrowDown") && placed && at + 1 < stops.length)
        ++at;
    else if ((event.key === "ArrowLeft" || event.key === "ArrowUp") && placed && at > 0)
        --at;
    else if (event.key === "Home")
        at = 0;
    else if (event.key === "End")
        at = stops.length - 1;
    const stop = stops[at];
    chart.cursorSlip = stop.slip;
    showChartTip(stop.text, toPixel(chart.layout, chartModel(), stop.torque, stop.slip));
    announce(stop.text);
}

function buildChartWindow() {
    const window_ = makeWindow("Form3", CHART_TITLE, [788, 496], {icon: motorcharPictures.chart});
    const canvas = element("canvas", {id: "Chart1", width: 788, height: 496, tabindex: 0, role: "img",
                                      "aria-label": "МЕХАНІЧНА ХАРАКТЕРИСТИКА АСИНХРОННОГО ДВИГУНА",
                                      "aria-description": "S - ковзання від 0 до 1 за М - момент  (Нм)"});
    chart.tooltip = element("div", {id: "ChartToolTip", class: "chart-tip", role: "tooltip", hidden: true});
    chart.readout = element("div", {id: "PointerReadout", class: "pointer-readout", hidden: true});
    window_.body.append(canvas, chart.tooltip, chart.readout);
    chart.canvas = canvas;
    chartMouse(canvas);
    canvas.addEventListener("keydown", chartKeys);
    canvas.addEventListener("blur", () => {
        chart.cursorSlip = null;
        hideChartTip();
    });
    redrawChart();
    // The chart plots the table as it stands each time it is turned to.
    window_.onActivate = () => setTimeout(() => raise(EVENT.PlotChart));
    window_.onShow = () => canvas.focus();
}

// The markers and the calculated motor's extras as the state has them; the
// torque axis is fitted anew when the markers change, or the extras drawn.
function showChartState(points, extras) {
    const markersChanged = JSON.stringify(points) !== JSON.stringify(chart.points);
    const extrasChanged = JSON.stringify(extras) !== JSON.stringify(chart.extras);
    chart.points = points;
    chart.extras = extras;
    if (markersChanged || (extrasChanged && (chart.chosen.curve || chart.chosen.landmarks))) {
        fitTorqueAxis();
        redrawChart();
    }
}

// ---------------------------------------------------------------- copying and saving

function copyTableKeys(event) {
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "c" && !window.getSelection().toString()) {
        event.preventDefault();
        copyTable();
    }
}

function copyTableMenu(event) {
    if (!calculatedMotor())
        return;
    event.preventDefault();
    contextMenu(event.clientX, event.clientY, [["Копіювати таблицю", copyTable]]);
}

function contextMenu(x, y, entries) {
    closeContextMenu();
    const list = element("div", {id: "context-menu", class: "menu context", role: "menu",
                                 style: {left: `${x + window.scrollX}px`, top: `${y + window.scrollY}px`}});
    for (const [text, command, checked] of entries) {
        const checkable = checked !== undefined;
        const item = element("button", {type: "button", role: checkable ? "menuitemcheckbox" : "menuitem",
                                         class: "menu-entry", "aria-checked": checkable ? String(checked) : false, text});
        item.addEventListener("click", () => {
            closeContextMenu();
            command();
        });
        list.append(item);
    }
    list.addEventListener("keydown", event => {
        const items = [...list.children];
        const at = items.indexOf(document.activeElement);
        if (event.key === "Escape") {
            event.stopPropagation();
            closeContextMenu();
        } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
            event.preventDefault();
            items[(at + (event.key === "ArrowDown" ? 1 : -1) + items.length) % items.length].focus();
        }
    });
    document.body.append(list);
    list.firstChild.focus();
    setTimeout(() => document.addEventListener("mousedown", closeContextMenuOutside));
}

function closeContextMenuOutside(event) {
    if (!event.target.closest("#context-menu"))
        closeContextMenu();
}

function closeContextMenu() {
    document.removeEventListener("mousedown", closeContextMenuOutside);
    const open = document.getElementById("context-menu");
    if (open)
        open.remove();
}

function calculatedMotor() {
    return JSON.parse(moduleText("motorchar_calculated_motor"));
}

async function copyTable() {
    if (!calculatedMotor())
        return;
    const plain = moduleText("motorchar_table_tab_separated");
    const html = moduleText("motorchar_table_html");
    try {
        await navigator.clipboard.write([new ClipboardItem({
            "text/plain": new Blob([plain], {type: "text/plain"}),
            "text/html": new Blob([html], {type: "text/html"}),
        })]);
        announce("Таблицю скопійовано");
    } catch (error) {
        await errorBox("Cannot open clipboard.");
    }
}

function download(fileName, blob) {
    const link = element("a", {href: URL.createObjectURL(blob), download: fileName});
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// "Зберігти як ...": the report, the table or the chart of the calculated
// motor, as a download named after the motor; the kind chosen last is
// offered first.
function saveAs() {
    const motor = calculatedMotor();
    if (!motor)
        return;
    const kinds = pageTexts.resultFileKinds;
    const lastKind = remembered("motorchar.saveKind");
    let chosen = Math.max(0, kinds.findIndex(kind => kind.suffix === lastKind));
    const name = element("input", {id: "SaveName", class: "save-name", type: "text", "aria-label": "Ім'я файлу",
                                   value: moduleText("motorchar_file_stem"), spellcheck: "false"});
    const choices = element("div", {class: "save-kinds", role: "radiogroup", "aria-label": "Тип файлу"});
    kinds.forEach((kind, i) => {
        const radio = element("input", {type: "radio", name: "save-kind", id: `SaveKind-${kind.suffix}`, value: i,
                                        checked: i === chosen});
        radio.addEventListener("change", () => { chosen = i; });
        choices.append(element("label", {class: "save-kind"}, radio, ` ${kind.filter}`));
    });
    const save = element("button", {type: "button", class: "push-button", id: "SaveButton", text: "Зберегти"});
    const cancel = element("button", {type: "button", class: "push-button", id: "CancelButton", text: "Скасувати"});
    const dialog = element("div", {class: "save-dialog", role: "dialog", "aria-modal": "true", "aria-labelledby": "save-title"},
                           element("div", {class: "title-bar"}, element("span", {id: "save-title", class: "title-text", text: "Зберігти як"})),
                           element("div", {class: "save-content"},
                                   element("label", {for: "SaveName", text: "Ім'я файлу:"}), name, choices),
                           element("div", {class: "error-buttons"}, save, cancel));
    const veil = element("div", {class: "modal-veil"}, dialog);
    document.body.append(veil);
    const previousFocus = document.activeElement;
    const close = () => {
        veil.remove();
        if (previousFocus && document.contains(previousFocus))
            previousFocus.focus();
    };
    const accept = async () => {
        const kind = kinds[chosen];
        const stem = name.value.trim().replace(new RegExp(`\\.${kind.suffix}$`, "i"), "") || moduleText("motorchar_file_stem");
        close();
        const fileName = `${stem}.${kind.suffix}`;
        download(fileName, await resultFile(kind.suffix, motor));
        remember("motorchar.saveKind", kind.suffix);
        announce(`Збережено: ${fileName}`);
    };
    save.addEventListener("click", accept);
    cancel.addEventListener("click", close);
    dialog.addEventListener("keydown", event => {
        if (event.key === "Escape") {
            event.preventDefault();
            event.stopPropagation();
            close();
        } else if (event.key === "Enter" && event.target !== cancel) {
            event.preventDefault();
            accept();
        }
    });
    name.focus();
    name.select();
}

// What the page remembers between visits, where the browser lets a page
// opened from disk keep it (some do not: then nothing is remembered).
function remembered(key) {
    try {
        return localStorage.getItem(key);
    } catch (error) {
        return null;
    }
}

function remember(key, value) {
    try {
        localStorage.setItem(key, value);
    } catch (error) {
        // Nothing kept: the next Save As offers the report first.
    }
}

// The chart as a picture: the chart window's view when it shows the
// calculated motor, else the motor's whole chart.
function chartPictureModel(motor) {
    if (JSON.stringify(chart.points) === JSON.stringify(motor.chartPoints))
        return chartModel();
    return wholeMotorChart(motor, chart.extras, chart.chosen, pageFormat);
}

function chartPng(model) {
    const canvas = element("canvas", {width: CHART_SIZE.width, height: CHART_SIZE.height});
    drawChart(canvas.getContext("2d"), model);
    return new Promise(resolve => canvas.toBlob(resolve, "image/png"));
}

async function resultFile(suffix, motor) {
    if (suffix === "csv")
        return new Blob([moduleBytes("motorchar_table_csv")], {type: "text/csv"});
    if (suffix === "png")
        return chartPng(chartPictureModel(motor));
    return reportPdf(pageTexts, motor, wholeMotorChart(motor, chart.extras, chart.chosen, pageFormat), motorcharPdfFonts);
}

function printReport() {
    const motor = calculatedMotor();
    if (!motor)
        return;
    fillPrintedReport(document.getElementById("report"), pageTexts, motor,
                      wholeMotorChart(motor, chart.extras, chart.chosen, pageFormat));
    window.print();
}

async function copyChart() {
    if (!calculatedMotor())
        return;
    try {
        const picture = await new Promise(resolve => chart.canvas.toBlob(resolve, "image/png"));
        await navigator.clipboard.write([new ClipboardItem({"image/png": picture})]);
        announce("Графік скопійовано");
    } catch (error) {
        await errorBox("Cannot open clipboard.");
    }
}

// ---------------------------------------------------------------- exit

// A page cannot close a tab it did not open: Exit closes the page's windows
// and says so; the page starts anew when reloaded.
function exitProgram() {
    for (const window_ of Object.values(windows))
        window_.frame.hidden = true;
    window.close();
    document.getElementById("Form1").hidden = true;
    document.getElementById("ended").hidden = false;
    document.getElementById("ended").focus();
}

// ---------------------------------------------------------------- drawing the state

function showShaded(field, value) {
    if (field.textContent !== value.text)
        field.textContent = value.text;
    field.dataset.shade = value.shade;
}

// A table's cell: the text shown, and for screen readers, which read a
// cell's text rather than its label, the whole name in its place
// ("W при S = 0,05: 149,24 1/с").
function showSpoken(cell, shown, spoken) {
    if (!cell.firstChild)
        cell.append(element("span", {class: "visually-hidden"}), element("span", {class: "shown", "aria-hidden": "true"}));
    cell.firstChild.textContent = spoken;
    cell.lastChild.textContent = shown;
}

function drawState(state) {
    const main = state.mainWindow;
    for (let i = 1; i <= 5; ++i)
        showShaded(mainControls[`StaticText${i}`], main[`StaticText${i}`]);
    mainControls.Button1.disabled = !main.Button1;
    mainControls.Button2.disabled = !main.Button2;
    for (const name of ["N4", "N5", "N7", "N10", "N11"])
        setAvailable(menuCommands[name], main[name]);

    const table = state.tableWindow;
    table.cells.forEach((value, i) => {
        const cell = tableWindowControls.cells[i];
        showSpoken(cell, value.text, value.name);
        cell.dataset.shade = value.shade;
    });
    tableWindowControls.calculate.disabled = !table.Button1;
    tableWindowControls.showChart.disabled = !table.Button2;

    const sheet = state.summarySheet;
    sheetControls.values.forEach((field, i) => {
        field.textContent = sheet[`StaticText${i + 1}`];
    });
    sheet.cells.forEach((value, i) => {
        const cell = sheetControls.cells[i];
        showSpoken(cell, value.text, value.name);
    });

    showChartState(state.chartWindow.Series1, JSON.parse(moduleText("motorchar_chart_extras")));
}

// ---------------------------------------------------------------- keyboard

function globalKeys(event) {
    if (errorBoxOpen)
        return;
    const key = event.key;
    const ctrl = event.ctrlKey || event.metaKey;
    const command = name => {
        event.preventDefault();
        const item = menuCommands[name];
        if (item.getAttribute("aria-disabled") !== "true")
            item.click();
    };
    if (key === "F1") command("N12");
    else if (ctrl && event.shiftKey && key.toLowerCase() === "s") command("N5");
    else if (ctrl && !event.shiftKey && key.toLowerCase() === "s") command("N4");
    else if (ctrl && key.toLowerCase() === "p") command("N7");
    else if (event.altKey && !ctrl) {
        const letter = mnemonicLetter(event);
        const scope = topWindowScope();
        const target = [...scope.querySelectorAll("u")].map(u => u.closest("button")).find(b => b && !b.disabled
            && !b.closest(".menu") && b.querySelector("u").textContent.toLowerCase() === letter);
        if (target) {
            event.preventDefault();
            if (target.classList.contains("menu-title"))
                openMenu(target, target.nextElementSibling);
            else
                target.click();
        }
    }
}

// The key of a mnemonic: the letter typed, or where the browser gives none
// with Alt (or a Latin one), the Ukrainian layout's letter on that key.
const UKRAINIAN_KEYS = {
    KeyQ: "й", KeyW: "ц", KeyE: "у", KeyR: "к", KeyT: "е", KeyY: "н", KeyU: "г", KeyI: "ш", KeyO: "щ", KeyP: "з",
    BracketLeft: "х", BracketRight: "ї", KeyA: "ф", KeyS: "і", KeyD: "в", KeyF: "а", KeyG: "п", KeyH: "р",
    KeyJ: "о", KeyK: "л", KeyL: "д", Semicolon: "ж", Quote: "є", KeyZ: "я", KeyX: "ч", KeyC: "с", KeyV: "м",
    KeyB: "и", KeyN: "т", KeyM: "ь", Comma: "б", Period: "ю",
};
function mnemonicLetter(event) {
    const typed = event.key.length === 1 ? event.key.toLowerCase() : "";
    return /[а-яіїєґ]/.test(typed) ? typed : (UKRAINIAN_KEYS[event.code] || typed);
}

// Mnemonics reach the controls of the window the keyboard is in.
function topWindowScope() {
    const inWindow = document.activeElement && document.activeElement.closest(".window");
    return inWindow || document.getElementById("Form1");
}

// ---------------------------------------------------------------- start

// The number format of the browser's language, as the desktop takes it from
// the regional settings: a decimal separator that is one ASCII sign, else ".".
let pageFormat = {decimalSeparator: ".", groupSeparator: ","};
function numberFormat() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(12345.6);
    const decimal = (parts.find(p => p.type === "decimal") || {value: "."}).value;
    const group = (parts.find(p => p.type === "group") || {value: ""}).value;
    const usable = decimal.length === 1 && decimal.charCodeAt(0) < 128 && !/[\d\s]/.test(decimal);
    const decimalSeparator = usable ? decimal : ".";
    return {decimalSeparator, groupSeparator: group === decimalSeparator ? "" : group};
}

let pageTexts = null;

async function start() {
    module = await createMotorcharModule({motorchar: moduleHandlers});
    const texts = JSON.parse(moduleText("motorchar_window_texts"));
    pageTexts = texts;
    buildMainWindow(texts);
    buildTableWindow(texts);
    buildSummarySheet(texts);
    buildHelpWindow(texts);
    buildAboutWindow(texts);
    buildChartWindow();
    document.addEventListener("keydown", globalKeys);
    pageFormat = numberFormat();
    module.ccall("motorchar_start", null, ["number", "string"], [pageFormat.decimalSeparator.charCodeAt(0), pageFormat.groupSeparator]);
    // The browser's language changed: later texts are read and written in its format.
    window.addEventListener("languagechange", () => {
        pageFormat = numberFormat();
        raise(EVENT.NumberFormat, {field: pageFormat.decimalSeparator.charCodeAt(0), text: pageFormat.groupSeparator});
        redrawChart();
    });
    const first = mainControls.Edit1;
    first.focus();
    first.select();
    document.body.dataset.ready = "true";
    performance.mark("motorchar-ready"); // the fields take input from here on
}

start();
