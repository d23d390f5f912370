/*
 * Writes Moodle XML quiz files. randomisedQuizXml puts one category question first, then a
 * calculated question per result; each carries the same four shared datasets, whose items are the
 * motors' ratings. ownVariantsXml writes, for each student's place, a category question followed
 * by one Cloze question with a numerical blank per result. Moodle files each question under the
 * category question before it, so this order is what puts a student's question in their own
 * category. Every text passes through moodle_text's escapers before it goes into an element.
 */
#include "quiz/moodle_xml.h"

#include "classwork/whole_number.h"
#include "quiz/formulas.h"
#include "quiz/moodle_numbers.h"
#include "quiz/moodle_text.h"
#include "quiz/quiz_texts.h"

#include <algorithm>

namespace quiz {
namespace {

using classwork::wholeNumberText;

// Moodle's codes: a calculated answer's tolerance relative to it, its correct
// answer shown to significant figures; no units asked (they are in the text).
constexpr const char* relativeTolerance = "1";
constexpr const char* significantFigures = "2";
constexpr const char* noUnits = "3";
// Moodle's default: a third of the mark lost for each wrong try.
constexpr const char* penalty = "0.3333333";
// Moodle's dataset values go up to 10 decimals.
constexpr std::size_t mostDecimals = 10;

// The content goes in as given; callers escape it.
std::string element(const std::string& name, const std::string& content) { return "<" + name + ">" + content + "</" + name + ">"; }

std::string textElement(const std::string& name, const std::string& text)
{
    return element(name, element("text", xmlEscaped(text)));
}

std::string htmlElement(const std::string& name, const std::string& html)
{
    // The HTML is escaped once more as XML. A name's "&" becomes "&amp;" in the HTML and
    // "&amp;amp;" in the file, which the XML reader turns back into the HTML's "&amp;".
    return "<" + name + " format=\"html\">" + element("text", xmlEscaped(html)) + "</" + name + ">";
}

// A category pseudo-question: the questions after it in the file go into the category at this
// path.
std::string categoryQuestion(const std::vector<std::string>& category, const std::string& info)
{
    return "  <question type=\"category\">\n    " + textElement("category", categoryPath(category)) + "\n    " +
           htmlElement("info", "<p>" + htmlEscaped(info) + "</p>") + "\n  </question>\n";
}

// The motors' values of one dataset as the file writes them.
std::vector<std::string> datasetValues(const std::vector<QuizMotor>& motors, std::size_t rating)
{
    std::vector<std::string> values;
    for (const QuizMotor& motor : motors)
        values.push_back(ratingTexts(motor.motor)[rating]);
    return values;
}

std::size_t decimalsOf(const std::string& value)
{
    // A value with an exponent counts no decimals. Otherwise it counts the digits after the point,
    // at most mostDecimals: "152.879" -> 3.
    if (value.find('E') != std::string::npos)
        return 0;
    const std::size_t point = value.find('.');
    return point == std::string::npos ? 0 : std::min(value.size() - point - 1, mostDecimals);
}

// A dataset shared by every question of the category: Moodle keeps the first
// question's and gives it to the next ones whose range is the same.
std::string datasetDefinition(const char* name, const std::vector<std::string>& values)
{
    const auto valueOf = [](const std::string& text) { return calc::parseNumber(text, fileNumberFormat); };
    // Values are compared as numbers, since as text "9" would sort after "10".
    const auto byValue = [&](const std::string& a, const std::string& b) { return valueOf(a) < valueOf(b); };
    std::size_t decimals = 0;
    // The range's decimals are the most any value has, so {"15", "0.75"} declares 2.
    for (const std::string& value : values)
        decimals = std::max(decimals, decimalsOf(value));
    // One count serves as both itemcount and number_of_items.
    const std::string count = wholeNumberText(values.size());
    // values must not be empty, since the minimum and maximum elements found are dereferenced.
    std::string xml = "      <dataset_definition>\n        " + textElement("status", "shared") + "\n        " +
                      textElement("name", name) + "\n        " + element("type", "calculated") + "\n        " +
                      textElement("distribution", "uniform") + "\n        " +
                      textElement("minimum", *std::min_element(values.begin(), values.end(), byValue)) +
                      "\n        " + textElement("maximum", *std::max_element(values.begin(), values.end(), byValue)) +
                      "\n        " + textElement("decimals", wholeNumberText(decimals)) + "\n        " +
                      element("itemcount", count) + "\n        <dataset_items>\n";
    // Items are numbered from 1, in the motors' order.
    for (std::size_t i = 0; i < values.size(); ++i)
        xml += "          <dataset_item>" + element("number", wholeNumberText(i + 1)) + element("value", values[i]) +
               "</dataset_item>\n";
    return xml + "        </dataset_items>\n        " + element("number_of_items", count) +
           "\n      </dataset_definition>\n";
}

std::string calculatedQuestion(const QuizResult& result, const calc::Extended& tolerance, const std::string& datasets)
{
    // The text is built with ratingPlaceholders rather than any one motor's ratings, and the
    // answer is the formula itself, with a relative tolerance.
    const std::string html = "<p>" + htmlEscaped(questionText(result, ratingPlaceholders())) + "</p>";
    // correctanswerlength takes the result's digits, which correctanswerformat marks as
    // significant figures.
    return "  <question type=\"calculated\">\n    " + textElement("name", result.name) + "\n    " +
           htmlElement("questiontext", html) + "\n    " + htmlElement("generalfeedback", "") + "\n    " +
           element("defaultgrade", "1") + "\n    " + element("penalty", penalty) + "\n    " + element("hidden", "0") +
           "\n    " + element("synchronize", "1") + "\n    " + element("single", "0") + "\n    " +
           element("answernumbering", "abc") + "\n    " + element("shuffleanswers", "0") + "\n    " +
           htmlElement("correctfeedback", "") + "\n    " + htmlElement("partiallycorrectfeedback", "") + "\n    " +
           htmlElement("incorrectfeedback", "") + "\n    <answer fraction=\"100\">\n      " +
           element("text", xmlEscaped(result.formula)) + "\n      " +
           element("tolerance", relativeToleranceText(tolerance)) + "\n      " +
           element("tolerancetype", relativeTolerance) + "\n      " +
           element("correctanswerformat", significantFigures) + "\n      " +
           element("correctanswerlength", std::to_string(result.digits)) + "\n      " +
           htmlElement("feedback", "") + "\n    </answer>\n    " + element("unitgradingtype", "0") + "\n    " +
           element("unitpenalty", "0.1") + "\n    " + element("showunits", noUnits) + "\n    " +
           element("unitsleft", "0") + "\n    <dataset_definitions>\n" + datasets + "    </dataset_definitions>\n" +
           "  </question>\n";
}

std::string clozeQuestion(const StudentPlace& place, const std::vector<QuizResult>& results,
                          const calc::Extended& tolerance)
{
    std::string html;
    for (const OwnVariantLine& line : ownVariantLines(place, results)) {
        // The line's text is Cloze-escaped, so braces in a name cannot open a blank.
        html += "<p>" + clozeEscaped(line.text);
        // Only a line with a result gets a blank. Its answer and margin are worked out as in the
        // GIFT file, from the value the windows show.
        if (line.result) {
            const std::string answer = fileNumber(shownText(*line.result, place.motor->motor),
                                                  place.motor->motor.numberFormat);
            html += " {1:NUMERICAL:=" + answer + ":" + absoluteToleranceText(answer, tolerance) + "} " +
                    clozeEscaped(line.after);
        }
        html += "</p>";
    }
    // The question's name is the student's category name.
    return "  <question type=\"cloze\">\n    " + textElement("name", place.name()) + "\n    " +
           htmlElement("questiontext", html) + "\n    " + htmlElement("generalfeedback", "") + "\n    " +
           element("penalty", penalty) + "\n    " + element("hidden", "0") + "\n  </question>\n";
}

std::string quizFile(const std::string& questions)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + questions + "</quiz>\n";
}

} // namespace

std::string randomisedQuizXml(const std::vector<QuizMotor>& motors, const std::vector<QuizResult>& results,
                              const calc::Extended& tolerance, const std::vector<std::string>& category)
{
    std::string datasets;
    // The datasets are built once, and the same text goes into every calculated question.
    for (std::size_t i = 0; i < formula::datasetNames.size(); ++i)
        datasets += datasetDefinition(formula::datasetNames[i], datasetValues(motors, i));
    std::string questions = categoryQuestion(category, randomisedCategoryInfo(motors.size()));
    for (const QuizResult& result : results)
        questions += calculatedQuestion(result, tolerance, datasets);
    return quizFile(questions);
}

std::string ownVariantsXml(const std::vector<StudentPlace>& places, const std::vector<QuizResult>& results,
                           const calc::Extended& tolerance)
{
    std::string questions;
    for (const StudentPlace& place : places)
        questions += categoryQuestion(place.category, ownVariantCategoryInfo(place)) +
                     clozeQuestion(place, results, tolerance);
    return quizFile(questions);
}

} // namespace quiz
