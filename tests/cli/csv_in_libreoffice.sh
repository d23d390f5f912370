#!/usr/bin/env bash
# The table's CSV opened by LibreOffice Calc with the import settings a fresh
# profile offers under a Ukrainian locale (Tab, comma and semicolon all
# separating fields, '"' quoting, UTF-8, Ukrainian numbers): four columns,
# every number a number, the Cyrillic headers whole.
# Usage: csv_in_libreoffice.sh MOTORCHAR
set -euo pipefail
motorchar=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$motorchar" table 15 1460 1500 220 --separator , --format csv > "$work/table.csv"
soffice --headless -env:UserInstallation="file://$work/profile" \
    --infilter="Text - txt - csv (StarCalc):9/44/59,34,76,1,,1058" \
    --convert-to xlsx --outdir "$work" "$work/table.csv" > "$work/soffice.log" 2>&1
/usr/bin/python3 - "$work/table.xlsx" <<'PYTHON'
import re, sys, zipfile
book = zipfile.ZipFile(sys.argv[1])
shared = re.findall(r'<si><t[^>]*>(.*?)</t></si>', book.read('xl/sharedStrings.xml').decode())
rows = re.findall(r'<row [^>]*>(.*?)</row>', book.read('xl/worksheets/sheet1.xml').decode())
def cells(row):
    found = re.findall(r'<c r="([A-Z]+)\d+"([^>]*)>(?:<v>(.*?)</v>)?', row)
    return [shared[int(v)] if 't="s"' in attrs else float(v) for _, attrs, v in found]
table = [cells(r) for r in rows]
expected_first = [0.05, 149.24, 1425.0, 162.52]
problems = []
if table[0] != ['S', 'W (1/с)', 'n (об/хв)', 'M (Н м)']:
    problems.append(f'header {table[0]}')
if len(table) != 21 or any(len(r) != 4 for r in table):
    problems.append(f'{len(table)} rows, widths {sorted({len(r) for r in table})}')
if table[1] != expected_first or table[20] != [1.0, 0.0, 0.0, 49.22]:
    problems.append(f'rows {table[1]} {table[20]}')
if any(not isinstance(v, float) for r in table[1:] for v in r):
    problems.append('a number read as text')
print('\n'.join(problems) or 'LibreOffice reads 21 rows of 4 numbers')
sys.exit(1 if problems else 0)
PYTHON
