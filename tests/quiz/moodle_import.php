<?php
// What Moodle's importer and question types do with the parts of a quiz
// file that decide the grading, redone here on their published rules:
// - a calculated answer: each {name} replaced by its dataset value in
//   parentheses, the formula checked against the functions Moodle allows,
//   then evaluated by PHP's eval, as Moodle evaluates it;
// - a Cloze question text: its blanks found by the expression Moodle's
//   multianswer import uses, each numerical alternative read as answer and
//   margin.
// Reads JSON from standard input: {"formulas": [{"formula": "...", "values":
// {"Pn": "15", ...}}, ...], "cloze": ["<p>...</p>", ...]}; writes JSON:
// {"formulas": [value or "error: ..."], "cloze": [[{"type", "fraction",
// "answer", "margin"}, ...], ...]}.

// Moodle's check of a formula: names stripped, then function calls taken
// innermost first, each of an allowed function with the right number of
// arguments; what is left must be operators and numbers.
function formula_error($formula) {
    while (preg_match('~\{[[:alpha:]][^>} <{"\']*\}~', $formula, $regs)) {
        $formula = str_replace($regs[0], '1', $formula);
    }
    $formula = strtolower(str_replace(' ', '', $formula));
    $safeoperatorchar = '-+/*%>:^\~<?=&|!';
    $operatorornumber = "[{$safeoperatorchar}.0-9eE]";
    while (preg_match("~(^|[{$safeoperatorchar},(])([a-z0-9_]*)" .
            "\\(({$operatorornumber}+(,{$operatorornumber}+((,{$operatorornumber}+)+)?)?)?\\)~",
            $formula, $regs)) {
        switch ($regs[2]) {
            case '':
                if ((isset($regs[4]) && $regs[4]) || strlen($regs[3]) == 0) {
                    return "illegal syntax {$regs[0]}";
                }
                break;
            case 'pi':
                if ($regs[3]) {
                    return "pi takes no arguments";
                }
                break;
            case 'abs': case 'acos': case 'acosh': case 'asin': case 'asinh': case 'atan': case 'atanh':
            case 'bindec': case 'ceil': case 'cos': case 'cosh': case 'decbin': case 'decoct': case 'deg2rad':
            case 'exp': case 'expm1': case 'floor': case 'is_finite': case 'is_infinite': case 'is_nan':
            case 'log10': case 'log1p': case 'octdec': case 'rad2deg': case 'sin': case 'sinh': case 'sqrt':
            case 'tan': case 'tanh':
                if (!empty($regs[4]) || empty($regs[3])) {
                    return "{$regs[2]} takes one argument";
                }
                break;
            case 'log': case 'round':
                if (!empty($regs[5]) || empty($regs[3])) {
                    return "{$regs[2]} takes one or two arguments";
                }
                break;
            case 'atan2': case 'fmod': case 'pow':
                if (!empty($regs[5]) || empty($regs[4])) {
                    return "{$regs[2]} takes two arguments";
                }
                break;
            case 'min': case 'max':
                if (empty($regs[4])) {
                    return "{$regs[2]} takes at least two arguments";
                }
                break;
            default:
                return "unsupported function {$regs[2]}";
        }
        if ($regs[1]) {
            $formula = str_replace($regs[0], $regs[1] . '1', $formula);
        } else {
            $formula = preg_replace("~^{$regs[2]}\\([^)]*\\)~", '1', $formula);
        }
    }
    if (preg_match("~[^{$safeoperatorchar}.0-9eE]+~", $formula, $regs)) {
        return "illegal syntax {$regs[0]}";
    }
    return false;
}

function calculated_value($formula, $values) {
    if ($error = formula_error($formula)) {
        return "error: $error";
    }
    foreach ($values as $name => $value) {
        if (!is_numeric($value)) {
            return "error: {$name} = {$value} is no number";
        }
        $formula = str_replace('{' . $name . '}', '(' . $value . ')', $formula);
    }
    if (preg_match('~\{[^}]*\}~', $formula)) {
        return "error: a name has no dataset in {$formula}";
    }
    try {
        return eval('return ' . $formula . ';');
    } catch (Throwable $e) {
        return 'error: ' . $e->getMessage();
    }
}

// The expressions of Moodle's multianswer question type.
$fraction = '=|%(-?[0-9]+(?:[.,][0-9]*)?)%';
$answer = '.+?(?<!\\\\|&|&amp;)(?=[~#}]|$)';
$feedback = '.*?(?<!\\\\)(?=[~}]|$)';
$alternative = "({$fraction})?({$answer})(#({$feedback}))?";
$number = '-?(([0-9]+[.,]?[0-9]*|[.,][0-9]+)([eE][-+]?[0-9]+)?)';
$numerical = "^({$number})(:{$number})?$";
$types = '(NUMERICAL|NM)|(MULTICHOICE|MC)|(MULTICHOICE_V|MCV)|(MULTICHOICE_H|MCH)|' .
        '(SHORTANSWER|SA|MW)|(SHORTANSWER_C|SAC|MWC)|' .
        '(MULTICHOICE_S|MCS)|(MULTICHOICE_VS|MCVS)|(MULTICHOICE_HS|MCHS)|' .
        '(MULTIRESPONSE|MR)|(MULTIRESPONSE_H|MRH)|(MULTIRESPONSE_S|MRS)|(MULTIRESPONSE_HS|MRHS)';
$blank = "\\{([0-9]*):({$types}):({$alternative}(~{$alternative})*)\\}";

function cloze_blanks($text) {
    global $blank, $alternative, $numerical;
    $blanks = [];
    while (preg_match("/{$blank}/s", $text, $regs)) {
        $found = ['type' => $regs[2]];
        $alternatives = $regs[16];
        preg_match("/~?{$alternative}/s", $alternatives, $alt);
        $found['fraction'] = $alt[1];
        if (!empty($regs[3]) && preg_match("~{$numerical}~s", $alt[3], $num)) {
            $found['answer'] = $num[1];
            $found['margin'] = isset($num[6]) ? $num[6] : '0';
        }
        $blanks[] = $found;
        $text = implode('{#' . count($blanks) . '}', explode($regs[0], $text, 2));
    }
    return $blanks;
}

$input = json_decode(file_get_contents('php://stdin'), true);
$output = ['formulas' => [], 'cloze' => []];
foreach ($input['formulas'] as $item) {
    $output['formulas'][] = calculated_value($item['formula'], $item['values']);
}
foreach ($input['cloze'] as $text) {
    $output['cloze'][] = cloze_blanks($text);
}
echo json_encode($output);
