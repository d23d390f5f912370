"use strict";
// "Варіанти для групи ...": the teacher's tools, as the command line's
// `batch`, `quiz` and `variants` give them. The module reads the class list,
// calculates each row, names its report and writes the answer key, the
// Moodle quiz and the variants (web/teacher_events.cpp); the page decodes
// the list's bytes, draws each report as "Зберігти як ..." draws it, packs
// the files into one ZIP and downloads it.

const TEACHER = {
    entry: "Варіанти для &групи ...",
    title: "Варіанти для групи",
};

// The quizzes `motorchar quiz` writes: the kind of questions and the file's format.
const QUIZ_KINDS = [
    {value: "randomised xml", text: "Випадкові двигуни групи (Moodle XML)"},
    {value: "students xml", text: "Свій двигун кожного студента (Moodle XML)"},
    {value: "students gift", text: "Свій двигун кожного студента (GIFT)"},
];

const teacherControls = {};
let teacherFile = null;
let teacherBusy = false; // the module makes one batch at a time

// The module with the teacher's tools, fetched when the window first opens.
let teacherModule = null;
async function teacherTools() {
    teacherModule = await siteModule(teacherModule, "teacherScript", "createTeacherModule");
    return teacherModule;
}

async function openTeacherWindow() {
    if (!await teacherTools())
        return errorBox(`Cannot open window "${TEACHER.title}": the network is not available.`);
    if (!windows.Teacher)
        buildTeacherWindow();
    showWindow(windows.Teacher);
}

function buildTeacherWindow() {
    const window_ = makeWindow("Teacher", TEACHER.title, [560, 620], {icon: motorcharPictures.table});
    window_.body.classList.add("teacher");
    // The browser's own chooser says "Choose File" in the browser's language:
    // it stays, for the keyboard and screen readers, under a button of the
    // page's words.
    const list = element("input", {id: "Teacher-List", type: "file", class: "file-chooser", accept: ".csv,.txt,text/csv",
                                   "aria-label": "Список групи", "aria-describedby": "Teacher-ListName Teacher-ListHint"});
    const listName = element("span", {id: "Teacher-ListName", text: "файл не вибрано"});
    const reports = element("button", {id: "Teacher-Reports", type: "button", class: "push-button", disabled: true},
                            "Створити звіти");
    const documents = element("input", {id: "Teacher-Documents", type: "checkbox"});
    const count = element("input", {id: "Teacher-Count", type: "number", class: "edit", min: 1, value: 30});
    const seed = element("input", {id: "Teacher-Seed", type: "number", class: "edit", min: 0, placeholder: "1",
                                   "aria-describedby": "Teacher-SeedHint"});
    const variants = element("button", {id: "Teacher-Variants", type: "button", class: "push-button"},
                             "Створити варіанти");
    const quizDefaults = moduleJson("motorchar_quiz_defaults", ["number", "string"], formatArguments());
    const quizKind = element("select", {id: "Teacher-QuizKind", class: "edit"},
                             ...QUIZ_KINDS.map(({value, text}) => element("option", {value, text})));
    const tolerance = element("input", {id: "Teacher-Tolerance", type: "text", class: "edit", value: quizDefaults.tolerance});
    const slips = element("input", {id: "Teacher-Slips", type: "text", class: "edit", value: quizDefaults.slips,
                                    "aria-describedby": "Teacher-QuizHint"});
    const quiz = element("button", {id: "Teacher-Quiz", type: "button", class: "push-button", disabled: true},
                         "Тест для Moodle ...");
    const progress = element("progress", {id: "Teacher-Progress", "aria-label": "Хід роботи", max: 1, value: 0});
    const status = element("p", {id: "Teacher-Status", role: "status", "aria-live": "polite"});
    const failures = element("ul", {id: "Teacher-Failures", "aria-label": "Рядки, які не розраховано", hidden: true});
    window_.body.append(
        element("fieldset", {},
                element("legend", {text: "Звіти групи"}),
                element("span", {text: "Список групи (CSV)"}),
                element("span", {class: "file-field"}, list,
                        element("label", {for: "Teacher-List", class: "push-button", "aria-hidden": "true",
                                          text: "Вибрати файл ..."}), listName),
                element("p", {id: "Teacher-ListHint", class: "teacher-hint",
                              text: "Таблиця CSV зі стовпцями P, n_nom, n_sync, M_max, за бажання variant "
                                  + "(варіант) і student (студент). Файл можна й перетягнути у це вікно. Звіт PDF "
                                  + "для кожного рядка і ключ відповідей (key.csv, key.pdf) завантажуються одним "
                                  + "архівом ZIP."}),
                element("label", {class: "teacher-check"}, documents,
                        " Ще й звіти для редагування (.odt) з іменами студентів"),
                reports),
        element("fieldset", {},
                element("legend", {text: "Тест для Moodle"}),
                element("label", {for: "Teacher-QuizKind", text: "Питання"}), quizKind,
                element("label", {for: "Teacher-Tolerance", text: "Допуск, %"}), tolerance,
                element("label", {for: "Teacher-Slips", text: "Ковзання для М"}), slips,
                element("p", {id: "Teacher-QuizHint", class: "teacher-hint",
                              text: "Зі списку групи вище, для імпорту в банк питань Moodle. Ковзання — з таблиці, "
                                  + "через «;». Допуск — відносний, від правильної відповіді."}),
                quiz),
        element("fieldset", {},
                element("legend", {text: "Нові варіанти"}),
                element("label", {for: "Teacher-Count", text: "Кількість варіантів"}), count,
                element("label", {for: "Teacher-Seed", text: "Початкове число"}), seed,
                element("p", {id: "Teacher-SeedHint", class: "teacher-hint",
                              text: "Те саме число дає ті самі варіанти; без нього — 1. Файл варіантів — "
                                  + "готовий список групи: допишіть студентів і створіть звіти."}),
                variants),
        progress, status, failures);
    Object.assign(teacherControls, {window_, list, listName, reports, documents, quiz, count, seed, variants, progress, status, failures});

    list.addEventListener("change", () => chooseClassList(list.files[0] || null));
    window_.frame.addEventListener("dragover", event => {
        if (event.dataTransfer.types.includes("Files")) {
            event.preventDefault();
            event.dataTransfer.dropEffect = "copy";
        }
    });
    window_.frame.addEventListener("drop", event => {
        if (event.dataTransfer.files.length === 0)
            return;
        event.preventDefault();
        list.files = event.dataTransfer.files;
        chooseClassList(event.dataTransfer.files[0]);
    });
    reports.addEventListener("click", () => teacherWork(() => makeReports(teacherFile)));
    quiz.addEventListener("click", () => teacherWork(() => makeQuiz(teacherFile, quizKind.value, tolerance.value.trim(),
                                                                   slips.value.trim())));
    variants.addEventListener("click", () => teacherWork(() => makeVariantsFile(count.value.trim(), seed.value.trim())));
    window_.onShow = () => list.focus();
}

function chooseClassList(file) {
    teacherFile = file;
    teacherControls.reports.disabled = teacherControls.quiz.disabled = !file || teacherBusy;
    teacherControls.listName.textContent = file ? file.name : "файл не вибрано";
    teacherControls.status.textContent = "";
    showFailures([]);
}

// One piece of work at a time: the commands wait, the window says it is busy.
async function teacherWork(work) {
    const {window_, reports, quiz, variants} = teacherControls;
    teacherBusy = true;
    reports.disabled = quiz.disabled = variants.disabled = true;
    window_.body.setAttribute("aria-busy", "true");
    try {
        await work();
    } finally {
        window_.body.removeAttribute("aria-busy");
        teacherBusy = false;
        reports.disabled = quiz.disabled = !teacherFile;
        variants.disabled = false;
    }
}

function showProgress(done, all) {
    const {progress} = teacherControls;
    progress.max = Math.max(all, 1);
    progress.value = done;
    progress.setAttribute("aria-valuetext", `${done} з ${all}`);
}

// A turn of the event loop: what the user does meanwhile, and the progress, are drawn.
function nextTurn() {
    return new Promise(resolve => setTimeout(resolve));
}

// A module call that answers in JSON.
function moduleJson(name, types, values) {
    return JSON.parse(teacherModule.UTF8ToString(teacherModule.ccall(name, "number", types, values)));
}

// Bytes lent to the module for one call.
function withModuleBytes(bytes, use) {
    const at = teacherModule._malloc(Math.max(bytes.length, 1));
    teacherModule.HEAPU8.set(bytes, at);
    try {
        return use(at, bytes.length);
    } finally {
        teacherModule._free(at);
    }
}

function formatArguments() {
    return [pageFormat.decimalSeparator.charCodeAt(0), pageFormat.groupSeparator];
}

// The list as UTF-8 for the module's reader: a spreadsheet on a Ukrainian
// Windows saves windows-1251, which the browser's decoder reads; the window
// says so, as the command line does.
function classListText(file, bytes) {
    const encoding = withModuleBytes(bytes, (at, length) =>
        moduleJson("motorchar_list_encoding", ["string", "number", "number"], [file.name, at, length]));
    if (encoding.label === "UTF-8")
        return {text: bytes, note: ""};
    return {text: new TextEncoder().encode(new TextDecoder(encoding.label).decode(bytes)), note: encoding.note};
}

function zipName(file) {
    return `${file.name.replace(/\.[^.]*$/, "") || "група"}_звіти.zip`;
}

// What `motorchar batch` writes for the list, as one ZIP: a report per row
// that is calculated, key.csv and key.pdf; the rows that are not are listed
// with their line and why.
async function makeReports(file) {
    const {status, failures} = teacherControls;
    showFailures([]);
    const {text, note} = classListText(file, new Uint8Array(await file.arrayBuffer()));
    const opened = withModuleBytes(text, (at, length) => moduleJson(
        "motorchar_batch_open", ["string", "number", "number", "number", "string"], [file.name, at, length, ...formatArguments()]));
    if (opened.error) {
        status.textContent = note;
        await errorBox(opened.error);
        return;
    }
    if (!await pdfWriter() || !await zipWriter()) {
        status.textContent = note;
        await errorBox(`Cannot create file "${zipName(file)}": the network is not available.`);
        return;
    }
    // Dated as the list, as the command line dates them: the same list gives the same files.
    const created = new Date(file.lastModified);
    const files = {};
    const keyPages = [];
    // The bar tells the rows done; the status, read aloud, only what is to be known.
    status.textContent = note;
    for (let i = 0; i < opened.rows; ++i) {
        showProgress(i, opened.rows);
        await nextTurn();
        const row = moduleJson("motorchar_batch_row", ["number"], [i]);
        if (row.failure) {
            failures.append(element("li", {text: row.failure}));
            failures.hidden = false;
            continue;
        }
        const chartModel = figureOf(row.motor, row.extras);
        files[row.name] = await reportDocument(pageTexts, [{layout: row.layout, chartModel}], motorcharPdfFonts, created).bytes();
        if (teacherControls.documents.checked) {
            const parts = JSON.parse(moduleCall("motorchar_batch_document", chartStyle().width, chartStyle().height, teacherModule));
            const document_ = await packedDocument(parts, [await figurePng(row.motor, row.extras)], created);
            files[row.document] = new Uint8Array(await document_.arrayBuffer());
        }
        keyPages.push({layout: row.keyLayout, chartModel: null});
    }
    showProgress(opened.rows, opened.rows);
    await nextTurn();
    files["key.csv"] = moduleBytes("motorchar_batch_key_csv", teacherModule);
    files["key.pdf"] = await reportDocument(pageTexts, keyPages, motorcharPdfFonts, created).bytes();
    const zip = zipName(file);
    download(zip, new Blob([fflate.zipSync(files, {mtime: created})], {type: "application/zip"}));
    const summary = moduleText("motorchar_batch_summary", teacherModule);
    status.textContent = [note, summary, captions.savedPrefix + zip].filter(Boolean).join("\n");
    announce([summary, captions.savedPrefix + zip].filter(Boolean).join(". "));
}

// The failures of the rows that are not calculated, listed with their line and why.
function showFailures(lines) {
    const {failures} = teacherControls;
    failures.replaceChildren(...lines.map(line => element("li", {text: line})));
    failures.hidden = lines.length === 0;
}

// What `motorchar quiz` writes for the list and the options, as one file.
async function makeQuiz(file, kindAndFormat, tolerance, slips) {
    const {status} = teacherControls;
    const [kind, format] = kindAndFormat.split(" ");
    showFailures([]);
    const {text, note} = classListText(file, new Uint8Array(await file.arrayBuffer()));
    const made = withModuleBytes(text, (at, length) => moduleJson(
        "motorchar_quiz", ["string", "number", "number", "string", "string", "string", "string", "number", "string"],
        [file.name, at, length, kind, format, tolerance, slips, ...formatArguments()]));
    status.textContent = note;
    showFailures(made.failures || []);
    if (made.error) {
        await errorBox(made.error);
        return;
    }
    const fileName = `${file.name.replace(/\.[^.]*$/, "") || "група"}_тест.${format}`;
    download(fileName, new Blob([new TextEncoder().encode(made.file)],
                                {type: format === "xml" ? "application/xml" : "text/plain"}));
    status.textContent = [note, made.summary, captions.savedPrefix + fileName].filter(Boolean).join("\n");
    announce([made.summary, captions.savedPrefix + fileName].filter(Boolean).join(". "));
}

// The variants file `motorchar variants` writes for the count and seed, its
// numbers in the page's format.
async function makeVariantsFile(count, seed) {
    const {progress, status} = teacherControls;
    progress.removeAttribute("value"); // one call of the module: the bar says it works, not how far
    progress.removeAttribute("aria-valuetext");
    status.textContent = "Створюються варіанти ...";
    await nextTurn();
    const made = moduleJson("motorchar_variants", ["string", "string", "number", "string"], [count, seed, ...formatArguments()]);
    showProgress(made.error ? 0 : 1, 1);
    if (made.error) {
        status.textContent = "";
        await errorBox(made.error);
        return;
    }
    const fileName = `варіанти_${count}${seed ? `_${seed}` : ""}.csv`;
    download(fileName, new Blob([new TextEncoder().encode(made.file)], {type: "text/csv"}));
    status.textContent = captions.savedPrefix + fileName;
    announce(captions.savedPrefix + fileName);
}
