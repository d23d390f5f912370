"use strict";
// The study window's entry ("Графік" > "Дослідження характеристики ..."):
// the single file carries the window's scripts (study_window.js,
// study_chart.js) and has the study in its module; the hosted site fetches
// the two together when the window first opens.

// The module with the study: the single file's own one, else the hosted
// site's with the window's scripts. Null where it cannot be had (tried again
// next time).
let studyModule = null;
async function studyTools() {
    if (!studyModule && typeof motorcharSite === "undefined")
        studyModule = module;
    else if (!studyModule && await writerScript("studyScript", () => window.createStudyModule)) {
        studyModule = await createStudyModule();
        giveModuleReportTitle(studyModule, givenReportTitle);
    }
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

