/*
 * Turns the texts typed for a study into a study::StudyRequest. It reads factors for voltage,
 * rotor resistance and frequency, then the slip range, and skips any field that is blank. Each
 * read runs inside a wrapper that collects the failures of a StudyError. All failures are then
 * thrown together in one StudyError, so the user sees every bad field at once.
 */
#include "ui/study_request.h"

#include "study/study_error.h"
#include "text/spaces.h"

#include <functional>
#include <vector>

namespace ui {
namespace {

// Only spaces, tabs, carriage returns and line feeds count as blank.
bool blank(const std::string& typed) { return text::withoutSpacesAround(typed, " \t\r\n").empty(); }

} // namespace

study::StudyRequest readStudyRequest(const StudyTexts& typed, const calc::NumberFormat& format)
{
    study::StudyRequest request;
    std::vector<std::string> failures;
    // Each field read on its own, so that one fault hides no other.
    const auto read = [&failures](const std::function<void()>& reading) {
        try {
            reading();
        } catch (const study::StudyError& error) {
            failures.insert(failures.end(), error.failures().begin(), error.failures().end());
        }
    };
    // The changes join the request in this order: voltage, then rotor resistance, then frequency.
    const std::pair<const std::string&, study::Change> factors[] = {{typed.voltage, study::Change::voltage},
                                                                    {typed.rotor, study::Change::rotorResistance},
                                                                    {typed.frequency, study::Change::frequency}};
    for (const auto& [text, change] : factors)
        if (!blank(text))
            read([&request, &format, &text = text, change = change] {
                for (const study::ArtificialChange& artificial : study::readFactors(change, text, format))
                    request.changes.push_back(artificial);
            });
    if (!blank(typed.range))
        read([&] { request.range = study::readSlipRange(typed.range, format); });
    // Only the factors and the range are checked; the points are kept as typed text and are not
    // read here.
    if (!failures.empty())
        throw study::StudyError(failures);
    if (!blank(typed.points))
        request.measuredPoints = typed.points;
    // The measured axis is copied even when no points were typed.
    request.measuredAxis = typed.measuredAxis;
    return request;
}

} // namespace ui
