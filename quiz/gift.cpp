/*
 * Writes one GIFT file: for each place, its "$CATEGORY:" line, then one numerical question per
 * result. Each answer is the value the windows show, rewritten with "." and no exponent, and its
 * margin is that answer times the relative tolerance.
 */
#include "quiz/gift.h"

#include "quiz/moodle_numbers.h"
#include "quiz/moodle_text.h"

namespace quiz {

std::string ownVariantsGift(const std::vector<StudentPlace>& places, const std::vector<QuizResult>& results,
                            const calc::Extended& tolerance)
{
    std::string gift = "// Механічна характеристика асинхронного двигуна: власні варіанти студентів.\n\n";
    for (const StudentPlace& place : places) {
        // Each place's motor pointer must be set, as studentPlaces sets it.
        const workflow::CalculatedMotor& motor = place.motor->motor;
        const RatingTexts ratings = ratingTexts(motor);
        gift += "$CATEGORY: " + giftCategoryPath(place.category) + "\n\n";
        for (const QuizResult& result : results) {
            const std::string answer = fileNumber(shownText(result, motor), motor.numberFormat);
            const std::string html =
                "<p>" + htmlEscaped(place.title) + "</p><p>" + htmlEscaped(questionText(result, ratings)) + "</p>";
            gift += "::" + giftEscaped(place.name() + ": " + result.name) + "::[html]" + giftEscaped(html) + "{#" +
                    answer + ":" + absoluteToleranceText(answer, tolerance) + "}\n\n";
        }
    }
    return gift;
}

} // namespace quiz
