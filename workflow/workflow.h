#pragma once

// The workflow: the state of everything the six windows show and of every
// command's availability, and the events that change it. The windows only
// draw this state and raise the events; results pass between steps as the
// texts shown, so a later event reads back what an earlier one displayed.
//
//   user edits input  -> inputChanged     (Enter on or off; parameters and table cleared)
//   Enter             -> enterParameters  (five parameters revealed 200 ms apart)
//   Calculate         -> calculateTable   (twenty columns revealed 100 ms apart)
//   chart activated   -> plotChart        (the table's 21 points, in place of any before)
//   Reset             -> resetParameters  (parameters, table, chart and sheet emptied)
//   regional settings -> setNumberFormat  (later texts read and written in the new format)

#include "workflow/state.h"

#include <optional>
#include <string>
#include <utility>

namespace workflow {

// The pause between revealed results: the windows let pending window events
// run (which may start another event inside this one) and then wait.
class RevealPacer {
public:
    virtual ~RevealPacer() = default;
    virtual void revealPause(int milliseconds) = 0;
};

// The five events. Each reads the texts it computes from first, then writes
// its results in a fixed order, pacing some of them. An error (calc::CalcError)
// ends the event where it arises; what was written before it stays.
class Workflow {
public:
    // Texts are read and written in `format` until it is changed.
    Workflow(RevealPacer& pacer, calc::NumberFormat format) : m_format(std::move(format)), m_pacer(pacer) {}

    // What the windows draw; only the events change it.
    const WorkflowState& state() const { return m_state; }
    // What leaves the program: none before the first complete calculation
    // and after a Reset.
    const std::optional<CalculatedMotor>& calculatedMotor() const { return m_calculated; }
    // The number format of the texts the events read and write.
    const calc::NumberFormat& numberFormat() const { return m_format; }

    // The regional settings changed: later events read and write in `format`;
    // texts already shown stay as they are.
    void setNumberFormat(calc::NumberFormat format) { m_format = std::move(format); }

    void inputChanged(Input field, std::string text); // the user changed an input's text
    void enterParameters(); // "Ввести параметри двигуна"
    void calculateTable();  // "Розрахувати параметри механічної характеристики"
    void resetParameters(); // "Зброс параметрів"
    void plotChart();       // the chart window became active: its 21 points, in place of any before

private:
    void clearParameters();
    void withdrawTableCommands();
    void clearTable();
    void setMenuCommands(bool available);

    double readStored(const std::string& text) const;

    WorkflowState m_state;
    std::optional<CalculatedMotor> m_calculated;
    calc::NumberFormat m_format;
    RevealPacer& m_pacer;
};

} // namespace workflow
