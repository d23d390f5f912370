"use strict";
// The windows inside the page, the error box and the main window's menus.

// ---------------------------------------------------------------- windows
//
// The table, chart, summary sheet, worked solution, help and about are
// windows inside the page: each opens where the desktop program opens it,
// moves by its title bar, closes by its close box or Escape, and the last one
// turned to is on top.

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
                                    element("div", {class: "error-icon", role: "img", "aria-label": captions.errorIconName}, "×"),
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

// ---------------------------------------------------------------- menus

const menuCommands = {};

function buildMenus() {
    const bar = document.getElementById("MainMenu1");
    bar.replaceChildren(); // the hosted page's drawn menu bar (see buildMainWindow)
    const menus = [
        ["N1", captions.fileMenu, [["N4", captions.saveEntry, () => showWindow(windows.Form6)],
                                   ["N5", captions.saveAsEntry, saveAs],
                                   ["SolutionEntry", captions.solutionEntry, () => showWindow(windows.SolutionWindow)],
                                   ["N14", TEACHER.entry, openTeacherWindow], null,
                                   ["N7", captions.printEntry, printReport],
                                   ["ReportTitleEntry", pageTexts.reportTitle.entry, openReportTitleWindow], null,
                                   ["N9", captions.exitEntry, exitProgram]]],
        ["N2", captions.chartMenu, [["N10", captions.showChartEntry, () => showWindow(windows.Form3)],
                           ["N11", captions.copyChartEntry, copyChart],
                           ["StudyEntry", captions.studyEntry, openStudyWindow]]],
        ["N3", captions.helpMenu, [["N12", captions.helpEntry, () => showWindow(windows.Form5)],
                            ["N13", captions.aboutEntry, () => showWindow(windows.Form4)]]],
    ];
    for (const [name, title, entries] of menus) {
        const list = element("div", {id: `${name}-entries`, class: "menu", role: "menu", hidden: true});
        const opener = element("button", {id: name, type: "button", class: "menu-title", role: "menuitem",
                                          "aria-haspopup": "menu", "aria-expanded": "false"});
        opener.append(...caption(title));
        const entryMnemonics = new Map();
        for (const entry of entries) {
            if (!entry) {
                list.append(element("div", {role: "separator", class: "separator"}));
                continue;
            }
            const [entryName, entryTitle, command] = entry;
            const item = element("button", {id: entryName, type: "button", role: "menuitem", class: "menu-entry"});
            entryMnemonics.set(entryTitle[entryTitle.indexOf("&") + 1].toLowerCase(), item);
            item.append(...caption(entryTitle));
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
