#pragma once

// The words around the questions, the same in Moodle XML and GIFT: what a
// category holds, and the lines of a student's own variant.

#include "quiz/categories.h"
#include "quiz/quiz_results.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quiz {

// The randomised quiz's category: "Обчислювані питання; двигунів у наборі
// даних: 25. У кожній спробі студент отримує один двигун, той самий у всіх
// питаннях категорії."
std::string randomisedCategoryInfo(std::size_t motors);

// A student's category: "Власний варіант: Варіант 7 — Петренко І. (рядок 2)."
std::string ownVariantCategoryInfo(const StudentPlace& place);

// A line of a student's own variant: a text alone, or a result's name with
// its answer's place and what follows it ("W ном. =", the blank, "1/с (до 4
// значущих цифр)").
struct OwnVariantLine {
    std::string text;
    const QuizResult* result = nullptr;
    std::string after;
};

// The title, the motor's data, what to do, then a line per result.
std::vector<OwnVariantLine> ownVariantLines(const StudentPlace& place, const std::vector<QuizResult>& results);

} // namespace quiz
