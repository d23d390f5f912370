/*
 * Tests workedRelations, which writes for each artificial change a heading and its relations
 * filled in with the motor's numbers, in the request's order. A study with no changes gives no
 * lines.
 */
#include "study/worked_relations.h"

#include "motor_15kw_study.h"
#include "tests/support/number_formats.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkedRelations, EachChangedParameterWithTheStudentsNumbers)
{
    study::StudyRequest request;
    request.changes = {{study::Change::voltage, calc::Extended::fromDecimal("0.8")},
                       {study::Change::rotorResistance, 2},
                       {study::Change::frequency, calc::Extended::fromDecimal("1.2")}};
    const auto lines = study::workedRelations(study::makeStudy(calculated15kW(decimalComma), request));
    // Voltage scales the maximum torque by the square and keeps the critical slip. Rotor
    // resistance scales the critical slip and keeps the maximum. Frequency scales both synchronous
    // speeds and divides the critical slip.
    const std::vector<std::string> expected = {
        "Штучна характеристика U/Uн = 0,8:",
        "М' max. = М max. · (U/Uн)² = 220 · 0,8² = 140,8 Н м",
        "S' кр. = S кр. = 0,1133",
        "M' = (U/Uн)² · M = (U/Uн)² · 2 · М max. / (S / S кр. + S кр. / S)",
        "Штучна характеристика (R2 + Rд)/R2 = 2:",
        "S' кр. = S кр. · (R2 + Rд)/R2 = 0,1133 · 2 = 0,2266",
        "М' max. = М max. = 220 Н м",
        "M' = 2 · М' max. / (S / S' кр. + S' кр. / S)",
        "Штучна характеристика f/fн = 1,2:",
        "n' синхр. = n синхр. · f/fн = 1500 · 1,2 = 1800 об/хв",
        "W' синхр. = W синхр. · f/fн = 157,1 · 1,2 = 188,5 1/с",
        "S' кр. = S кр. / (f/fн) = 0,1133 / 1,2 = 0,09442",
        "М' max. = М max. (U/f стале) = 220 Н м",
        "M' = 2 · М' max. / (S / S' кр. + S' кр. / S)",
    };
    EXPECT_EQ(lines, expected);
    // A natural-only study has nothing to work out, so the list is empty.
    EXPECT_TRUE(study::workedRelations(study::makeStudy(calculated15kW(decimalComma), {})).empty());
}

} // namespace
