#pragma once

// Operands at the places where roundings go wrong and random operands seldom
// land: significands of a few shapes (runs of ones or zeros at either end, a
// single bit beside the top one, the lowest with the top one, all ones),
// exponents apart by every distance the alignment of a sum can shift, and
// values at the ends of the 80-bit range.

#include "calc/extended.h"

#include <cstdint>
#include <vector>

namespace directed_operands {

// Exponents as Extended::Parts (and MPFR) write them, the value being
// 0.1b... × 2^exponent.
constexpr long leastExponent = -16444;    // the least subnormal, 2^-16445
constexpr long normalExponent = -16381;   // the least normal, 2^-16382
constexpr long greatestExponent = 16384;  // the largest value, just below 2^16384

// Every 64-bit significand (top bit set) of these shapes, some 250: the top
// bit with one other bit; the top bit over a run of ones at the low end; a
// run of ones from the top over zeros; all ones but one bit.
std::vector<std::uint64_t> significands();

// A few of each shape, for sweeps over pairs and distances: the runs and
// single bits at either end and at the middle of the significand.
std::vector<std::uint64_t> fewSignificands();

// Every distance between two exponents from 0 to past twice the
// significand's width (the alignment keeps 128 bits, so its words end at 64
// and 128), and a few far beyond.
std::vector<long> distances();

// Exponents at the range's ends: from `highest` (a little above the least
// normal) down past the least subnormal, where a result rounds bit by bit
// to zero, then around the largest, where it rounds to infinity.
std::vector<long> exponentsAtTheEnds(long highest);

// ±0.significand × 2^exponent, with only the bits a subnormal of that
// exponent holds (the lower ones dropped): zero below the range.
calc::Extended regular(bool negative, std::uint64_t significand, long exponent);

} // namespace directed_operands
