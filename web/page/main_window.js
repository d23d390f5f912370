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
    const panel1 = placedAs(element("div", {id: "Panel1", class: "panel lowered double", role: "group", "aria-label": captions.ratingsPanelName}), "Form1", "Panel1");
    const groupBox = (name, title) => placedAs(element("div", {id: name, class: "group-box", role: "group", "aria-labelledby": `${name}-Caption`},
                                                       element("span", {id: `${name}-Caption`, class: "group-caption", text: title})), "Form1", name);
    const box1 = groupBox("GroupBox1", texts.ratingsCaption);
    const box2 = groupBox("GroupBox2", texts.parametersCaption);
    // The designer's label names run over both group boxes: each row's label, then its unit.
    let labelNumber = 1;
    const addRow = (box, row, fieldId) => {
        const labelId = `Label${labelNumber++}`;
        box.append(placedAs(element("label", {id: labelId, class: "row-label", for: fieldId, text: row.label}), "Form1", labelId));
        if (row.unit) {
            const unitId = `Label${labelNumber++}`;
            box.append(placedAs(element("span", {id: unitId, class: "row-label", "aria-hidden": "true", text: row.unit}), "Form1", unitId));
        }
    };
    texts.ratingRows.forEach((row, i) => {
        const id = `Edit${i + 1}`;
        addRow(box1, row, id);
        const edit = placedAs(element("input", {id, class: "edit", type: "text", value: "0", "aria-label": row.name,
                                                "aria-description": row.unit, autocomplete: "off", spellcheck: "false"}),
                              "Form1", id);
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
        addRow(box2, row, id);
        const field = placedAs(element("output", {id, class: "parameter-field value", role: "textbox", "aria-readonly": "true",
                                                  tabindex: 0, "aria-label": row.name, "aria-description": row.unit || false}),
                               "Form1", id);
        box2.append(field);
        mainControls[id] = field;
    });
    panel1.append(box1, box2);

    const panel2 = placedAs(element("div", {id: "Panel2", class: "panel lowered", role: "group", "aria-label": captions.commandsPanelName}), "Form1", "Panel2");
    mainControls.Button1 = button("Button1", captions.enterCommand, ["Form1", "Button1"],
                                  () => raise(EVENT.Enter, {after: () => announce(captions.parametersReady)}));
    mainControls.Button2 = button("Button2", captions.showTableCommand, ["Form1", "Button2"], () => showWindow(windows.Form2));
    mainControls.Button3 = button("Button3", captions.exitCommand, ["Form1", "Button3"], exitProgram);
    const {Button1, Button2, Button3} = mainControls;
    panel2.append(...inTabOrder("Form1", {Button1, Button2, Button3}));
    client.append(panel1, panel2);
    buildMenus();
}
