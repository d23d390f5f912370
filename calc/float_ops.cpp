#include "calc/float_ops.h"

#include "calc/errors.h"

#include <cmath>

namespace calc {

double storeDouble(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isnan(stored))
        throw EInvalidOp();
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
}

long double divide(long double a, long double b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    const long double quotient = a / b;
    if (std::isnan(quotient))
        throw EInvalidOp();
    if (std::isinf(quotient))
        throw EOverflow();
    return quotient;
}

long double squareRoot(long double value)
{
    if (value < 0 || std::isnan(value))
        throw EInvalidOp();
    return std::sqrt(value);
}

} // namespace calc
