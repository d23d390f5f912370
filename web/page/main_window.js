"use strict";
// The main window: the page itself.

// ---------------------------------------------------------------- main window

const mainControls = {};

function buildMainWindow(texts) {
    // The hosted page comes with the window already drawn, inert, to be seen
    // while the module downloads: here it is built anew, live.
    document.getElementById("Form1").inert = false;
    const client = document.getElementById("client");
    client.replaceChildren();
    const panel1 = placed(element("div", {id: "Panel1", class: "panel lowered double", role: "group", "aria-label": captions.ratingsPanelName}), [0, 0, 601, 401]);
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

    const panel2 = placed(element("div", {id: "Panel2", class: "panel lowered", role: "group", "aria-label": captions.commandsPanelName}), [0, 403, 601, 56]);
    mainControls.Button1 = button("Button1", captions.enterCommand, [8, 10, 201, 35],
                                  () => raise(EVENT.Enter, {after: () => announce(captions.parametersReady)}));
    mainControls.Button2 = button("Button2", captions.showTableCommand, [224, 10, 185, 35], () => showWindow(windows.Form2));
    mainControls.Button3 = button("Button3", captions.exitCommand, [464, 10, 129, 35], exitProgram);
    panel2.append(mainControls.Button1, mainControls.Button2, mainControls.Button3);
    client.append(panel1, panel2);
    buildMenus();
}
