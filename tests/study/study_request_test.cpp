/*
 * Tests readStudyRequest. It reads the three factor fields (voltage, then rotor resistance, then
 * frequency) into one list of changes in that order. It also reads the slip range and keeps the
 * measured points and the chosen axes. A fault in any field is gathered into a single StudyError.
 */
#include "study/study_request.h"

#include "study/study_error.h"
#include "tests/support/number_formats.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using study::StudyTexts;

// The failures a reader raises on its own, which the request gathers.
std::vector<std::string> failuresOf(const std::function<void()>& reading)
{
    // Returns the failures carried by the StudyError the reader throws, or an empty list if it
    // throws none. Other exceptions pass through.
    try {
        reading();
    } catch (const study::StudyError& error) {
        return error.failures();
    }
    return {};
}

TEST(StudyRequest, ReadsEveryFieldAndKeepsTheirOrder)
{
    // The third field (frequency) is blank, so it adds no change.
    StudyTexts typed{"0,9;0,8", "2", " ", "-1;2", "1440;70\n", study::MeasuredAxis::slip, study::ChartAxes::speedTorque};
    const study::StudyRequest request = study::readStudyRequest(typed, decimalComma);
    ASSERT_EQ(request.changes.size(), 3u);
    EXPECT_EQ(request.changes[0], (study::ArtificialChange{study::Change::voltage, calc::Extended::fromDecimal("0.9")}));
    EXPECT_EQ(request.changes[2], (study::ArtificialChange{study::Change::rotorResistance, 2}));
    EXPECT_EQ(request.range, study::wholeRange);
    // The measured-points text is kept as typed, not parsed here.
    EXPECT_EQ(request.measuredPoints, "1440;70\n");
    EXPECT_EQ(request.measuredAxis, study::MeasuredAxis::slip);
}

TEST(StudyRequest, BlankFieldsAskForTheNaturalTableAlone)
{
    // Empty and whitespace-only fields give no changes, the table range and no measured points.
    const study::StudyRequest request = study::readStudyRequest({"", "\t", "", "", " \n"}, decimalComma);
    EXPECT_TRUE(request.changes.empty());
    EXPECT_EQ(request.range, study::tableRange);
    EXPECT_FALSE(request.measuredPoints);
}

TEST(StudyRequest, NamesEveryFieldAtFaultAtOnce)
{
    const StudyTexts typed{"0,9;x", "", "3", "1;0", ""};
    // The expected failures come from each faulty reader alone, in field order: voltage,
    // frequency, range. The request must report all three at once instead of stopping at the
    // first.
    std::vector<std::string> expected = failuresOf([] { study::readFactors(study::Change::voltage, "0,9;x", decimalComma); });
    for (const std::string& failure :
         failuresOf([] { study::readFactors(study::Change::frequency, "3", decimalComma); }))
        expected.push_back(failure);
    for (const std::string& failure : failuresOf([] { study::readSlipRange("1;0", decimalComma); }))
        expected.push_back(failure);
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(failuresOf([&] { study::readStudyRequest(typed, decimalComma); }), expected);
}

} // namespace
