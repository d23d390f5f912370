#pragma once

#include "calc/number_text.h"

#include <array>
#include <string>

namespace calc {

// The four catalogue data the user types.
struct MotorRatings {
    double ratedPowerKw = 0;
    double ratedSpeedRpm = 0;
    double syncSpeedRpm = 0;
    double maxTorqueNm = 0;
};

// The five parameters the main window shows.
struct RatedPoint {
    double omegaRated = 0;   // 1/s
    double omegaSync = 0;    // 1/s
    double torqueRated = 0;  // N·m
    double slipRated = 0;
    double slipCritical = 0;
};

// Each step in extended precision, each result stored as a double before the
// next step uses it. Raises EZeroDivide, EInvalidOp (a maximum torque smaller
// in magnitude than the rated torque) and EOverflow.
// {15, 1460, 1500, 220} -> texts with a decimal comma "152,9", "157,1", "98,116", "0,02667", "0,1133"
RatedPoint computeRatedPoint(const MotorRatings& ratings);

// The display texts in the order above: 4, 4, 5, 4 and 4 significant digits.
std::array<std::string, 5> ratedPointTexts(const RatedPoint& point, const NumberFormat& format);

} // namespace calc
