// The teacher's tools of the page: a group's reports and answer key from
// its class list, its Moodle quiz, and new variants, made by the same code
// as the command line's `batch`, `quiz` and `variants`. The page reads the list, draws
// each report (as for "Зберігти як ...") and packs the files; every text
// and number in them comes from here.
//
// A batch goes row by row, so that the page can show its progress and
// stay responsive between rows: open the list, take each row, then the key.
// The rows are classwork::Batch's; this side only writes them as JSON.

#include "classwork/batch.h"
#include "classwork/batch_messages.h"
#include "classwork/variant_file.h"
#include "classwork/variants.h"
#include "classwork/whole_number.h"
#include "quiz/quiz.h"
#include "report/odf_text.h"
#include "report/report_document.h"
#include "report/report_layout.h"
#include "web/json_writer.h"
#include "web/report_title_store.h"
#include "web/state_json.h"
#include "workflow/chart_texts.h"
#include "workflow/error_box.h"

#include <emscripten.h>

#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace classwork;

Batch batch({}, {}); // the list being made into reports
std::optional<RowReport> lastReport; // the row taken last, for its document
std::string teacherText; // what the last call returned, kept until the next

const char* keep(std::string text)
{
    teacherText = std::move(text);
    return teacherText.c_str();
}

// {"name": "text"}
std::string textObject(const char* name, const std::string& text)
{
    return web::JsonWriter().open('{').key(name).string(text).close('}').take();
}

std::string errorJson(const std::string& message) { return textObject("error", message); }

// {"file": "..." or "error": "...", "failures": [...], "summary": "..."}
std::string quizJson(const char* outcome, const std::string& text, const std::vector<std::string>& failures,
                     const std::string& summary)
{
    web::JsonWriter json;
    json.open('{').key(outcome).string(text).key("failures").open('[');
    for (const std::string& failure : failures)
        json.string(failure);
    return json.close(']').key("summary").string(summary).close('}').take();
}

// A whole number in digits alone, no more than `most`.
bool readWhole(std::string_view text, std::uint64_t most, std::uint64_t& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value <= most;
}

} // namespace

extern "C" {

// How the list's bytes are to be decoded: {"label": "windows-1251", "note": "файл ... прочитано як windows-1251"},
// the note empty for UTF-8.
EMSCRIPTEN_KEEPALIVE const char* motorchar_list_encoding(const char* fileName, const char* bytes, int length)
{
    const ListEncoding encoding = listEncoding(std::string_view(bytes, std::size_t(length)));
    const std::string note = encoding == ListEncoding::utf8 ? std::string() : encodingNote(fileName, encoding);
    return keep(
        web::JsonWriter().open('{').key("label").string(labelOf(encoding)).key("note").string(note).close('}').take());
}

// Reads the list (UTF-8 by now) for a batch in the page's number format:
// {"rows": N}, or {"error": "група.csv: немає стовпця ..."} as the command line says it.
EMSCRIPTEN_KEEPALIVE const char* motorchar_batch_open(const char* fileName, const char* text, int length,
                                                      char decimalSeparator, const char* groupSeparator)
{
    const calc::NumberFormat format{decimalSeparator, groupSeparator};
    batch = Batch({}, format);
    try {
        batch = Batch(readVariants(std::string_view(text, std::size_t(length))), format, web::pageReportTitle());
    } catch (const VariantFileError& error) {
        return keep(errorJson(std::string(fileName) + ": " + error.what()));
    }
    return keep(web::JsonWriter().open('{').key("rows").json(wholeNumberText(batch.size())).close('}').take());
}

// The batch's row `index`: {"name": "варіант_7_Петренко_І.pdf", "document": "варіант_7_Петренко_І.odt",
// "subtitle": ..., "motor": {..., "solution": ["W ном. = ...", ...]}, "extras": {...} as
// motorchar_chart_extras gives them, "layout": its report's pages and "keyLayout": its page of
// the answer key, as web::reportLayoutJson gives them} for its report, or
// {"failure": "рядок 4: ..."}.
EMSCRIPTEN_KEEPALIVE const char* motorchar_batch_row(int index)
{
    const BatchRow row = batch.take(std::size_t(index));
    lastReport = row.report;
    if (!row.report)
        return keep(textObject("failure", row.failure));
    web::JsonWriter json;
    json.open('{')
        .key("name").string(row.report->fileName)
        .key("document").string(row.report->documentName)
        .key("subtitle").string(row.report->subtitle)
        .key("motor").json(web::calculatedMotorJson(row.report->motor))
        .key("extras").json(web::chartExtrasJson(workflow::motorChartExtras(row.report->motor)))
        .key("layout").json(web::reportLayoutJson(report::reportLayout(report::reportDocument(row.report->motor, row.report->subtitle, row.report->title))))
        .key("keyLayout").json(web::reportLayoutJson(report::reportLayout(report::answerKeyDocument(row.report->motor, row.report->subtitle))));
    return keep(json.close('}').take());
}

// The document to edit of the row taken last, the student's name filled
// in: its parts as web::packageJson gives them, the chart drawn by the page
// `width` × `height`.
EMSCRIPTEN_KEEPALIVE const char* motorchar_batch_document(int width, int height)
{
    if (!lastReport)
        return keep("null");
    const auto document = report::reportDocument(lastReport->motor, lastReport->subtitle, lastReport->title);
    return keep(web::packageJson(report::odfTextPackage(document, {{}, width, height})));
}

// key.csv of the rows taken so far, byte-order mark included.
EMSCRIPTEN_KEEPALIVE const char* motorchar_batch_key_csv() { return keep(batch.keyCsv()); }

// "2 з 30 рядків не розраховано", or nothing when every row was.
EMSCRIPTEN_KEEPALIVE const char* motorchar_batch_summary() { return keep(batch.summary()); }

// The variants file for `count` and `seed` as typed (the seed 1 when none
// is): {"file": "..."} or {"error": "..."}.
EMSCRIPTEN_KEEPALIVE const char* motorchar_variants(const char* count, const char* seed, char decimalSeparator,
                                                    const char* groupSeparator)
{
    std::uint64_t countRead = 0, seedRead = 1;
    if (!readWhole(count, mostVariants, countRead) || countRead < 1)
        return keep(errorJson("Кількість варіантів — ціле число від 1 до " + wholeNumberText(mostVariants) + "."));
    if (*seed && !readWhole(seed, UINT64_MAX, seedRead))
        return keep(errorJson("Початкове число — ціле невід'ємне число, або нічого (тоді 1)."));
    try {
        const calc::NumberFormat format{decimalSeparator, groupSeparator};
        return keep(textObject("file", variantsCsv(makeVariants(countRead, seedRead, format), decimalSeparator)));
    } catch (const std::exception& error) {
        return keep(errorJson(workflow::errorBoxText(error.what())));
    }
}

// The quiz's options as the window first shows them, in the page's number
// format: {"tolerance": "0,1", "slips": "0,10;0,30;0,60;1,00"}.
EMSCRIPTEN_KEEPALIVE const char* motorchar_quiz_defaults(char decimalSeparator, const char* groupSeparator)
{
    const calc::NumberFormat format{decimalSeparator, groupSeparator};
    return keep(web::JsonWriter()
                    .open('{')
                    .key("tolerance").string(quiz::tolerancePercentText(quiz::defaultTolerance(), format))
                    .key("slips").string(quiz::slipRowsText(quiz::defaultSlipRows(), format))
                    .close('}')
                    .take());
}

// The Moodle quiz of the list (UTF-8 by now) as `motorchar quiz` writes it:
// `kind` "randomised" or "students", `fileFormat` "xml" or "gift", the
// tolerance in per cent and the slips as typed, in the page's number format.
// {"file": "...", "failures": ["рядок 4: ..."], "summary": "2 з 30 рядків не розраховано"},
// or {"error": "...", "failures": [...]} as the command line says it.
EMSCRIPTEN_KEEPALIVE const char* motorchar_quiz(const char* fileName, const char* text, int length, const char* kind,
                                                const char* fileFormat, const char* tolerance, const char* slips,
                                                char decimalSeparator, const char* groupSeparator)
{
    const calc::NumberFormat format{decimalSeparator, groupSeparator};
    try {
        quiz::QuizOptions options;
        options.kind = std::string_view(kind) == "students" ? quiz::QuizKind::ownVariants : quiz::QuizKind::randomised;
        options.format = std::string_view(fileFormat) == "gift" ? quiz::QuizFormat::gift : quiz::QuizFormat::moodleXml;
        options.tolerance = quiz::readTolerance(tolerance, format);
        options.slipRows = quiz::readSlipRows(slips, format);
        std::vector<VariantRow> rows;
        try {
            rows = readVariants(std::string_view(text, std::size_t(length)));
        } catch (const VariantFileError& error) {
            return keep(errorJson(std::string(fileName) + ": " + error.what()));
        }
        const quiz::Quiz made = quiz::makeQuiz(rows, format, options);
        return keep(quizJson("file", made.file, made.failures, made.summary));
    } catch (const quiz::QuizError& error) {
        return keep(quizJson("error", error.what(), error.failures(), {}));
    }
}

} // extern "C"
