"use strict";
// The table window, the summary sheet, the worked solution, help and about.

// ---------------------------------------------------------------- table window

const tableWindowControls = {};

// The table's grid as the window's form states it (see ui/windows/table_blocks.h).
function designedTableGrid(form) {
    const grid = {rowY: designedProperty(form, "rowY").map(Number)};
    for (const name of ["headerRowY", "rowHeight", "firstColumnX", "columnStep", "rowHeaderX", "rowHeaderWidth", "cellWidth"])
        grid[name] = designedProperty(form, name);
    return grid;
}

// The two blocks, Panel1 above Panel3, each placed where the window's form
// puts it; the headers and cells in them are made here, on the form's grid.
function buildTableBlocks(parent, texts, form, cellsOut) {
    const grid = designedTableGrid(form);
    for (const [blockIndex, name] of [[0, "Panel1"], [1, "Panel3"]]) {
        const firstRow = blockIndex * 10;
        const block = placedAs(element("div", {id: name, class: "panel lowered table-block",
                                               role: "table", "aria-label": texts.tableBlockNames[blockIndex]}), form, name);
        const rows = texts.tableRowHeaders.map((header, r) => {
            const row = element("div", {role: "row", class: "table-row"});
            row.append(placed(element("div", {role: "rowheader", class: "text-panel row-header", title: header.toolTip,
                                              "aria-label": `${header.text}: ${header.toolTip}`, text: header.text}),
                              [grid.rowHeaderX, grid.rowY[r], grid.rowHeaderWidth, grid.rowHeight]));
            return row;
        });
        for (let j = 0; j < 10; ++j) {
            const x = grid.firstColumnX + grid.columnStep * j;
            const slip = texts.slipHeaders[firstRow + j];
            rows[0].append(placed(element("div", {role: "columnheader", class: "text-panel slip-header", "aria-label": `S = ${slip}`, text: slip}),
                                  [x, grid.headerRowY, grid.cellWidth, grid.rowHeight]));
            for (let q = 0; q < 3; ++q) {
                const index = 3 * (firstRow + j) + q;
                const cell = placed(element("div", {role: "cell", class: "text-panel cell", "data-cell": index}),
                                    [x, grid.rowY[1 + q], grid.cellWidth, grid.rowHeight]);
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
    const window_ = makeWindow("Form2", captions.tableWindowTitle, designedSize("Form2"), {icon: motorcharPictures.table});
    const cells = [];
    buildTableBlocks(window_.body, texts, "Form2", cells);
    const panel2 = placedAs(element("div", {id: "Panel2", class: "panel lowered", role: "group", "aria-label": captions.commandsPanelName}), "Form2", "Panel2");
    const calculate = button("Form2-Button1", captions.calculateCommand, ["Form2", "Button1"],
                             () => raise(EVENT.Calculate, {after: tableCalculated}));
    const showChart = button("Form2-Button2", captions.showChartCommand, ["Form2", "Button2"], () => showWindow(windows.Form3));
    const reset = button("Form2-Button4", captions.resetCommand, ["Form2", "Button4"], () => raise(EVENT.Reset));
    const close = button("Form2-Button3", captions.closeCommand, ["Form2", "Button3"], () => hideWindow(window_));
    panel2.append(...inTabOrder("Form2", {Button1: calculate, Button2: showChart, Button3: close, Button4: reset}));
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

function tableCalculated() {
    announce(captions.tableCalculated);
    fetchWritersAhead();
}

// ---------------------------------------------------------------- summary sheet

const sheetControls = {};

function buildSummarySheet(texts) {
    const window_ = makeWindow("Form6", captions.tableWindowTitle, designedSize("Form6"),
                               {icon: motorcharPictures.motor, position: designedProperty("Form6", "screenPosition")});
    window_.frame.setAttribute("aria-description", captions.summarySheetDescription);
    window_.body.classList.add("sheet");
    const box = placedAs(element("div", {id: "Form6-GroupBox1", class: "sheet-box", role: "group", "aria-labelledby": "Form6-Caption"},
                                 element("span", {id: "Form6-Caption", class: "sheet-caption", text: texts.sheetCaption})),
                         "Form6", "GroupBox1");
    const rows = [...texts.ratingRows, ...texts.parameterRows];
    // A value is as large as its text: only its corner is the form's.
    sheetControls.values = rows.map((row, i) => {
        const name = `StaticText${i + 1}`;
        const [x, y] = designed("Form6", name).box;
        const field = element("output", {id: `Form6-${name}`, class: "sheet-value value", role: "textbox",
                                         "aria-readonly": "true", tabindex: 0, "aria-label": row.name,
                                         style: {left: `${x}px`, top: `${y}px`}});
        box.append(field);
        return field;
    });
    texts.sheetLabels.forEach((text, i) =>
        box.append(placedAs(element("span", {id: `Form6-Label${i + 1}`, class: "sheet-label", "aria-hidden": "true", text}),
                            "Form6", `Label${i + 1}`)));
    window_.body.append(box);
    const cells = [];
    buildTableBlocks(window_.body, texts, "Form6", cells);
    sheetControls.cells = cells;
    window_.body.addEventListener("keydown", copyTableKeys);
    window_.body.addEventListener("contextmenu", copyTableMenu);
}


// ---------------------------------------------------------------- worked solution

const solutionControls = {};

// "Хід розрахунку": the calculated motor's steps as read-only text, a line
// per step, wrapped only where the window is too narrow for it, which the
// keyboard and screen readers go through line by line and from which any
// part can be selected and copied.
function buildSolutionWindow() {
    const window_ = makeWindow("SolutionWindow", captions.solutionWindowTitle, designedSize("SolutionWindow"),
                               {icon: motorcharPictures.table});
    const text = placedAs(element("textarea", {id: "SolutionText", class: "solution-text", readonly: true, wrap: "soft",
                                               spellcheck: "false", "aria-label": captions.solutionWindowTitle}),
                          "SolutionWindow", "SolutionText");
    window_.body.append(text);
    window_.onShow = () => text.focus();
    solutionControls.text = text;
}

function showSolution(lines) {
    const field = solutionControls.text;
    const text = lines.join("\n");
    // The state is drawn at every step of a reveal: the text is put in only
    // when the motor changes, so that the reader's place and selection stay.
    // A new motor's steps are read from their start.
    if (field.value !== text) {
        field.value = text;
        field.setSelectionRange(0, 0);
        field.scrollTo(0, 0);
    }
}

// ---------------------------------------------------------------- help and about

function buildHelpWindow(texts) {
    const window_ = makeWindow("Form5", captions.helpWindowTitle, designedSize("Form5"), {icon: motorcharPictures.help});
    const memo = placedAs(element("textarea", {id: "Memo1", class: "memo", readonly: true, "aria-label": captions.helpTextName}),
                          "Form5", "Memo1");
    memo.value = texts.helpText;
    window_.body.append(memo);
    window_.onShow = () => memo.focus();
}

function buildAboutWindow(texts) {
    const window_ = makeWindow("Form4", captions.aboutWindowTitle, designedSize("Form4"));
    const panel = placedAs(element("div", {id: "Form4-Panel1", class: "panel lowered", role: "group", "aria-label": captions.aboutPanelName}),
                           "Form4", "Panel1");
    const emblem = placedAs(element("img", {id: "Image1", alt: captions.emblemName}), "Form4", "Image1");
    panel.append(emblem);
    texts.aboutLines.forEach((line, i) =>
        panel.append(placedAs(element("p", {id: `Label${i + 1}`, class: "about-line", text: line}), "Form4", `Label${i + 1}`)));
    window_.body.append(panel);
    // The hosted page fetches the picture only when the window first opens.
    window_.onShow = () => {
        if (!emblem.hasAttribute("src"))
            emblem.src = motorcharPictures.emblem;
    };
}
