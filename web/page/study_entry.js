"use strict";
// The study window's entry ("Графік" > "Дослідження характеристики ..."):
// the single file carries the window's scripts (study_window.js,
// study_chart.js) and has the study in its module; the hosted site fetches
// the two together when the window first opens.

// The module with the study; the hosted site's comes with the window's scripts.
let studyModule = null;
async function studyTools() {
    studyModule = await siteModule(studyModule, "studyScript", "createStudyModule");
    return studyModule;
}

async function openStudyWindow() {
    if (!await studyTools())
        return errorBox(`Cannot open window "${captions.studyWindowTitle}": the network is not available.`);
    if (!windows.StudyWindow)
        buildStudyWindow();
    showStudyMotor();
    showWindow(windows.StudyWindow);
}

