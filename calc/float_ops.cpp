/*
 * Checked counterparts of the Extended operations: each function inspects the operands or the
 * result and throws a CalcError subclass where the plain operation would yield a NaN or an
 * infinity.
 */
#include "calc/float_ops.h"

#include "calc/errors.h"

#include <cmath>

namespace calc {

double storeDouble(const Extended& value)
{
    const double stored = value.toDouble();
    if (std::isnan(stored))
        throw EInvalidOp();
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
}

Extended divide(const Extended& a, const Extended& b)
{
    if (b.isZero()) {
        if (a.isZero() || a.isNan())
            throw EInvalidOp();
        throw EZeroDivide();
    }
    const Extended quotient = a / b;
    if (quotient.isNan())
        throw EInvalidOp();
    if (quotient.isInf())
        throw EOverflow();
    return quotient;
}

Extended squareRoot(const Extended& value)
{
    // -0 is not below 0, so it passes here and sqrt returns -0.
    if (value < 0 || value.isNan())
        throw EInvalidOp();
    return sqrt(value);
}

} // namespace calc
