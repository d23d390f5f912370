#pragma once

// The course a user takes for one motor, without windows or pauses: the
// four ratings typed, "Ввести параметри двигуна", "Розрахувати параметри
// механічної характеристики". The same events give the same texts as in the
// windows; the command line and the browser run motors through it.

#include "workflow/state.h"

#include <array>
#include <stdexcept>
#include <string>

namespace workflow {

// A rating reads as zero, so "Ввести параметри двигуна" is not available.
class EnterUnavailable : public std::runtime_error {
public:
    EnterUnavailable() : std::runtime_error("a rating reads as zero") {}
};

// The ratings as typed: power (kW), rated and synchronous speed (rev/min),
// maximum torque (N·m), all read and written in `format`. Raises
// calc::CalcError as the events do, or EnterUnavailable.
CalculatedMotor calculateMotor(const std::array<std::string, 4>& ratings, const calc::NumberFormat& format);

} // namespace workflow
