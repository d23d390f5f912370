#pragma once

// What a quiz asks for each motor, the same in every file: the five
// parameters of the main window and the torque at the chosen slips of the
// table, each with its question in the program's words, its formula in
// Moodle's language and its answer as the windows show it.

#include "workflow/state.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quiz {

struct QuizResult {
    std::string name;   // "W ном.", "M при S = 0.10"
    std::string task;   // "кутову номінальну частоту W ном., 1/с,"
    std::string unit;   // "1/с", "Н м"; empty: none
    int digits = 4;     // significant digits, as the windows show it
    std::string formula;
    std::optional<std::size_t> parameter; // its place among the five parameters, or
    std::size_t slipRow = 0;              // the table's row (1 ... 20) of its torque
};

// W ном., W синхр., М ном., S ном., S кр., then M at each slip row in order.
std::vector<QuizResult> quizResults(const std::vector<std::size_t>& slipRows);

// The result's text as the windows show it for the motor (in its format).
const std::string& shownText(const QuizResult& result, const workflow::CalculatedMotor& motor);

// The four ratings as the file writes them ("15", "1460", "1500", "220"),
// or the datasets' placeholders ("{Pn}", ...).
using RatingTexts = std::array<std::string, 4>;
RatingTexts ratingTexts(const workflow::CalculatedMotor& motor);
RatingTexts ratingPlaceholders();

// "Рн = 15 кВт, n ном. = 1460 об/хв, n синхр. = 1500 об/хв, М max. = 220 Н м"
std::string ratingsSentence(const RatingTexts& ratings);

// The question of one result: "Розрахуйте кутову номінальну частоту W ном.,
// 1/с, двигуна з каталожними даними: Рн = {Pn} кВт, …. Відповідь
// округліть до 4 значущих цифр."
std::string questionText(const QuizResult& result, const RatingTexts& ratings);

} // namespace quiz
