/*
 * Tests the slip texts written from counts of twentieths, the reading of a typed slip range (with
 * a round trip through slipRangeText), and the names of the three regions of the whole curve.
 */
#include "study/slip_range.h"

#include "tests/support/number_formats.h"
#include "study/study_error.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(SlipRange, SlipTextsAreTheTableHeadersOnBothSidesOfZero)
{
    // slipText takes a count of twentieths and always writes two decimals: 1 gives 0,05 and −100
    // gives −5,00.
    for (const auto& [twentieths, text] : {std::pair{1, "0,05"}, {2, "0,10"}, {20, "1,00"}, {0, "0,00"},
                                           {-1, "-0,05"}, {-19, "-0,95"}, {40, "2,00"}, {-100, "-5,00"}})
        EXPECT_EQ(study::slipText(twentieths, decimalComma), text);
    EXPECT_EQ(study::slipText(-3, decimalPoint), "-0.15");
    EXPECT_EQ(study::slipsOf(study::tableRange).size(), 20u);
    // {−20, 40} starts at −20/20 = −1.
    EXPECT_EQ(study::slipsOf({-20, 40}).front(), -1);
}

TEST(SlipRange, IsReadOrRefusedAsTyped)
{
    const std::string refusal = "не підходить: потрібні два ковзання через «;», кратні 0,05, від -5 до 5, "
                                "перше менше за друге";
    struct Case {
        const char* typed;
        std::optional<study::SlipRange> read; // none: refused
    };
    // A range is read only when both bounds are multiples of 0,05 between −5 and 5 and the first
    // is less than the second, with spaces trimmed. Refused inputs include reversed or equal
    // bounds, 0,03, −5,05, a single value, letters, a point in comma format, empty parts and three
    // values.
    const Case cases[] = {
        {"-1;2", study::SlipRange{-20, 40}}, {" 0,05 ; 1 ", study::tableRange}, {"-5;5", study::SlipRange{-100, 100}},
        {"0;1,5", study::SlipRange{0, 30}},
        {"1;0", {}},         {"1;1", {}},             {"0,03;1", {}},        {"-5,05;1", {}},
        {"1", {}},           {"a;b", {}},             {"0.1;1", {}},         {";", {}},
        {"0;1;2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.read) {
            const auto range = study::readSlipRange(c.typed, decimalComma);
            EXPECT_EQ(range, *c.read);
            // Writing the range back and reading it again must give the same range.
            EXPECT_EQ(study::readSlipRange(study::slipRangeText(range, decimalComma), decimalComma), range);
            continue;
        }
        try {
            study::readSlipRange(c.typed, decimalComma);
            ADD_FAILURE() << "read";
        } catch (const study::StudyError& error) {
            // The message quotes the typed text unchanged, spaces included.
            EXPECT_EQ(error.what(), "діапазон ковзань «" + std::string(c.typed) + "» " + refusal);
        }
    }
    EXPECT_EQ(study::slipRangeText(study::wholeRange, decimalComma), "-1;2");
}

TEST(SlipRange, NamesTheRegionsOfTheWholeCurve)
{
    EXPECT_STREQ(study::regionName(study::Region::generator), "генераторний режим");
    EXPECT_STREQ(study::regionName(study::Region::motor), "руховий режим");
    EXPECT_STREQ(study::regionName(study::Region::braking), "гальмування противмиканням");
}

} // namespace
