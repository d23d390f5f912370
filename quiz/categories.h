#pragma once

// Where a quiz's questions go in Moodle's question bank: the randomised
// quiz's one category, or a category per group and student for the students'
// own variants. Each path's root names the list by a fingerprint of what the
// file holds, so that two lists imported into one course keep apart: Moodle
// shares a dataset with any of the same name and range already in the
// category, and a random question draws from everything in it.

#include "classwork/variants.h"
#include "workflow/state.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quiz {

// A row of the list, calculated.
struct QuizMotor {
    std::size_t line = 0;
    classwork::Variant variant;
    workflow::CalculatedMotor motor;
};

// "1A2B3C4D": FNV-1a of the texts, in hexadecimal.
std::string fingerprint(const std::vector<std::string>& texts);

// {"Механічна характеристика: випадковий двигун (набір 1A2B3C4D)"}
std::vector<std::string> randomisedCategory(const std::string& fingerprint);

// A student's category and the title of what is asked of them.
struct StudentPlace {
    std::vector<std::string> category; // the root, the group, the student
    std::string title;                 // "Варіант 7 — Петренко І. (рядок 2)"
    const QuizMotor* motor = nullptr;
    // The student's questions' name: their category's, which Moodle keeps as
    // written (it strips what looks like markup from a question's name too).
    const std::string& name() const { return category.back(); }
};

// The motors' places, group by group in the order the list first names each
// group, each group's students in the list's order. A student's name is the
// report's subtitle with the row's line, so that no two students share a
// category whatever their names (Moodle compares names as its database does,
// which may ignore case).
std::vector<StudentPlace> studentPlaces(const std::vector<QuizMotor>& motors, const std::string& fingerprint);

} // namespace quiz
