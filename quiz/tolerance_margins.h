#pragma once

// How far from the key a student's answers lie, measured over many motors,
// to choose the default tolerance (defaultTolerance) and to show the teacher
// what another one means (the README's table, printed by tools/tolerance_table):
// - a careful student, who works as the worked solution does: the constant
//   9,55, the values kept between steps unrounded, each result rounded half
//   up to the digits the windows show, the torque from S кр. so rounded;
// - the same student with 30/π for 9,55, which is no mistake;
// - typical wrong formulas, each worked the same way.
// The key is the formula's value for the randomised quiz (Moodle grades
// against it) and the windows' text for the students' own variants.
// The motors: the typical one (15 kW, 1460, 1500, 220 N·m), the variants of
// many seeds and the corners of the variants' catalogues.

#include "workflow/state.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quiz {

struct Deviation {
    double relative = 0;
    std::string motor;   // its ratings: "15; 1460; 1500; 220"
    std::string formula; // the wrong formula; empty for a careful student
};

struct ResultMargins {
    std::string result;    // "W ном."
    Deviation careful;     // the largest
    Deviation carefulPi;   // the largest, with 30/π
    Deviation wrong;       // the smallest of any wrong formula that changes the result
};

struct ToleranceMargins {
    std::vector<ResultMargins> randomised;  // against the formulas' values
    std::vector<ResultMargins> ownVariants; // against the windows' texts
};

// The typical motor, `seeds` × 100 variants (seeds 1, 2, …) and the corners.
std::vector<workflow::CalculatedMotor> marginMotors(std::size_t seeds);

ToleranceMargins measureToleranceMargins(const std::vector<workflow::CalculatedMotor>& motors,
                                         const std::vector<std::size_t>& slipRows);

} // namespace quiz
