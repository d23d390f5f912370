/*
 * Holds the wording both writers share: the category descriptions and a student's own-variant
 * lines. A line that carries a result marks where the writer puts an answer blank.
 */
#include "quiz/quiz_texts.h"

#include "classwork/whole_number.h"

namespace quiz {

std::string randomisedCategoryInfo(std::size_t motors)
{
    return "Обчислювані питання; двигунів у наборі даних: " + classwork::wholeNumberText(motors) +
           ". У кожній спробі студент отримує один двигун, той самий у всіх питаннях категорії.";
}

std::string ownVariantCategoryInfo(const StudentPlace& place) { return "Власний варіант: " + place.title + "."; }

std::vector<OwnVariantLine> ownVariantLines(const StudentPlace& place, const std::vector<QuizResult>& results)
{
    // The first three lines carry no result, so they are written as text alone.
    std::vector<OwnVariantLine> lines = {
        {place.title, nullptr, {}},
        {"Каталожні дані двигуна: " + ratingsSentence(ratingTexts(place.motor->motor)) + ".", nullptr, {}},
        {"Розрахуйте параметри двигуна і момент M за формулою Клосса (з S кр., округленим до 4 значущих цифр).", nullptr,
         {}},
    };
    for (const QuizResult& result : results)
        lines.push_back({result.name + " =", &result,
                         (result.unit.empty() ? "" : result.unit + " ") + "(до " + std::to_string(result.digits) +
                             " значущих цифр)"});
    return lines;
}

} // namespace quiz
