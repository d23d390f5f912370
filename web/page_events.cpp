// The page's side of the workflow: the events the page raises, the pause
// between revealed results, and the texts that leave the page. The page's
// script (page/module_bridge.js) raises events here, and draws the state it
// is handed.
//
// An event that reveals results pauses as the windows do: the page stays
// responsive, and what the user does meanwhile runs inside the pause, on
// this same stack (Asyncify keeps one sleep in flight at a time). Events
// raised while another is under way wait in the script's queue until the
// running event's pause takes them.

#include "calc/errors.h"
#include "chart/chart_layout.h"
#include "report/odf_text.h"
#include "report/report_document.h"
#include "report/report_layout.h"
#include "web/chart_json.h"
#include "web/report_title_store.h"
#include "web/state_json.h"
#include "workflow/chart_texts.h"
#include "workflow/error_box.h"
#include "workflow/export.h"
#include "workflow/workflow.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Sends the state to the page, which draws it.
EM_JS(void, showState, (const char* json), { Module.motorchar.showState(UTF8ToString(json)); });

// Shows the error box and returns when the user has closed it; the page
// takes no other input meanwhile.
EM_ASYNC_JS(void, showErrorBox, (const char* text), { await Module.motorchar.showErrorBox(UTF8ToString(text)); });

// Returns when an event is queued or `milliseconds` have passed.
EM_ASYNC_JS(void, waitForEventOrTime, (double milliseconds),
            { await Module.motorchar.waitForEventOrTime(milliseconds); });

// The next queued event as "<id>\n<kind>\n<field>\n<text>", owned by the
// caller, or null.
EM_JS(char*, takeQueuedEvent, (), {
    const event = Module.motorchar.takeQueuedEvent();
    if (event === null)
        return 0;
    const size = lengthBytesUTF8(event) + 1;
    const copy = _malloc(size);
    stringToUTF8(event, copy, size);
    return copy;
});

// The event the page queued as `id` has ended, without an error or with one.
EM_JS(void, finishEvent, (int id, bool succeeded), { Module.motorchar.finishEvent(id, succeeded); });

// NumberFormat: `field` is the decimal separator, the text the group separator.
enum class EventKind { InputChanged, Enter, Calculate, Reset, PlotChart, NumberFormat };

class PagePacer : public workflow::RevealPacer {
public:
    void revealPause(int milliseconds) override;
};

PagePacer pacer;
std::unique_ptr<workflow::Workflow> flow;
std::string lastText; // what the last text export returned, kept until the next

void publishState() { showState(web::stateJson(flow->state()).c_str()); }

void runEvent(int id, EventKind kind, int field, const std::string& text)
{
    try {
        switch (kind) {
        case EventKind::InputChanged: flow->inputChanged(static_cast<workflow::Input>(field), text); break;
        case EventKind::Enter: flow->enterParameters(); break;
        case EventKind::Calculate: flow->calculateTable(); break;
        case EventKind::Reset: flow->resetParameters(); break;
        case EventKind::PlotChart: flow->plotChart(); break;
        case EventKind::NumberFormat: flow->setNumberFormat({static_cast<char>(field), text}); break;
        }
        publishState();
        finishEvent(id, true);
    } catch (const calc::CalcError& error) {
        publishState();
        finishEvent(id, false);
        showErrorBox(workflow::errorBoxText(error.message()).c_str());
    } catch (const std::exception& error) {
        // A fault of the program: the user still gets the error box and goes on.
        publishState();
        finishEvent(id, false);
        showErrorBox(workflow::errorBoxText(error.what()).c_str());
    }
}

void runQueuedEvents()
{
    while (char* event = takeQueuedEvent()) {
        const std::string queued(event);
        std::free(event);
        // Three numbers, each ended by a line end, then the text.
        std::size_t at = 0;
        const auto number = [&] {
            const std::size_t end = queued.find('\n', at);
            const int value = std::stoi(queued.substr(at, end - at));
            at = end + 1;
            return value;
        };
        const int id = number();
        const auto kind = static_cast<EventKind>(number());
        const int field = number();
        runEvent(id, kind, field, queued.substr(at));
    }
}

void PagePacer::revealPause(int milliseconds)
{
    publishState();
    const double end = emscripten_get_now() + milliseconds;
    runQueuedEvents();
    for (double left = end - emscripten_get_now(); left > 0; left = end - emscripten_get_now()) {
        waitForEventOrTime(left);
        runQueuedEvents();
    }
}

const char* keep(std::string text)
{
    lastText = std::move(text);
    return lastText.c_str();
}

} // namespace

extern "C" {

// Starts the workflow with the browser language's number format.
EMSCRIPTEN_KEEPALIVE void motorchar_start(char decimalSeparator, const char* groupSeparator)
{
    flow = std::make_unique<workflow::Workflow>(pacer, calc::NumberFormat{decimalSeparator, groupSeparator});
    publishState();
}

// Runs the events queued so far, each to its end (pauses included).
EMSCRIPTEN_KEEPALIVE void motorchar_run_queued_events() { runQueuedEvents(); }

EMSCRIPTEN_KEEPALIVE const char* motorchar_window_texts() { return keep(web::windowTextsJson()); }

EMSCRIPTEN_KEEPALIVE const char* motorchar_calculated_motor()
{
    return keep(web::calculatedMotorJson(flow->calculatedMotor()));
}

// The calculated motor's table as the desktop's CSV file, tab-separated text
// and HTML table; empty when no motor is calculated.
EMSCRIPTEN_KEEPALIVE const char* motorchar_table_csv()
{
    const auto& motor = flow->calculatedMotor();
    return keep(motor ? workflow::tableCsv(motor->cells, motor->numberFormat.decimalSeparator) : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* motorchar_table_tab_separated()
{
    const auto& motor = flow->calculatedMotor();
    return keep(motor ? workflow::tableTabSeparated(motor->cells) : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* motorchar_table_html()
{
    const auto& motor = flow->calculatedMotor();
    return keep(motor ? workflow::tableHtml(motor->cells) : std::string());
}

// The chart's texts: a marker's tooltip from the table as shown, and the
// read-out of a point under the pointer, in the current number format.
EMSCRIPTEN_KEEPALIVE const char* motorchar_marker_tooltip(double torque, double slip)
{
    return keep(workflow::markerToolTip({torque, slip}, flow->state().tableWindow, flow->numberFormat()));
}

EMSCRIPTEN_KEEPALIVE const char* motorchar_pointer_readout(double slip, double torque)
{
    return keep(workflow::pointerReadout(slip, torque, flow->numberFormat()));
}

// The calculated motor's chart extras: null, or {"curve": [[x, y], ...],
// "landmarks": [[x, y] x 0 or 2], "landmarkTexts": [2]}.
EMSCRIPTEN_KEEPALIVE const char* motorchar_chart_extras()
{
    const auto& motor = flow->calculatedMotor();
    return keep(motor ? web::chartExtrasJson(workflow::motorChartExtras(*motor)) : std::string("null"));
}

// The chart's look (web::chartStyleJson), and its layout for a view in a
// number format (web::chartLayoutJson), asked again for each zoom or scroll.
EMSCRIPTEN_KEEPALIVE const char* motorchar_chart_style() { return keep(web::chartStyleJson()); }

EMSCRIPTEN_KEEPALIVE const char* motorchar_chart_layout(double torqueLower, double torqueUpper, double slipLower,
                                                         double slipUpper, char decimalSeparator,
                                                         const char* groupSeparator)
{
    return keep(web::chartLayoutJson(chart::chartLayout({torqueLower, torqueUpper}, {slipLower, slipUpper},
                                                        calc::NumberFormat{decimalSeparator, groupSeparator})));
}

// The torque axis fitted over the markers' span and the drawn extras' (NaN
// for none) from the current range, as [lower, upper].
EMSCRIPTEN_KEEPALIVE const char* motorchar_fitted_torque(double markersLower, double markersUpper, double extrasLower,
                                                          double extrasUpper, double currentLower, double currentUpper)
{
    const auto span = [](double lower, double upper) {
        return std::isnan(lower) ? std::nullopt : std::optional(chart::Range{lower, upper});
    };
    return keep(web::rangeJson(chart::fittedTorqueRange(span(markersLower, markersUpper),
                                                        span(extrasLower, extrasUpper), {currentLower, currentUpper})));
}

EMSCRIPTEN_KEEPALIVE const char* motorchar_file_stem()
{
    const auto& motor = flow->calculatedMotor();
    return keep(motor ? workflow::motorFileStem(motor->ratings) : std::string());
}

// The calculated motor's PDF report as laid out (web::reportLayoutJson),
// with its title page from the report's data; "null" with no motor.
EMSCRIPTEN_KEEPALIVE const char* motorchar_report_layout()
{
    const auto& motor = flow->calculatedMotor();
    return keep(motor ? web::reportLayoutJson(report::reportLayout(report::reportDocument(*motor, "", web::pageReportTitle()))) : std::string("null"));
}

// The calculated motor's report as a document to edit: its parts in the
// order they are packed (web::packageJson), the chart's picture, which the
// page draws `width` × `height`, without bytes; "null" with no motor.
EMSCRIPTEN_KEEPALIVE const char* motorchar_report_document(int width, int height)
{
    const auto& motor = flow->calculatedMotor();
    if (!motor)
        return keep("null");
    return keep(web::packageJson(report::odfTextPackage(report::reportDocument(*motor, "", web::pageReportTitle()), {{}, width, height})));
}

} // extern "C"
