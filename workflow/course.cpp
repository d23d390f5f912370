/*
 * Drives a Workflow through the windows' events with a pacer whose pauses return at once, then
 * returns the motor it calculated.
 */
#include "workflow/course.h"

#include "workflow/workflow.h"

namespace workflow {
namespace {

class NoPause : public RevealPacer {
public:
    void revealPause(int) override {}
};

} // namespace

CalculatedMotor calculateMotor(const std::array<std::string, 4>& ratings, const calc::NumberFormat& format)
{
    NoPause pacer;
    Workflow flow(pacer, format);
    for (std::size_t i = 0; i < ratings.size(); ++i)
        flow.inputChanged(static_cast<Input>(i), ratings[i]);
    // This is checked before enterParameters, so a zero rating raises EnterUnavailable before the
    // later steps run.
    if (!flow.state().mainWindow.enterAvailable)
        throw EnterUnavailable();
    flow.enterParameters();
    flow.calculateTable();
    return *flow.calculatedMotor();
}

} // namespace workflow
