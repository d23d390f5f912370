/*
 * Turns a class list into one quiz file. Options are checked first, then every row is calculated
 * as the batch does: calculated rows become motors, and failing rows are recorded by line. The
 * motor count is checked against the chosen kind, and the result list is built once. A mark is
 * taken from the file's contents and names the categories. The kind and format then choose which
 * writer builds the file.
 */
#include "quiz/quiz.h"

#include "classwork/batch_messages.h"
#include "classwork/batch_row.h"
#include "classwork/whole_number.h"
#include "quiz/categories.h"
#include "quiz/gift.h"
#include "quiz/moodle_numbers.h"
#include "quiz/moodle_xml.h"
#include "quiz/quiz_results.h"

namespace quiz {
namespace {

using classwork::wholeNumberText;

// Runs before any row is calculated, so a bad option costs no work.
void checkOptions(const QuizOptions& options)
{
    if (options.format == QuizFormat::gift && options.kind == QuizKind::randomised)
        throw QuizError("у GIFT немає обчислюваних питань з наборами даних: у GIFT записуються лише власні варіанти "
                        "студентів");
    // Written as negations, so a value for which neither comparison holds is rejected along with
    // those at or past the bounds.
    if (!(options.tolerance > 0) || !(options.tolerance < 1))
        throw QuizError("допуск має бути більшим за 0 % і меншим за 100 %");
    for (std::size_t row : options.slipRows)
        if (row < 1 || row > workflow::tableRows)
            throw QuizError("у таблиці немає рядка " + wholeNumberText(row) + " ковзань");
}

// What the file holds, for the fingerprint of its categories.
std::vector<std::string> contents(const std::vector<QuizMotor>& motors, const std::vector<QuizResult>& results,
                                  const QuizOptions& options)
{
    // The mark takes the kind, tolerance, result names and every motor's line, identity and
    // ratings, so it follows each of them.
    std::vector<std::string> texts = {options.kind == QuizKind::randomised ? "randomised" : "own variants",
                                      relativeToleranceText(options.tolerance)};
    for (const QuizResult& result : results)
        texts.push_back(result.name);
    for (const QuizMotor& motor : motors) {
        // The line number goes in too, so two rows with the same data still count as different
        // motors.
        texts.insert(texts.end(), {wholeNumberText(motor.line), motor.variant.number, motor.variant.student,
                                   motor.variant.group});
        for (const std::string& rating : ratingTexts(motor.motor))
            texts.push_back(rating);
    }
    return texts;
}

} // namespace

Quiz makeQuiz(const std::vector<classwork::VariantRow>& rows, const calc::NumberFormat& format,
              const QuizOptions& options)
{
    checkOptions(options);
    Quiz quiz;
    std::vector<QuizMotor> motors;
    for (const classwork::VariantRow& row : rows) {
        classwork::RowOutcome outcome = classwork::calculateRow(row, format);
        // A row that cannot be calculated is only recorded, and the quiz goes on with the rest.
        if (outcome.entry)
            motors.push_back({row.line, std::move(outcome.entry->variant), std::move(outcome.entry->motor)});
        else
            quiz.failures.push_back(classwork::rowFailure(row.line, outcome.error));
    }
    // The summary stays empty when every row was calculated, as Quiz promises.
    if (!quiz.failures.empty())
        quiz.summary = classwork::failuresSummary(quiz.failures.size(), rows.size());
    // The failures travel with the error, so the caller can still list the rows left out.
    if (motors.empty())
        throw QuizError("у списку немає жодного двигуна, який можна розрахувати: тест не записано", quiz.failures);
    // The limit applies only to the randomised quiz, because all its motors fill one dataset. With
    // 101 motors it throws, while own variants give each student a category of their own.
    if (options.kind == QuizKind::randomised && motors.size() > mostMotors)
        throw QuizError("двигунів у списку " + wholeNumberText(motors.size()) + ", а в наборі даних Moodle їх може бути "
                        "не більше " + wholeNumberText(mostMotors) + ": розділіть список на частини",
                        quiz.failures);

    const std::vector<QuizResult> results = quizResults(options.slipRows);
    const std::string mark = fingerprint(contents(motors, results, options));
    // checkOptions has already refused GIFT for the randomised quiz, so the last branch is always
    // own variants in GIFT.
    if (options.kind == QuizKind::randomised)
        quiz.file = randomisedQuizXml(motors, results, options.tolerance, randomisedCategory(mark));
    else if (options.format == QuizFormat::moodleXml)
        quiz.file = ownVariantsXml(studentPlaces(motors, mark), results, options.tolerance);
    else
        quiz.file = ownVariantsGift(studentPlaces(motors, mark), results, options.tolerance);
    // Counts only calculated rows: 30 rows with 2 failures give 28.
    quiz.motors = motors.size();
    return quiz;
}

} // namespace quiz
