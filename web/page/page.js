"use strict";
// The browser edition's page: it draws the workflow's state, which the
// WebAssembly module hands it, and raises the events the user's actions
// mean. Every number text, availability and pause comes from the module;
// the page only lays out, opens windows and passes texts on.

const EVENT = {InputChanged: 0, Enter: 1, Calculate: 2, Reset: 3, PlotChart: 4, NumberFormat: 5};
const PROGRAM_TITLE = "Motorchar"; // the error box's title, as the desktop program's
// The windows' captions, commands, names and announcements, by name, as the
// module gives them (workflow/window_texts.h).
let captions = null;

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

// The main menu's commands whose availability the state gives, by their ids.
// The worked solution and the study are there when what "Зберігти як ..." saves is.
const MENU_AVAILABILITY = {N4: "saveAvailable", N5: "saveAsAvailable", SolutionEntry: "saveAsAvailable",
                           N7: "printAvailable", N10: "showChartAvailable", N11: "copyChartAvailable",
                           StudyEntry: "saveAsAvailable"};

function drawState(state) {
    const main = state.mainWindow;
    main.parameters.forEach((parameter, i) => showShaded(mainControls[`StaticText${i + 1}`], parameter));
    mainControls.Button1.disabled = !main.enterAvailable;
    mainControls.Button2.disabled = !main.showTableAvailable;
    for (const [id, available] of Object.entries(MENU_AVAILABILITY))
        setAvailable(menuCommands[id], main[available]);

    const table = state.tableWindow;
    table.cells.forEach((value, i) => {
        const cell = tableWindowControls.cells[i];
        showSpoken(cell, value.text, value.name);
        cell.dataset.shade = value.shade;
    });
    tableWindowControls.calculate.disabled = !table.calculateAvailable;
    tableWindowControls.showChart.disabled = !table.showChartAvailable;

    const sheet = state.summarySheet;
    const sheetTexts = [...sheet.ratings, ...sheet.parameters];
    sheetControls.values.forEach((field, i) => {
        field.textContent = sheetTexts[i];
    });
    sheet.cells.forEach((value, i) => {
        const cell = sheetControls.cells[i];
        showSpoken(cell, value.text, value.name);
    });

    showSolution(state.solutionWindow.lines);

    showChartState(state.chartWindow.points, JSON.parse(moduleText("motorchar_chart_extras")));
    if (windows.StudyWindow)
        showStudyMotor();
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
        // A Latin mnemonic ("&U/Uн:") is its own letter on any layout.
        const letters = [mnemonicLetter(event), event.key.toLowerCase()];
        const scope = topWindowScope();
        const target = [...scope.querySelectorAll("u")].map(u => u.closest("button, label")).find(b => b && !b.disabled
            && !b.closest(".menu") && letters.includes(b.querySelector("u").textContent.toLowerCase()));
        if (target) {
            event.preventDefault();
            if (target.htmlFor)
                document.getElementById(target.htmlFor).focus(); // a label's mnemonic reaches its field
            else if (target.classList.contains("menu-title"))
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
    const parts = numberParts(12345.6);
    const decimal = (parts.find(p => p.type === "decimal") || {value: "."}).value;
    const group = (parts.find(p => p.type === "group") || {value: ""}).value;
    const usable = decimal.length === 1 && decimal.charCodeAt(0) < 128 && !/[\d\s]/.test(decimal);
    const decimalSeparator = usable ? decimal : ".";
    return {decimalSeparator, groupSeparator: group === decimalSeparator ? "" : group};
}

// In the browser's language, or the default one where the browser names a
// language no formatter knows (WebKit started under the C locale says "c").
function numberParts(value) {
    try {
        return new Intl.NumberFormat(navigator.language).formatToParts(value);
    } catch (error) {
        return new Intl.NumberFormat().formatToParts(value);
    }
}

let pageTexts = null;

async function start() {
    module = await createMotorcharModule({motorchar: moduleHandlers});
    const texts = JSON.parse(moduleText("motorchar_window_texts"));
    pageTexts = texts;
    captions = texts.captions;
    buildMainWindow(texts);
    buildTableWindow(texts);
    buildSummarySheet(texts);
    buildSolutionWindow();
    buildHelpWindow(texts);
    buildAboutWindow(texts);
    buildChartWindow();
    document.addEventListener("keydown", globalKeys);
    pageFormat = numberFormat();
    module.ccall("motorchar_start", null, ["number", "string"], [pageFormat.decimalSeparator.charCodeAt(0), pageFormat.groupSeparator]);
    giveReportTitle(keptReportTitle());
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

const started = start();
