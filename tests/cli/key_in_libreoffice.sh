#!/usr/bin/env bash
# The answer key of a group whose names are formulas, opened by LibreOffice
# Calc with formulas evaluated on import (as spreadsheets that run them do):
# every name comes back as the text written, no cell holds a formula, and the
# ratings and the table, a negative torque among them, are numbers.
# Usage: key_in_libreoffice.sh MOTORCHAR
set -euo pipefail
motorchar=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    printf '\xEF\xBB\xBFvariant;student;P;n_nom;n_sync;M_max\r\n'
    printf '%s\r\n' \
        '1;"=HYPERLINK(""http://x"";""клік"")";15;1460;1500;220' \
        '2;=1+1;15;1460;1500;220' \
        '3;+380 50 123 45 67;15;1460;1500;220' \
        '4;@SUM(A1);4;1430;1500;70' \
        '5;-Коваль;15;1460;1500;-220'
} > "$work/group.csv"
"$motorchar" batch "$work/group.csv" -o "$work/out" --separator ,
soffice --headless -env:UserInstallation="file://$work/profile" \
    --infilter="Text - txt - csv (StarCalc):9/44/59,34,76,1,,1058,false,true,false,false,false,0,true" \
    --convert-to xlsx --outdir "$work" "$work/out/key.csv" > "$work/soffice.log" 2>&1
/usr/bin/python3 - "$work/key.xlsx" <<'PYTHON'
import html, re, sys, zipfile
book = zipfile.ZipFile(sys.argv[1])
shared = [html.unescape(re.sub(r'<[^>]+>', '', s))
          for s in re.findall(r'<si>(.*?)</si>', book.read('xl/sharedStrings.xml').decode())]
sheet = book.read('xl/worksheets/sheet1.xml').decode()
rows = re.findall(r'<row [^>]*>(.*?)</row>', sheet)
def cells(row):
    found = re.findall(r'<c r="[A-Z]+\d+"([^>]*?)(?:/>|>(.*?)</c>)', row)
    values = []
    for attrs, inner in found:
        value = re.search(r'<v>(.*?)</v>', inner or '')
        if not value:
            values.append(None)
        elif 't="s"' in attrs:
            values.append(shared[int(value.group(1))])
        elif 't="str"' in attrs:  # a formula's text
            values.append(html.unescape(value.group(1)))
        else:
            values.append(float(value.group(1)))
    return values
table = [cells(r) for r in rows]
names = ['\'=HYPERLINK("http://x";"клік")', "'=1+1", "'+380 50 123 45 67", "'@SUM(A1)", "'-Коваль"]
problems = []
if re.search(r'<f[ >]', sheet):
    problems.append('a cell holds a formula')
if [r[1] for r in table[1:]] != names:
    problems.append(f'names {[r[1] for r in table[1:]]}')
if any(not isinstance(v, float) for r in table[1:] for v in r[2:6]):
    problems.append(f'ratings {[r[2:6] for r in table[1:]]}')
if table[5][5] != -220.0:
    problems.append(f'torque {table[5][5]}')
print('\n'.join(problems) or 'LibreOffice shows every name as written and no formula')
sys.exit(1 if problems else 0)
PYTHON
