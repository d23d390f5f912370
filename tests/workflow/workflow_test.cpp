/*
 * Tests drive a Workflow through the events a user triggers (typing, Enter, Calculate, Chart,
 * Reset, a change of number format) and check the resulting state of the main window, table
 * window, summary sheet and chart. RecordingPacer takes the place of the paced reveal: it logs
 * each pause's length with a snapshot of the state and can run a nested event inside the pause.
 * This is how the tests check the order of the reveal and how re-entered events behave. The
 * WorkflowTest fixture owns one pacer and one decimal-comma Workflow and links them in SetUp;
 * parameterized suites reuse it for availability cases and for each of the four inputs.
 */
#include "calc/motor.h"
#include "tests/support/motor_15kw.h"
#include "tests/support/number_formats.h"
#include "workflow/workflow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using namespace workflow;

namespace {

// Records every pause instead of waiting, and may run something inside it,
// as the windows do with the user's clicks during a pause.
class RecordingPacer : public RevealPacer {
public:
    // The pause count is taken after the push, so duringPause sees 1 for the first pause. The
    // snapshot is taken before the callback runs, so it shows the state the pause began with, not
    // what a nested event changes.
    void revealPause(int milliseconds) override
    {
        pauses.push_back(milliseconds);
        // With no workflow linked, the snapshot is a default-constructed state rather than a
        // dereference of null.
        snapshots.push_back(workflow ? workflow->state() : WorkflowState{});
        if (duringPause)
            duringPause(static_cast<int>(pauses.size()));
    }

    // Set in SetUp and only read through, so recording never changes the flow.
    const Workflow* workflow = nullptr;
    std::vector<int> pauses;
    std::vector<WorkflowState> snapshots;
    // Receives the 1-based number of the pause; tests use it to pick the moment of a nested event.
    std::function<void(int pauseNumber)> duringPause;
};

class WorkflowTest : public ::testing::Test {
protected:
    // Each accessor below re-reads flow.state(), so an assertion sees the state after the latest
    // event, including changes made inside a pause.
    void SetUp() override { pacer.workflow = &flow; }

    const MainWindowState& main() const { return flow.state().mainWindow; }
    const TableWindowState& table() const { return flow.state().tableWindow; }
    const SummarySheetState& sheet() const { return flow.state().summarySheet; }
    const std::vector<SeriesPoint>& series() const { return flow.state().chartWindow.points; }

    void type(Input field, const std::string& text) { flow.inputChanged(field, text); }
    // Types the four fields in input order, each through inputChanged. If one field raises, the
    // later ones are not typed.
    void enterRatings(const char* power, const char* speed, const char* sync, const char* torque)
    {
        type(Input::RatedPower, power);
        type(Input::RatedSpeed, speed);
        type(Input::SynchronousSpeed, sync);
        type(Input::MaximumTorque, torque);
    }
    // Emptying both logs lets a test count only the pauses of the event it runs next.
    void clearRecords()
    {
        pacer.pauses.clear();
        pacer.snapshots.clear();
    }
    // A course up to a filled table for the 15 kW motor.
    void calculateThe15kWMotor()
    {
        // The records of this setup course are dropped at its end, so callers start with empty
        // logs.
        enterRatings("15", "1460", "1500", "220");
        flow.enterParameters();
        flow.calculateTable();
        clearRecords();
    }

    // Declared before flow, so it is constructed first and can be passed to the Workflow's
    // constructor below.
    RecordingPacer pacer;
    Workflow flow{pacer, decimalComma};
};

// Same order as the expected parameter lists, e.g. {"152,9", "157,1", "98,116", "0,02667",
// "0,1133"} for the 15 kW motor.
std::vector<std::string> parameterTexts(const MainWindowState& m)
{
    return {m.omegaRated.text, m.omegaSynchronous.text, m.ratedTorque.text, m.ratedSlip.text, m.criticalSlip.text};
}

std::vector<CellShade> parameterShades(const MainWindowState& m)
{
    return {m.omegaRated.shade, m.omegaSynchronous.shade, m.ratedTorque.shade, m.ratedSlip.shade,
            m.criticalSlip.shade};
}

// Five flags, compared against allOn or allOff.
std::vector<bool> menuFlags(const MainWindowState& m)
{
    return {m.saveAvailable, m.saveAsAvailable, m.printAvailable, m.showChartAvailable, m.copyChartAvailable};
}

// Sized 5 to match menuFlags and parameterTexts.
const std::vector<bool> allOn(5, true), allOff(5, false);
const std::vector<std::string> noTexts(5, "");

// Stops at the first cell whose text or shade differs; a table with no cells would count as
// matching.
bool allCells(const TableWindowState& t, const std::string& text, CellShade shade)
{
    for (const ShadedText& c : t.cells)
        if (c.text != text || c.shade != shade)
            return false;
    return true;
}

TEST(CellNames, FollowThePanelNumbersOfTheTwoBlocks)
{
    // Row 1 W is Panel18 and row 1 M is Panel20. Rows 1–10 fill panels 18–47 and rows 11–20 panels
    // 62–91, three panels per row.
    EXPECT_EQ(cellName(0), "Panel18");
    EXPECT_EQ(cellName(cellIndex(1, Quantity::M)), "Panel20");
    EXPECT_EQ(cellName(cellIndex(10, Quantity::M)), "Panel47");
    EXPECT_EQ(cellName(cellIndex(11, Quantity::W)), "Panel62");
    EXPECT_EQ(cellName(cellIndex(20, Quantity::M)), "Panel91");
    // Every index round-trips through its panel number.
    for (std::size_t i = 0; i < cellCount; ++i)
        EXPECT_EQ(cellIndexOfPanel(cellPanelNumber(i)), i);
    // 17, 48, 61 and 92 lie just outside the two blocks.
    for (int notACell : {17, 48, 61, 92})
        EXPECT_THROW(cellIndexOfPanel(notACell), std::out_of_range) << notACell;
}

// The column headers' slips, as the table shows them and in another format.
TEST(SlipHeaders, AreTheTablesFixedTexts)
{
    // Row r shows r · 0,05 with two decimals, so row 20 is "1,00". Without a format argument the
    // separator is a comma.
    EXPECT_EQ(slipHeader(1), "0,05");
    EXPECT_EQ(slipHeader(2), "0,10");
    EXPECT_EQ(slipHeader(20), "1,00");
    EXPECT_EQ(slipHeader(2, {'.'}), "0.10");
    EXPECT_EQ(slipHeader(20, {','}), "1,00");
}

TEST_F(WorkflowTest, StartsWithOnlyTheAlwaysAvailableCommands)
{
    // The power field starts as "0". Calculate on the table window is the only command on by
    // default.
    EXPECT_EQ(main().ratedPower, "0");
    EXPECT_FALSE(main().enterAvailable);
    EXPECT_FALSE(main().showTableAvailable);
    EXPECT_EQ(menuFlags(main()), allOff);
    EXPECT_TRUE(table().calculateAvailable);
    EXPECT_FALSE(table().showChartAvailable);
    EXPECT_EQ(parameterShades(main()), std::vector<CellShade>(5, CellShade::Initial));
    EXPECT_TRUE(allCells(table(), "", CellShade::Initial));
}

TEST_F(WorkflowTest, EnterBecomesAvailableOnlyWhenAllFourInputsAreNonZero)
{
    type(Input::RatedPower, "1");
    EXPECT_FALSE(main().enterAvailable);
    type(Input::RatedSpeed, "2");
    type(Input::SynchronousSpeed, "3");
    EXPECT_FALSE(main().enterAvailable);
    type(Input::MaximumTorque, "4");
    EXPECT_TRUE(main().enterAvailable);
    type(Input::SynchronousSpeed, "0");
    EXPECT_FALSE(main().enterAvailable);
    // Values are compared without being stored: no overflow here.
    type(Input::SynchronousSpeed, "1E500");
    EXPECT_TRUE(main().enterAvailable);
    // Any typing shades the five parameters and all table cells Cleared, even before anything was
    // calculated.
    EXPECT_EQ(parameterShades(main()), std::vector<CellShade>(5, CellShade::Cleared));
    EXPECT_TRUE(allCells(table(), "", CellShade::Cleared));
}

struct AvailabilityCase {
    const char* name;
    std::array<const char*, 4> inputs;
    bool enterAvailable;
};

class EnterAvailability : public WorkflowTest, public ::testing::WithParamInterface<AvailabilityCase> {};

// Enter is offered exactly when all four values read as non-zero, whatever
// their sign or size; nothing that needs a calculation is offered by typing.
TEST_P(EnterAvailability, FollowsTheFourValues)
{
    const AvailabilityCase& c = GetParam();
    // Typing alone must offer Enter at most; Show table, Calculate, Chart and the menu stay off
    // whatever the values.
    enterRatings(c.inputs[0], c.inputs[1], c.inputs[2], c.inputs[3]);
    EXPECT_EQ(main().enterAvailable, c.enterAvailable);
    EXPECT_FALSE(main().showTableAvailable);
    EXPECT_FALSE(table().calculateAvailable);
    EXPECT_FALSE(table().showChartAvailable);
    EXPECT_EQ(menuFlags(main()), allOff);

    // A text that is not a number changes nothing of it (it raises where
    // the reading reaches it, which stops at the first zero).
    for (const char* notANumber : {"abc", "", "-", "1.5", "1 5"}) {
        try {
            type(Input::RatedSpeed, notANumber);
        } catch (const calc::EConvertError&) {
        }
        EXPECT_EQ(main().enterAvailable, c.enterAvailable) << notANumber;
        EXPECT_EQ(main().ratedSpeed, notANumber);
    }
}

// Signs and magnitudes beyond the double range do not block Enter. "-0", "0,0", "0E5" and a lone
// "," all read as zero and do.
INSTANTIATE_TEST_SUITE_P(
    Inputs, EnterAvailability,
    ::testing::Values(AvailabilityCase{"Typical", {"15", "1460", "1500", "220"}, true},
                      AvailabilityCase{"NegativePower", {"-15", "1460", "1500", "220"}, true},
                      AvailabilityCase{"NegativeTorque", {"15", "1460", "1500", "-220"}, true},
                      AvailabilityCase{"AllNegative", {"-15", "-1460", "-1500", "-220"}, true},
                      AvailabilityCase{"TinyBelowTheDoubleRange", {"1E-400", "1460", "1500", "220"}, true},
                      AvailabilityCase{"HugeBeyondTheDoubleRange", {"15", "1460", "1E500", "220"}, true},
                      AvailabilityCase{"ZeroPower", {"0", "1460", "1500", "220"}, false},
                      AvailabilityCase{"MinusZeroSpeed", {"15", "-0", "1500", "220"}, false},
                      AvailabilityCase{"ZeroWithFraction", {"15", "1460", "0,0", "220"}, false},
                      AvailabilityCase{"ZeroInEForm", {"15", "1460", "1500", "0E5"}, false},
                      AvailabilityCase{"SeparatorAloneIsZero", {"15", ",", "1500", "220"}, false},
                      AvailabilityCase{"AllZero", {"0", "0", "0", "0"}, false}),
    [](const ::testing::TestParamInfo<AvailabilityCase>& info) { return std::string(info.param.name); });

TEST_F(WorkflowTest, TypicalCourseShowsEveryTextShadeFlagAndPoint)
{
    enterRatings("15", "1460", "1500", "220");
    ASSERT_TRUE(main().enterAvailable);

    // Enter reveals the five parameters one by one, with a 200 ms pause before each.
    flow.enterParameters();
    const std::vector<std::string> parameters = {"152,9", "157,1", "98,116", "0,02667", "0,1133"};
    EXPECT_EQ(pacer.pauses, std::vector<int>(5, 200));
    for (std::size_t p = 0; p < pacer.snapshots.size(); ++p) {
        // Before pause p + 1, the first p parameters are shown and white.
        const MainWindowState& shown = pacer.snapshots[p].mainWindow;
        for (std::size_t i = 0; i < 5; ++i) {
            // Snapshot p was taken at pause p + 1, so parameters 0 … p−1 are shown and the rest
            // are still empty.
            EXPECT_EQ(parameterTexts(shown)[i], i < p ? parameters[i] : "") << p << ' ' << i;
            EXPECT_EQ(parameterShades(shown)[i], i < p ? CellShade::Filled : CellShade::Cleared);
        }
        EXPECT_EQ(pacer.snapshots[p].summarySheet.ratedPower, "15");
        // Nothing that needs the parameters is offered before all five are in.
        EXPECT_FALSE(shown.showTableAvailable) << p;
        EXPECT_FALSE(pacer.snapshots[p].tableWindow.calculateAvailable) << p;
    }
    EXPECT_EQ(parameterTexts(main()), parameters);
    EXPECT_EQ(parameterShades(main()), std::vector<CellShade>(5, CellShade::Filled));
    EXPECT_EQ(sheet().maximumTorque, "220");
    EXPECT_EQ(sheet().omegaRated, "152,9");
    EXPECT_EQ(sheet().criticalSlip, "0,1133");
    EXPECT_TRUE(main().showTableAvailable);
    EXPECT_TRUE(table().calculateAvailable);
    EXPECT_FALSE(table().showChartAvailable);
    EXPECT_EQ(menuFlags(main()), allOff);

    clearRecords();
    // Calculate fills the twenty columns with a 100 ms pause each. By snapshot p, rows 1 … p have
    // their M cell Filled.
    flow.calculateTable();
    EXPECT_EQ(pacer.pauses, std::vector<int>(20, 100));
    for (std::size_t p = 0; p < pacer.snapshots.size(); ++p) {
        const auto& cells = pacer.snapshots[p].tableWindow.cells;
        for (std::size_t row = 1; row <= tableRows; ++row)
            EXPECT_EQ(cells.at(row, Quantity::M).shade, row <= p ? CellShade::Filled : CellShade::Cleared);
        // Nothing that needs the table is offered before all twenty columns are in.
        EXPECT_FALSE(pacer.snapshots[p].tableWindow.showChartAvailable) << p;
        EXPECT_EQ(menuFlags(pacer.snapshots[p].mainWindow), allOff) << p;
    }
    for (std::size_t row = 1; row <= tableRows; ++row) {
        const motor15kW::Column& expected = motor15kW::table[row - 1];
        EXPECT_EQ(table().cells.at(row, Quantity::W), (ShadedText{expected.W, CellShade::Filled})) << expected.slip;
        EXPECT_EQ(table().cells.at(row, Quantity::n), (ShadedText{expected.n, CellShade::Filled})) << expected.slip;
        EXPECT_EQ(table().cells.at(row, Quantity::M), (ShadedText{expected.M, CellShade::Filled})) << expected.slip;
    }
    // By the CellNames test, panel 18 is row 1's W cell and panel 91 is row 20's M cell.
    EXPECT_EQ(table().cells.panel(18).text, "149,24");
    EXPECT_EQ(table().cells.panel(91).text, "49,22");
    // The sheet: the ratings as typed, the parameters and all sixty cells, each in its own field.
    const std::vector<std::string> sheetFields = {sheet().ratedPower, sheet().ratedSpeed, sheet().synchronousSpeed,
                                                  sheet().maximumTorque, sheet().omegaRated, sheet().omegaSynchronous,
                                                  sheet().ratedTorque, sheet().ratedSlip, sheet().criticalSlip};
    EXPECT_EQ(sheetFields, (std::vector<std::string>{"15", "1460", "1500", "220", "152,9", "157,1", "98,116",
                                                     "0,02667", "0,1133"}));
    for (std::size_t row = 1; row <= tableRows; ++row) {
        const motor15kW::Column& expected = motor15kW::table[row - 1];
        EXPECT_EQ(sheet().cells.at(row, Quantity::W), expected.W) << expected.slip;
        EXPECT_EQ(sheet().cells.at(row, Quantity::n), expected.n) << expected.slip;
        EXPECT_EQ(sheet().cells.at(row, Quantity::M), expected.M) << expected.slip;
    }
    // Panel 62 is row 11's W cell, read here from the sheet instead of the window.
    EXPECT_EQ(sheet().cells.panel(62), "70,695");
    EXPECT_TRUE(table().showChartAvailable);
    EXPECT_EQ(menuFlags(main()), allOn);

    // Each activation shows the table's 21 points, in place of those before.
    flow.plotChart();
    // A second activation must not append: still 21 points, the origin plus one per column.
    flow.plotChart();
    ASSERT_EQ(series().size(), 21u);
    for (std::size_t i = 1; i < series().size(); ++i)
        EXPECT_LE(series()[i - 1].x, series()[i].x);
    // The origin and each column's point: its slip (drifting from the decimal
    // one in the last bits) and its torque, which shows as the table's M text.
    EXPECT_EQ(std::count(series().begin(), series().end(), SeriesPoint{0, 0}), 1);
    for (std::size_t row = 1; row <= tableRows; ++row) {
        const motor15kW::Column& expected = motor15kW::table[row - 1];
        // row · 0.05 in doubles differs from the decimal slip in the last bits, hence the 1e-12
        // match rather than equality. y holds the slip and x the torque.
        const double slip = 0.05 * static_cast<double>(row);
        const auto point = std::find_if(series().begin(), series().end(),
                                        [&](const SeriesPoint& p) { return std::abs(p.y - slip) < 1e-12; });
        ASSERT_NE(point, series().end()) << expected.slip;
        // Formatted to 5 significant digits, the point's torque equals the table's M text, e.g.
        // "49,22" at slip 1.
        EXPECT_EQ(calc::formatGeneral(point->x, 5, decimalComma), expected.M) << expected.slip;
    }
    ASSERT_TRUE(flow.calculatedMotor());
    EXPECT_EQ(flow.calculatedMotor()->chartPoints, series());

    // Reset clears parameters, cells, chart, sheet and flags but keeps the four inputs. So Enter
    // is offered again and reproduces the same parameters.
    flow.resetParameters();
    EXPECT_TRUE(allCells(table(), "", CellShade::Cleared));
    EXPECT_EQ(parameterTexts(main()), noTexts);
    EXPECT_FALSE(main().showTableAvailable);
    EXPECT_FALSE(table().calculateAvailable);
    EXPECT_FALSE(table().showChartAvailable);
    EXPECT_TRUE(series().empty());
    EXPECT_EQ(menuFlags(main()), allOff);
    EXPECT_EQ(sheet(), SummarySheetState{});
    EXPECT_EQ(main().maximumTorque, "220");
    EXPECT_TRUE(main().enterAvailable);

    flow.enterParameters();
    EXPECT_EQ(parameterTexts(main()), parameters);
}

// Whatever leaves the program describes one motor: the last one calculated
// completely, as that calculation read and wrote it.
TEST_F(WorkflowTest, CalculatedMotorIsTheLastCompleteCalculation)
{
    // Nothing is calculated before the first complete Calculate.
    EXPECT_FALSE(flow.calculatedMotor());
    calculateThe15kWMotor();
    ASSERT_TRUE(flow.calculatedMotor());
    const CalculatedMotor motor = *flow.calculatedMotor();
    EXPECT_EQ(motor.ratings, (std::array<std::string, 4>{"15", "1460", "1500", "220"}));
    EXPECT_EQ(motor.parameters, (std::array<std::string, 5>{"152,9", "157,1", "98,116", "0,02667", "0,1133"}));
    for (std::size_t row = 1; row <= tableRows; ++row) {
        EXPECT_EQ(motor.cells.at(row, Quantity::W), motor15kW::table[row - 1].W);
        EXPECT_EQ(motor.cells.at(row, Quantity::M), motor15kW::table[row - 1].M);
    }
    EXPECT_EQ(motor.chartPoints.size(), 21u);
    EXPECT_EQ(motor.numberFormat, decimalComma);

    // New ratings and Enter, without Calculate: still the calculated motor.
    enterRatings("4", "1430", "1500", "70");
    // Enter alone leaves the previous motor in place, compared here by value.
    flow.enterParameters();
    EXPECT_EQ(flow.calculatedMotor(), motor);
    // A second motor's chart holds its own 21 points only.
    flow.calculateTable();
    flow.plotChart();
    EXPECT_EQ(series().size(), 21u);
    EXPECT_EQ(flow.calculatedMotor()->ratings[0], "4");
    EXPECT_EQ(flow.calculatedMotor()->chartPoints, series());

    // Reset drops the calculated motor entirely.
    flow.resetParameters();
    EXPECT_FALSE(flow.calculatedMotor());
}

// A change of the regional settings: the events read and write the new
// format from then on; what was written, and the calculated motor, keep theirs.
TEST_F(WorkflowTest, NumberFormatChangesLaterTextsOnly)
{
    calculateThe15kWMotor();
    // Texts already shown keep their comma. Calculate reads the shown parameters in the new
    // format, so it raises until Enter rewrites them.
    flow.setNumberFormat({'.', ","});
    EXPECT_EQ(main().omegaRated.text, "152,9");
    EXPECT_EQ(flow.calculatedMotor()->numberFormat, decimalComma);
    EXPECT_THROW(flow.calculateTable(), calc::EConvertError); // the shown "152,9" no longer reads
    enterRatings("15", "1460", "1500", "220");
    flow.enterParameters();
    EXPECT_EQ(main().omegaRated.text, "152.9");
    flow.calculateTable();
    EXPECT_EQ(table().cells.at(1, Quantity::W).text, "149.24");
    // The new motor records the format it was calculated with.
    EXPECT_EQ(flow.calculatedMotor()->numberFormat.decimalSeparator, '.');
}

TEST_F(WorkflowTest, InputChangeKeepsMenuSheetAndChart)
{
    calculateThe15kWMotor();
    flow.plotChart();
    const SummarySheetState sheetBefore = sheet();
    // One keystroke clears the shown parameters and cells. The menu, sheet and chart still
    // describe the motor calculated before.
    type(Input::RatedPower, "4");
    EXPECT_EQ(parameterTexts(main()), noTexts);
    EXPECT_TRUE(allCells(table(), "", CellShade::Cleared));
    EXPECT_EQ(menuFlags(main()), allOn);
    EXPECT_EQ(sheet(), sheetBefore);
    EXPECT_EQ(series().size(), 21u);
    EXPECT_FALSE(main().showTableAvailable);
    EXPECT_FALSE(table().calculateAvailable);
    EXPECT_FALSE(table().showChartAvailable);
}

// Runs `event` and returns its error message, "" when it raised none.
std::string errorOf(const std::function<void()>& event)
{
    // Only calc::CalcError is caught; any other exception goes on to the test, which then fails.
    try {
        event();
    } catch (const calc::CalcError& e) {
        return e.message();
    }
    return "";
}

TEST_F(WorkflowTest, UnreadableInputKeepsEnterAndTheShownTexts)
{
    calculateThe15kWMotor();
    const WorkflowState before = flow.state();
    // The reading fails after the field's text is stored. Every other part of the state is exactly
    // as before.
    EXPECT_EQ(errorOf([&] { type(Input::RatedSpeed, ""); }), "'' is not a valid floating point value");
    WorkflowState expected = before;
    expected.mainWindow.ratedSpeed = "";
    EXPECT_EQ(flow.state(), expected);

    // Reading stops at the first zero, so a later unreadable field is not read.
    EXPECT_EQ(errorOf([&] { type(Input::RatedPower, "0"); }), "");
    EXPECT_FALSE(main().enterAvailable);
}

TEST_F(WorkflowTest, EnterFailures)
{
    // A maximum torque of 50 against a rated torque of 98,116 gives λ ≈ 0,51, so λ² − 1 is
    // negative and its square root fails.
    enterRatings("15", "1460", "1500", "50");
    EXPECT_EQ(errorOf([&] { flow.enterParameters(); }), "Invalid floating point operation");
    EXPECT_EQ(sheet().maximumTorque, "50") << "the inputs were copied before the fault";
    EXPECT_EQ(parameterTexts(main()), noTexts);
    EXPECT_FALSE(main().showTableAvailable);
    // The fault comes before the first reveal, so no pause was recorded.
    EXPECT_TRUE(pacer.pauses.empty());

    for (const auto& [text, message] : {std::pair{"abc", "'abc' is not a valid floating point value"},
                                        std::pair{"1E500", "Floating point overflow"}}) {
        // The typing error for "abc" is ignored; only the Enter that follows is checked.
        errorOf([&, typed = text] { type(Input::RatedPower, typed); });
        const WorkflowState before = flow.state();
        EXPECT_EQ(errorOf([&] { flow.enterParameters(); }), message) << text;
        // A failed Enter leaves the whole state as it was.
        EXPECT_EQ(flow.state(), before) << text;
    }
}

TEST_F(WorkflowTest, CalculateFailures)
{
    // Equal speeds give a rated slip of 0 and so a critical slip of "0". The first torque then
    // divides by zero.
    enterRatings("15", "1500", "1500", "220");
    flow.enterParameters();
    ASSERT_EQ(main().criticalSlip.text, "0");
    clearRecords();
    EXPECT_EQ(errorOf([&] { flow.calculateTable(); }), "Floating point division by zero");
    // Row 1's W and n were written before M failed. They stay Cleared, and only the one pause
    // before the fault is recorded.
    EXPECT_EQ(table().cells.at(1, Quantity::W), (ShadedText{"149,24", CellShade::Cleared}));
    EXPECT_EQ(table().cells.at(1, Quantity::n), (ShadedText{"1425", CellShade::Cleared}));
    EXPECT_EQ(table().cells.at(1, Quantity::M), (ShadedText{"", CellShade::Cleared}));
    EXPECT_EQ(pacer.pauses, std::vector<int>{100});
    EXPECT_FALSE(table().showChartAvailable);

    // Typing clears the parameter texts, so the next Calculate fails on the empty text before
    // changing anything.
    type(Input::RatedPower, "4");
    const WorkflowState before = flow.state();
    EXPECT_EQ(errorOf([&] { flow.calculateTable(); }), "'' is not a valid floating point value");
    EXPECT_EQ(flow.state(), before);
}

// Typing a letter into a calculated motor's input raises the error before
// anything is cleared, so Calculate is still available and reads it.
class CalculateReadsEveryInput : public WorkflowTest, public ::testing::WithParamInterface<Input> {};

TEST_P(CalculateReadsEveryInput, AndStopsAtOneThatIsNotANumber)
{
    calculateThe15kWMotor();
    // Reading the typed text raises before the clearing, so Calculate is still offered.
    EXPECT_EQ(errorOf([&] { type(GetParam(), "abc"); }), "'abc' is not a valid floating point value");
    ASSERT_TRUE(table().calculateAvailable);
    const WorkflowState before = flow.state();
    EXPECT_EQ(errorOf([&] { flow.calculateTable(); }), "'abc' is not a valid floating point value");
    EXPECT_EQ(flow.state(), before);
}

// Tests are named Edit1 … Edit4 from the enum's value plus one.
INSTANTIATE_TEST_SUITE_P(Inputs, CalculateReadsEveryInput,
                         ::testing::Values(Input::RatedPower, Input::RatedSpeed, Input::SynchronousSpeed, Input::MaximumTorque),
                         [](const auto& info) { return "Edit" + std::to_string(static_cast<int>(info.param) + 1); });

TEST_F(WorkflowTest, CalculateStoresOnlyTheFourValuesItUses)
{
    // Edit1 is read before the cleared parameter texts but never stored, so
    // the error is the empty text's, not an overflow.
    calculateThe15kWMotor();
    type(Input::RatedPower, "1E500");
    EXPECT_EQ(errorOf([&] { flow.calculateTable(); }), "'' is not a valid floating point value");
    type(Input::RatedPower, "15");
    // The synchronous speed is one of the stored values, so its overflow surfaces.
    type(Input::SynchronousSpeed, "1E500");
    EXPECT_EQ(errorOf([&] { flow.calculateTable(); }), "Floating point overflow");
}

TEST_F(WorkflowTest, PlotFailures)
{
    enterRatings("15", "1500", "1500", "220");
    flow.enterParameters();
    // The origin is already in the series when the torque divides by zero.
    EXPECT_EQ(errorOf([&] { flow.plotChart(); }), "Floating point division by zero");
    EXPECT_EQ(series(), (std::vector<SeriesPoint>{{0, 0}}));

    // Each activation starts from an empty series, so a failed reading leaves it empty.
    type(Input::RatedSpeed, "1460");
    // Typing cleared the critical slip, so the read fails before even the origin is added.
    EXPECT_EQ(errorOf([&] { flow.plotChart(); }), "'' is not a valid floating point value");
    EXPECT_TRUE(series().empty());
}

TEST_F(WorkflowTest, ResetDuringTheFillLeavesItsRowsEmptyOnTheSheet)
{
    enterRatings("15", "1460", "1500", "220");
    flow.enterParameters();
    clearRecords();
    // Pause 6 comes after row 5.
    pacer.duringPause = [&](int pause) {
        // The reset clears rows 1–5 while Calculate goes on to fill rows 6–20.
        if (pause == 6)
            flow.resetParameters();
    };
    flow.calculateTable();

    for (std::size_t row = 1; row <= tableRows; ++row) {
        const bool cleared = row <= 5;
        for (Quantity q : {Quantity::W, Quantity::n, Quantity::M}) {
            EXPECT_EQ(table().cells.at(row, q).shade, cleared ? CellShade::Cleared : CellShade::Filled);
            EXPECT_EQ(table().cells.at(row, q).text.empty(), cleared) << row;
            // The sheet mirrors the window cell by cell, blanks included.
            EXPECT_EQ(sheet().cells.at(row, q), table().cells.at(row, q).text);
        }
    }
    // The outer event sets its own flags at its end.
    EXPECT_TRUE(table().showChartAvailable);
    EXPECT_EQ(menuFlags(main()), allOn);
    EXPECT_FALSE(main().showTableAvailable);
    EXPECT_FALSE(table().calculateAvailable);
    EXPECT_EQ(parameterTexts(main()), noTexts);

    // What leaves the program is the calculation's own motor: what it read
    // at its start and all the texts it wrote, not the Reset's blanks.
    ASSERT_TRUE(flow.calculatedMotor());
    const CalculatedMotor& motor = *flow.calculatedMotor();
    EXPECT_EQ(motor.ratings[3], "220");
    EXPECT_EQ(motor.parameters[4], "0,1133");
    for (std::size_t row = 1; row <= tableRows; ++row)
        EXPECT_EQ(motor.cells.at(row, Quantity::n), motor15kW::table[row - 1].n) << row;
    // Unlike the calculated motor, the window keeps the Reset's blank.
    EXPECT_EQ(main().criticalSlip.text, "") << "the windows show the Reset";
}

TEST_F(WorkflowTest, CalculateClickedTwiceFillsTheTableOnce)
{
    enterRatings("15", "1460", "1500", "220");
    flow.enterParameters();
    clearRecords();
    bool nested = false;
    pacer.duringPause = [&](int pause) {
        // The flag limits this to a single nested Calculate, even if another pause were numbered
        // 3.
        if (pause == 3 && !nested) {
            nested = true;
            flow.calculateTable();
        }
    };
    flow.calculateTable();
    // 20 pauses from the nested Calculate plus 20 from the outer one, which goes on after it and
    // writes every cell again.
    EXPECT_EQ(pacer.pauses.size(), 40u);
    for (std::size_t i = 0; i < cellCount; ++i) {
        EXPECT_EQ(table().cells[i].shade, CellShade::Filled);
        EXPECT_EQ(sheet().cells[i], table().cells[i].text);
    }
    EXPECT_EQ(table().cells.at(20, Quantity::M).text, "49,22");
}

TEST_F(WorkflowTest, ErrorInANestedEventEndsOnlyThatEvent)
{
    type(Input::RatedPower, "15");
    type(Input::RatedSpeed, "1460");
    type(Input::SynchronousSpeed, "1500");
    type(Input::MaximumTorque, "220");
    std::string nestedError;
    pacer.duringPause = [&](int pause) {
        if (pause == 1)
            nestedError = errorOf([&] { flow.plotChart(); }); // the critical slip is still ""
    };
    flow.enterParameters();
    EXPECT_EQ(nestedError, "'' is not a valid floating point value");
    // The nested error does not stop the outer Enter, which still shows and copies the last
    // parameter.
    EXPECT_EQ(main().criticalSlip.text, "0,1133");
    EXPECT_EQ(sheet().criticalSlip, "0,1133");
}

TEST_F(WorkflowTest, InputChangedDuringEnterClearsOnlyWhatWasAlreadyShown)
{
    enterRatings("15", "1460", "1500", "220");
    pacer.duringPause = [&](int pause) {
        if (pause == 3) {
            // Typing at pause 3 clears the two parameters already shown. The outer Enter then
            // shows the remaining three from the values it read at its start.
            type(Input::RatedPower, "4");
        }
    };
    flow.enterParameters();
    // The outer event goes on with the values it read at its start; the two
    // fields shown before the change stay cleared, and the sheet copies that.
    EXPECT_EQ(parameterTexts(main()), (std::vector<std::string>{"", "", "98,116", "0,02667", "0,1133"}));
    EXPECT_EQ(sheet().ratedPower, "15");
    EXPECT_EQ(sheet().omegaRated, "");
    EXPECT_EQ(sheet().ratedTorque, "98,116");
    EXPECT_TRUE(main().showTableAvailable);
}

} // namespace
