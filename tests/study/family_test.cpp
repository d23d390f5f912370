/*
 * Tests the artificial characteristics built from the 15 kW motor's natural Kloss parameters. Data
 * runs calculated15kW → naturalParameters → changedParameters, and the result is read through
 * parameterTexts, characteristicTable and torqueAt. A factor of one must reproduce the natural
 * texts and the reference table in both number formats. Voltage scales torque by its square, rotor
 * resistance stretches the slips, and frequency scales the synchronous speeds and divides the
 * critical slip. Every curve peaks at its critical slip, and the whole range is odd about S = 0.
 * Factors are read from typed text or refused with the program's messages.
 */
#include "study/family.h"

#include "calc/characteristic.h"
#include "motor_15kw_study.h"
#include "tests/support/number_formats.h"
#include "study/study_error.h"

#include <gtest/gtest.h>

namespace {

using study::Change;

// Built once, at static initialisation, from the decimal-comma motor. Every test below the first
// shares it, so a check in decimal-point format must build its own parameters, as the first test
// does.
const study::KlossParameters natural = study::naturalParameters(calculated15kW(decimalComma));

// Table of the natural parameters changed by one factor, always in decimal-comma format, so its
// texts compare directly with the reference texts.
std::vector<study::TableRow> tableOf(const study::ArtificialChange& change, study::SlipRange range)
{
    return study::characteristicTable(study::changedParameters(natural, change), range, decimalComma);
}

TEST(ArtificialCharacteristic, WithEveryFactorOneIsTheNaturalOneTextForText)
{
    // Both formats are checked, because a factor of one must give the reference texts exactly,
    // with only the decimal separator swapped.
    for (const auto& format : {decimalComma, decimalPoint}) {
        const auto parameters = study::naturalParameters(calculated15kW(format));
        for (Change change : {Change::voltage, Change::rotorResistance, Change::frequency}) {
            SCOPED_TRACE(study::factorName(change));
            // A factor of 1 for any of the three changes must leave the parameters unchanged down
            // to their texts.
            const auto same = study::changedParameters(parameters, {change, 1});
            const auto texts = study::parameterTexts(same, format);
            EXPECT_EQ(texts, study::parameterTexts(parameters, format));
            // In the motor's parameter texts, index 1 is W синхр. and index 4 is S кр., following
            // the order in the reference header.
            EXPECT_EQ(texts.omegaSync, calculated15kW(format).parameters[1]);
            EXPECT_EQ(texts.slipCritical, calculated15kW(format).parameters[4]);
            // tableRange gives the 20 slips 0,05 to 1,00, the same rows as the reference table.
            const auto rows = study::characteristicTable(same, study::tableRange, format);
            ASSERT_EQ(rows.size(), motor15kW::table.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const auto& expected = calculated15kW(format);
                const auto& column = motor15kW::table[i];
                // Each reference slip is written "d,dd", so the separator always sits at position
                // 1. Replacing that one character with the format's separator gives the expected
                // text.
                EXPECT_EQ(rows[i].slipText, std::string(column.slip).replace(1, 1, 1, format.decimalSeparator));
                for (const auto& [text, shown] : {std::pair{rows[i].omegaText, column.W},
                                                  std::pair{rows[i].speedText, column.n},
                                                  std::pair{rows[i].torqueText, column.M}}) {
                    // The other columns hold a comma at varying places, or none (as in "1425"), so
                    // every comma is swapped rather than one fixed position.
                    std::string want = shown;
                    for (char& c : want)
                        if (c == ',')
                            c = expected.numberFormat.decimalSeparator;
                    EXPECT_EQ(text, want) << "S = " << column.slip;
                }
            }
        }
    }
}

TEST(ArtificialCharacteristic, LoweredVoltageScalesTheTorqueAtEverySlipByTheSquare)
{
    // 1.2 checks a raised voltage and 0.1 the lowest allowed factor. The factors are written with
    // a point because fromDecimal reads that form.
    for (const char* factor : {"0.95", "0.9", "0.8", "0.7", "0.5", "0.1", "1.2"}) {
        SCOPED_TRACE(factor);
        const calc::Extended k = calc::Extended::fromDecimal(factor);
        const auto rows = tableOf({Change::voltage, k}, study::wholeRange);
        const auto naturalRows = study::characteristicTable(natural, study::wholeRange, decimalComma);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The equality is exact on Extended values, so the torque must come out as k² times
            // the natural torque with no rounding difference.
            EXPECT_EQ(rows[i].torque, k * k * naturalRows[i].torque) << rows[i].slipText;
            // Voltage leaves the synchronous speed and the slips alone, so the speed columns stay
            // textually equal.
            EXPECT_EQ(rows[i].omegaText, naturalRows[i].omegaText);
            EXPECT_EQ(rows[i].speedText, naturalRows[i].speedText);
        }
    }
    // 0,8² = 0,64, so the maximum torque falls to 140,8, while the critical slip stays at the
    // natural 0,1133.
    const auto texts = study::parameterTexts(study::changedParameters(natural, {Change::voltage, 0.8}), decimalComma);
    EXPECT_EQ(texts.maxTorque, "140,8"); // 220 · 0,64
    EXPECT_EQ(texts.slipCritical, "0,1133");
}

TEST(ArtificialCharacteristic, AddedRotorResistanceMovesEachTorqueToAProportionalSlip)
{
    // The factor 2 doubles each slip exactly, so the torques are the natural ones bit for bit.
    const auto doubled = tableOf({Change::rotorResistance, 2}, {1, 40});
    const auto naturalRows = study::characteristicTable(natural, study::tableRange, decimalComma);
    for (std::size_t i = 0; i < naturalRows.size(); ++i) {
        // Row 2i + 1 has slip (2i + 2)/20, twice natural row i's. For i = 0, 0,10 in the doubled
        // table meets 0,05 in the natural one.
        EXPECT_EQ(doubled[2 * i + 1].torque, naturalRows[i].torque) << naturalRows[i].slipText;
        EXPECT_EQ(doubled[2 * i + 1].torqueText, naturalRows[i].torqueText);
    }
    // Otherwise the same to the texts' five digits: 1,5 · 0,10 = 0,15 and so on.
    const auto halfAgain = tableOf({Change::rotorResistance, calc::Extended::fromDecimal("1.5")}, {1, 30});
    // Only even twentieths are used, so that 1,5 times the slip is again a whole number of
    // twentieths. For twentieths = 2, halfAgain[2] (S = 0,15) meets naturalRows[1] (S = 0,10).
    for (std::size_t twentieths = 2; twentieths <= 20; twentieths += 2)
        EXPECT_EQ(halfAgain[twentieths * 3 / 2 - 1].torqueText, naturalRows[twentieths - 1].torqueText)
            << naturalRows[twentieths - 1].slipText;

    const auto texts =
        study::parameterTexts(study::changedParameters(natural, {Change::rotorResistance, 3}), decimalComma);
    // 0,1133 · 3 = 0,3399. Added rotor resistance leaves the maximum torque at 220.
    EXPECT_EQ(texts.slipCritical, "0,3399");
    EXPECT_EQ(texts.maxTorque, "220");
}

TEST(ArtificialCharacteristic, AnotherFrequencyScalesTheSynchronousSpeedAndTheCriticalSlip)
{
    const auto halved = study::changedParameters(natural, {Change::frequency, calc::Extended::fromDecimal("0.5")});
    // Halving the frequency halves 1500 and 157,1 to 750 and 78,55, keeps 220, and doubles 0,1133
    // to 0,2266.
    EXPECT_EQ(study::parameterTexts(halved, decimalComma),
              (study::ParameterTexts{"750", "78,55", "220", "0,2266"}));
    const auto rows = study::characteristicTable(halved, study::tableRange, decimalComma);
    EXPECT_EQ(rows[0].speedText, "712,5");  // 750 · 0,95
    EXPECT_EQ(rows[0].omegaText, "74,622"); // 78,55 · 0,95 = 74,6225, held just below the tie
    // rows[19] is S = 1, where the speed is zero whatever the frequency.
    EXPECT_EQ(rows[19].speedText, "0");
    const auto raised = study::changedParameters(natural, {Change::frequency, calc::Extended::fromDecimal("1.2")});
    // 1500 · 1,2 = 1800, 157,1 · 1,2 = 188,52, shown as 188,5, and 0,1133 / 1,2 = 0,094416…, shown
    // as 0,09442. The maximum torque stays at 220.
    EXPECT_EQ(study::parameterTexts(raised, decimalComma),
              (study::ParameterTexts{"1800", "188,5", "220", "0,09442"}));
}

TEST(ArtificialCharacteristic, EveryCurveHasItsMaximumAtItsCriticalSlip)
{
    // The cases cover a natural curve, a lowered voltage, two rotor resistances (8 moves the
    // critical slip to 0,9064) and a lowered and a raised frequency.
    for (const study::ArtificialChange change :
         {study::ArtificialChange{Change::voltage, 1}, {Change::voltage, calc::Extended::fromDecimal("0.7")},
          {Change::rotorResistance, calc::Extended::fromDecimal("2.5")}, {Change::rotorResistance, 8},
          {Change::frequency, calc::Extended::fromDecimal("0.4")}, {Change::frequency, calc::Extended::fromDecimal("1.5")}}) {
        const auto parameters = study::changedParameters(natural, change);
        SCOPED_TRACE(study::captionOf({change, parameters}, decimalComma));
        const calc::Extended critical = parameters.slipCritical;
        // The peak formatted to five significant digits must equal the maximum-torque text, so the
        // two must agree on the same value.
        const calc::Extended peak = study::torqueAt(parameters, critical);
        EXPECT_EQ(calc::formatGeneral(peak, 5, decimalComma), study::parameterTexts(parameters, decimalComma).maxTorque);
        // 0,999 and 1,001 catch a peak sitting even slightly off the critical slip, on either
        // side; 0,5 and 2 check farther out. The comparison is strict.
        for (const char* away : {"0.999", "1.001", "0.5", "2"})
            EXPECT_LT(study::torqueAt(parameters, critical * calc::Extended::fromDecimal(away)), peak) << away;
    }
}

TEST(WholeRange, HoldsTheNaturalTableAndIsOddAboutZero)
{
    const auto rows = study::characteristicTable(natural, study::wholeRange, decimalComma);
    // wholeRange spans −20 to 40 twentieths inclusive, giving 61 rows, and row 20 is S = 0.
    ASSERT_EQ(rows.size(), 61u);
    EXPECT_EQ(rows.front().slipText, "-1,00");
    EXPECT_EQ(rows.back().slipText, "2,00");
    const auto& zero = rows[20];
    EXPECT_EQ(zero.slipText, "0,00");
    EXPECT_EQ(zero.omegaText, "157,1");
    EXPECT_EQ(zero.speedText, "1500");
    EXPECT_EQ(zero.torqueText, "0");
    for (std::size_t i = 1; i <= 20; ++i) {
        // rows[20 + i] has slip i/20, the same as reference row i − 1, so the positive half
        // reproduces the natural table.
        EXPECT_EQ(rows[20 + i].torqueText, motor15kW::table[i - 1].M);
        // The Kloss torque is odd in S, so every negative slip must give exactly the negated
        // torque.
        EXPECT_EQ(rows[20 - i].torque, -rows[20 + i].torque) << rows[20 - i].slipText;
        EXPECT_EQ(study::regionOf(rows[20 - i].slip), study::Region::generator);
    }
    // At S = 2 the speed is 1500 · (1 − 2) = −1500.
    EXPECT_EQ(rows[60].speedText, "-1500");
    // S = 1 itself still counts as motoring; braking begins only above it.
    EXPECT_EQ(study::regionOf(rows[40].slip), study::Region::motor);     // S = 1
    EXPECT_EQ(study::regionOf(rows[41].slip), study::Region::braking);   // S = 1,05
    EXPECT_EQ(study::regionOf(rows[20].slip), study::Region::motor);     // S = 0
}

TEST(ArtificialCharacteristic, FactorsAreReadOrRefusedInTheProgramsWords)
{
    struct Case {
        Change change;
        const char* typed;
        // The expected value is written with a point, for fromDecimal.
        const char* read; // nullptr: refused with `message`
        const char* message;
    };
    // Allowed ranges are 0,1 to 1,2 for voltage, 1 to 50 for rotor resistance and 0,1 to 2 for
    // frequency, with surrounding spaces trimmed. In comma format a point is refused, as are an
    // empty text and an out-of-range exponent. Each message quotes the text exactly as typed.
    const Case cases[] = {
        {Change::voltage, " 0,8 ", "0.8", ""},
        {Change::voltage, "1,2", "1.2", ""},
        {Change::voltage, "0,1", "0.1", ""},
        {Change::rotorResistance, "50", "50", ""},
        {Change::frequency, "2", "2", ""},
        {Change::voltage, "1,3", nullptr, "U/Uн = «1,3» не підходить: потрібне число від 0,1 до 1,2"},
        {Change::voltage, "0,09", nullptr, "U/Uн = «0,09» не підходить: потрібне число від 0,1 до 1,2"},
        {Change::voltage, "0.8", nullptr, "U/Uн = «0.8» не підходить: потрібне число від 0,1 до 1,2"},
        {Change::rotorResistance, "0,9", nullptr, "(R2 + Rд)/R2 = «0,9» не підходить: потрібне число від 1 до 50"},
        {Change::frequency, "", nullptr, "f/fн = «» не підходить: потрібне число від 0,1 до 2"},
        {Change::frequency, "1E999", nullptr, "f/fн = «1E999» не підходить: потрібне число від 0,1 до 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.read) {
            EXPECT_EQ(study::readFactor(c.change, c.typed, decimalComma), calc::Extended::fromDecimal(c.read));
            continue;
        }
        // ADD_FAILURE marks input that was read when it should have been refused. Any exception
        // other than StudyError escapes and fails the test.
        try {
            study::readFactor(c.change, c.typed, decimalComma);
            ADD_FAILURE() << "read";
        } catch (const study::StudyError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // The repeated 0,9 is dropped, leaving two changes in order of first appearance. A space after
    // the separator is accepted.
    const auto changes = study::readFactors(Change::voltage, "0,9; 0,8;0,9", decimalComma);
    ASSERT_EQ(changes.size(), 2u);
    // The caption needs only the change, so an empty parameter set is enough.
    EXPECT_EQ(study::captionOf({changes[1], {}}, decimalComma), "U/Uн = 0,8");
    // With no change, the curve is captioned as the natural one.
    EXPECT_EQ(study::captionOf({std::nullopt, natural}, decimalComma), "природна");
    // A trailing separator leaves an empty entry, which makes the whole text refused.
    EXPECT_THROW(study::readFactors(Change::voltage, "0,9;", decimalComma), study::StudyError);
}

} // namespace
