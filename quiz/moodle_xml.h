#pragma once

// The quizzes as Moodle XML, the format of "Банк питань → Імпорт → Moodle XML":
// a <quiz> of questions, each category given as a question of type
// "category" before the questions that go into it.

#include "calc/extended.h"
#include "quiz/categories.h"
#include "quiz/quiz_results.h"

#include <string>
#include <vector>

namespace quiz {

// The randomised quiz: the category, then a calculated question per result,
// every one with the same synchronised datasets shared in the category, an
// item per motor; the answer is the formula, within the relative tolerance.
std::string randomisedQuizXml(const std::vector<QuizMotor>& motors, const std::vector<QuizResult>& results,
                              const calc::Extended& tolerance, const std::vector<std::string>& category);

// The students' own variants: for each student their category, then a Cloze
// question with the motor's data and a numerical blank per result, answered
// by the windows' text within the tolerance relative to it.
std::string ownVariantsXml(const std::vector<StudentPlace>& places, const std::vector<QuizResult>& results,
                           const calc::Extended& tolerance);

} // namespace quiz
