// The students' own variants as GIFT, read back by gift-pegjs, a GIFT reader
// apart from Moodle's and from the program: every question parses, each
// student has a category and a numerical question per result, and every
// answer and margin is the program's own (`motorchar table` gives the texts),
// whatever the names of a hostile class list.
// Usage: node gift_reader_test.js MOTORCHAR NODE_MODULES

'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [motorchar, nodeModules] = process.argv.slice(2);
let gift;
try {
    gift = require(path.join(nodeModules, 'gift-pegjs'));
} catch (error) {
    // The install test before this one says why (npm missing, or the registry out of reach).
    console.log(`gift-pegjs is not installed in ${nodeModules}`);
    process.exit(77);
}
const parse = gift.parse || gift;
const problems = [];
const check = (condition, what) => { if (!condition) problems.push(what); };

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'gift-'));
const run = (args) => execFileSync(motorchar, args, { encoding: 'utf8' });
const tolerance = 0.0008; // the default, 0,08 %
const results = ['W ном.', 'W синхр.', 'М ном.', 'S ном.', 'S кр.', 'M при S = 0.10', 'M при S = 0.30',
                 'M при S = 0.60', 'M при S = 1.00'];

// Moodle's reading of a category path: split at each lone "/", "//" as "/".
function categoryNames(pathText) {
    const names = [''];
    for (let i = 0; i < pathText.length; ++i) {
        if (pathText[i] === '/' && pathText[i + 1] === '/') { names[names.length - 1] += '/'; ++i; }
        else if (pathText[i] === '/') names.push('');
        else names[names.length - 1] += pathText[i];
    }
    return names.map((name) => name.trim());
}

function readQuiz(list, rows) {
    const file = path.join(folder, 'quiz.gift');
    fs.writeFileSync(path.join(folder, 'list.csv'), list);
    try { run(['quiz', path.join(folder, 'list.csv'), '-o', file, '--separator', ',']); }
    catch (error) { problems.push(`motorchar quiz: ${error.stderr}`); return []; }
    const bytes = fs.readFileSync(file);
    check(!(bytes[0] === 0xEF && bytes[1] === 0xBB && bytes[2] === 0xBF), 'a byte-order mark');
    let questions = [];
    try { questions = parse(bytes.toString('utf8')); }
    catch (error) { problems.push(`gift-pegjs: ${error.message} at line ${error.location && error.location.start.line}`); }
    const categories = questions.filter((q) => q.type === 'Category');
    const numerical = questions.filter((q) => q.type === 'Numerical');
    check(categories.length === rows, `${categories.length} categories for ${rows} rows`);
    check(numerical.length === rows * results.length, `${numerical.length} numerical questions`);
    check(questions.length === categories.length + numerical.length, 'questions of other kinds');
    return questions;
}

// A group's variants: the answers against `motorchar table`.
const variants = run(['variants', '--count', '12', '--seed', '11', '--separator', ',']).replace(/^\uFEFF/, '');
const lines = variants.trim().split(/\r?\n/);
const list = 'variant;student;P;n_nom;n_sync;M_max\r\n' +
    lines.slice(1).map((line) => line.replace(/^(\d+);;/, '$1;Студент $1;')).join('\r\n') + '\r\n';
const questions = readQuiz(list, lines.length - 1);
lines.slice(1).forEach((line, k) => {
    const ratings = line.split(';').slice(2).map((field) => field.replace(/"/g, ''));
    const shown = JSON.parse(run(['table', ...ratings, '--format', 'json', '--separator', ',']));
    const parameters = Object.values(shown.parameters);
    const torques = ['0,10', '0,30', '0,60', '1,00'].map((s) => shown.table.find((row) => row.S === s).M);
    const expected = [...parameters, ...torques].map((text) => parseFloat(text.replace(',', '.')));
    const own = questions.slice(k * (results.length + 1), (k + 1) * (results.length + 1));
    check(own[0] && own[0].type === 'Category' && own[0].title.endsWith(`(рядок ${k + 2})`), `row ${k + 2}: category`);
    own.slice(1).forEach((q, j) => {
        check(q.title === `Варіант ${k + 1} — Студент ${k + 1} (рядок ${k + 2}): ${results[j]}`, `title ${q.title}`);
        check(q.stem.format === 'html' && q.stem.text.includes(`Рн = ${ratings[0].replace(',', '.')} кВт`),
              `row ${k + 2}: ${q.stem.text}`);
        check(q.choices.type === 'range' && q.choices.number === expected[j],
              `row ${k + 2}, ${results[j]}: ${JSON.stringify(q.choices)}, the windows ${expected[j]}`);
        const margin = Math.abs(expected[j]) * tolerance;
        check(Math.abs(q.choices.range - margin) <= 0.005 * margin, `row ${k + 2}, ${results[j]}: margin ${q.choices.range}`);
    });
});

// A hostile list: every question still parses and stays its student's.
const names = ['{1:NUMERICAL:=1:100} {#1}', '<script>alert(1)</script>', '::x:: ~=#{}\\', ']]> &amp; {Pn}', 'a/b',
               '/', '// comment', '$CATEGORY: x', '=HYPERLINK("http://x";"клік")', '[html]<b>', ''];
const groups = ['КН/21', '//', '<b>', '', ' КН-22 ', 'a\\b'];
const hostile = 'student;group;P;n_nom;n_sync;M_max\n' + names.map((name, i) =>
    `"${name.replace(/"/g, '""')}";"${groups[i % groups.length]}";15;1460;1500;220\n`).join('');
const hostileQuestions = readQuiz(hostile, names.length);
let category = [];
const seen = new Set();
for (const q of hostileQuestions) {
    if (q.type === 'Category') {
        // Moodle undoes a "\\" in a $CATEGORY line, as everywhere; gift-pegjs keeps it.
        category = categoryNames(q.title.replace(/\\\\/g, '\\'));
        check(category.length === 5 && category[0] === '$course$' && category[1] === 'top', `path ${q.title}`);
        check(!seen.has(q.title), `a category twice: ${q.title}`);
        seen.add(q.title);
        continue;
    }
    check(q.title.startsWith(category[4] + ': '), `${q.title} outside its category ${category[4]}`);
}

fs.rmSync(folder, { recursive: true, force: true });
console.log(problems.join('\n') || 'gift-pegjs reads every question, answer and margin as the program gives them');
process.exit(problems.length ? 1 : 0);
