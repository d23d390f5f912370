#pragma once

// Extended-precision arithmetic with the faults checked explicitly: every
// calculation works in Extended and stores its kept results as double.

#include "calc/extended.h"

namespace calc {

// Rounds to a 64-bit float; a value beyond its range raises EOverflow.
double storeDouble(const Extended& value);

// a / b; a zero divisor raises EZeroDivide (EInvalidOp for 0 / 0), and a
// quotient beyond the extended range raises EOverflow.
Extended divide(const Extended& a, const Extended& b);

// The square root; a negative operand raises EInvalidOp.
Extended squareRoot(const Extended& value);

} // namespace calc
