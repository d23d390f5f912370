#pragma once

// Motors for a group of students: realistic catalogue data, one motor each,
// the same for the same seed on every machine.
//
// Rated powers come from the standard series 0,75 ... 110 kW, synchronous
// speeds from 3000, 1500, 1000 and 750 rev/min. The rated slip is drawn
// from the range catalogues give for the power (small motors slip more):
//   up to 1,5 kW 5-8,5 %;  2,2-4 kW 3,5-6 %;  5,5-15 kW 2,5-4,5 %;
//   18,5-45 kW 1,5-3 %;    55-110 kW 1-2 %
// and the overload ratio λ = M max / M ном from 2,0 to 3,0 (catalogues of
// general-purpose motors give 2,0-3,2, mostly 2,2-2,8). The rated speed is
// rounded to a whole rev/min and the maximum torque to a whole N·m.

#include "calc/number_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace classwork {

struct Variant {
    std::string number;                 // "1", "2", ...; may be empty
    std::string student;                // may be empty
    std::array<std::string, 4> ratings; // P, n ном., n синхр., M max. as typed
    std::string group;                  // the student's group; may be empty
};

// `count` distinct variants numbered from 1, each checked to go through the
// whole calculation; numbers written in `format`. Raises
// std::invalid_argument when there cannot be that many distinct ones.
std::vector<Variant> makeVariants(std::size_t count, std::uint64_t seed, const calc::NumberFormat& format);

// The corners of what makeVariants draws from: every power and synchronous
// speed with the least and the most slip and overload ratio of its range,
// rounded as makeVariants rounds them; those that do not calculate are left
// out. Numbered from 1.
std::vector<Variant> extremeVariants(const calc::NumberFormat& format);

} // namespace classwork
