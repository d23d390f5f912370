#!/usr/bin/env python3
"""Moodle XML quizzes as Moodle reads them: each file well-formed and valid
against the schema of what the program writes (xmllint), every calculated
answer worked out as Moodle works it (PHP, moodle_import.php) for every
dataset item and agreeing with the windows' texts within the tolerance,
every Cloze blank found by Moodle's own expression, and the categories of a
hostile class list read back as Moodle splits their paths.

Usage: moodle_import_test.py MOTORCHAR SCHEMA MOODLE_IMPORT_PHP"""

import csv
import json
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

motorchar, schema, php_script = sys.argv[1:4]
problems = []


def check(condition, what):
    if not condition:
        problems.append(what)


def motorchar_quiz(arguments, expect_status=0):
    run = subprocess.run([motorchar, 'quiz'] + arguments, capture_output=True, text=True)
    check(run.returncode == expect_status, f'quiz {arguments}: status {run.returncode}, {run.stderr}')
    return run


def valid(path):
    run = subprocess.run(['xmllint', '--noout', '--schema', schema, str(path)], capture_output=True, text=True)
    check(run.returncode == 0, f'{path.name} is not valid: {run.stderr}')


def moodle(formulas=(), cloze=()):
    run = subprocess.run(['php', php_script], input=json.dumps({'formulas': list(formulas), 'cloze': list(cloze)}),
                         capture_output=True, text=True, check=True)
    return json.loads(run.stdout)


def split_category_path(path):
    """Moodle's reading: split at each lone "/", "//" as "/", names trimmed."""
    names, name, i = [], '', 0
    while i < len(path):
        if path[i] == '/' and path[i + 1:i + 2] == '/':
            name += '/'
            i += 2
            continue
        if path[i] == '/':
            names.append(name.strip())
            name = ''
        else:
            name += path[i]
        i += 1
    return names + [name.strip()]


def questions(path, kind):
    return [q for q in ET.parse(path).getroot() if q.get('type') == kind]


with tempfile.TemporaryDirectory() as folder:
    folder = Path(folder)
    variants = subprocess.run([motorchar, 'variants', '--count', '40', '--seed', '5', '--separator', ','],
                              capture_output=True, text=True, check=True).stdout.lstrip('\ufeff').splitlines()
    rows = list(csv.DictReader(variants, delimiter=';'))
    group = folder / 'група.csv'
    group.write_text('variant;student;P;n_nom;n_sync;M_max\r\n' + ''.join(
        f'{r["variant"]};Студент {r["variant"]};"{r["P"]}";{r["n_nom"]};{r["n_sync"]};{r["M_max"]}\r\n'
        for r in rows), encoding='utf-8')

    # The randomised quiz and the students' own variants of the same list.
    slips = ['0,05', '0,30', '1,00']
    tolerance = 0.005
    randomised, own = folder / 'random.xml', folder / 'own.xml'
    common = ['--separator', ',', '--tolerance', '0,5', '--slips', ';'.join(slips)]
    motorchar_quiz([str(group), '-o', str(randomised)] + common)
    motorchar_quiz([str(group), '-o', str(own), '--students'] + common)
    valid(randomised)
    valid(own)

    calculated = questions(randomised, 'calculated')
    check(len(calculated) == 5 + len(slips), f'{len(calculated)} calculated questions')
    datasets = [ET.tostring(q.find('dataset_definitions')) for q in calculated]
    check(len(set(datasets)) == 1, 'the questions do not share the same datasets')
    definitions = calculated[0].find('dataset_definitions')
    items = {d.find('name/text').text: [i.find('value').text for i in d.iter('dataset_item')] for d in definitions}
    check(sorted(items) == ['Mmax', 'Pn', 'n0', 'nn'], f'datasets {sorted(items)}')
    check(all(len(values) == len(rows) for values in items.values()), 'a dataset item per motor')
    check(all(q.find('synchronize').text == '1' for q in calculated), 'synchronised')
    check(all(q.find('answer/tolerance').text == '0.005' for q in calculated), 'the tolerance given')

    requests = [{'formula': q.find('answer/text').text, 'values': {n: items[n][k] for n in items}}
                for q in calculated for k in range(len(rows))]
    cloze = [q.find('questiontext/text').text for q in questions(own, 'cloze')]
    check(len(cloze) == len(rows), f'{len(cloze)} Cloze questions')
    answered = moodle(requests, cloze)
    values = answered['formulas']
    for request, value in zip(requests, values):
        check(isinstance(value, (int, float)), f'{request["formula"]}: {value}')
    for k, blanks in enumerate(answered['cloze']):
        check(len(blanks) == len(calculated), f'motor {k + 1}: {len(blanks)} blanks')
        for j, blank in enumerate(blanks):
            check(blank['type'] == 'NUMERICAL' and blank['fraction'] == '=', f'motor {k + 1}: {blank}')
            answer, margin = float(blank['answer']), float(blank['margin'])
            check(abs(margin - abs(answer) * tolerance) <= 0.005 * abs(answer) * tolerance,
                  f'motor {k + 1}, {j}: margin {blank["margin"]} of {blank["answer"]}')
            value = values[j * len(rows) + k]
            if isinstance(value, (int, float)):
                check(abs(value - answer) <= tolerance * abs(value),
                      f'motor {k + 1}, {calculated[j].find("name/text").text}: Moodle {value}, the windows {answer}')

    # A hostile list: whatever the names, a blank per result and a category per student.
    names = ['{1:NUMERICAL:=1:100} {#1}', '<script>alert(1)</script>', '::x:: ~=#{}\\', ']]> &amp; {Pn}',
             'a/b', '/', '=HYPERLINK("http://x";"клік")', 'Петренко\u0001 І.', '']
    groups = ['КН/21', '//', '<b>', '', ' КН-22 ']
    hostile = folder / 'hostile.csv'
    hostile.write_text('student;group;P;n_nom;n_sync;M_max\n' + ''.join(
        '"{}";"{}";15;1460;1500;220\n'.format(n.replace('"', '""'), groups[i % len(groups)])
        for i, n in enumerate(names)), encoding='utf-8')
    hostile_own = folder / 'hostile.xml'
    motorchar_quiz([str(hostile), '-o', str(hostile_own), '--separator', ','])
    motorchar_quiz([str(hostile), '-o', str(hostile_own), '--separator', ',', '--students'])
    valid(hostile_own)
    texts = [q.find('questiontext/text').text for q in questions(hostile_own, 'cloze')]
    for k, blanks in enumerate(moodle([], texts)['cloze']):
        check(len(blanks) == 9 and all('answer' in b for b in blanks), f'hostile row {k + 2}: {blanks}')
    paths = [split_category_path(q.find('category/text').text) for q in questions(hostile_own, 'category')]
    check(len(paths) == len(names), f'{len(paths)} categories')
    check(all(len(p) == 5 and p[:2] == ['$course$', 'top'] for p in paths), f'paths {paths}')
    check(len({tuple(p) for p in paths}) == len(names), 'a category per student')
    lines = sorted(int(re.search(r'[Рр]ядок (\d+)\)?$', p[4]).group(1)) for p in paths)
    check(lines == list(range(2, len(names) + 2)), f'students by the rows {lines}')
    check(all('<' not in n and '>' not in n and n for p in paths for n in p), 'no markup in a name')
    check({p[3] for p in paths} == {'КН/21', '//', '‹b›', 'Без групи', 'КН-22'}, f'groups {[p[3] for p in paths]}')

print('\n'.join(problems) or 'Moodle reads every question, answer and category as written')
sys.exit(1 if problems else 0)
