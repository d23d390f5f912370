#pragma once

#include "calc/number_text.h"
#include "tests/support/number_formats.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

// The extended value nearest a decimal text, written as a literal would be.
inline calc::Extended ext(const char* decimal) { return calc::Extended::fromDecimal(decimal); }

namespace calc {
// Failure messages show the exact stored form and its 21 significant digits.
inline void PrintTo(const Extended& value, std::ostream* out)
{
    const Extended::Parts parts = value.parts();
    char text[96];
    std::snprintf(text, sizeof text, "%s0x%016llxp%ld (%s)", parts.negative ? "-" : "",
                  static_cast<unsigned long long>(parts.significand), parts.exponent,
                  value.isFinite() && !value.isZero() ? ("0." + value.decimalDigits18().digits + "e" +
                                                         std::to_string(value.decimalDigits18().exponent)).c_str()
                                                      : "not regular");
    *out << text;
}
} // namespace calc

// Names a table row after its `name` field.
struct RowName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        return info.param.name;
    }
};
