#pragma once

// Extended-precision arithmetic with the faults checked explicitly: every
// calculation works in long double and stores its kept results as double.

namespace calc {

// Rounds to a 64-bit float; a value beyond its range raises EOverflow.
double storeDouble(long double value);

// a / b; a zero divisor raises EZeroDivide (EInvalidOp for 0 / 0), and a
// quotient beyond the extended range raises EOverflow.
long double divide(long double a, long double b);

// The square root; a negative operand raises EInvalidOp.
long double squareRoot(long double value);

} // namespace calc
