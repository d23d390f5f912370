/*
 * Turns the study window's typed texts into a StudyRequest, reading every field before raising one
 * StudyError that holds all their failures. A blank field keeps the request's default: no changes,
 * the natural table's range, no points. The bench points are only copied here as text, to be read
 * by makeStudy against the motor.
 */
#include "study/study_request.h"

#include "study/study_error.h"
#include "text/spaces.h"

#include <functional>
#include <vector>

namespace study {
namespace {

bool blank(const std::string& typed) { return text::withoutSpacesAround(typed, " \t\r\n").empty(); }

} // namespace

StudyRequest readStudyRequest(const StudyTexts& typed, const calc::NumberFormat& format)
{
    StudyRequest request;
    std::vector<std::string> failures;
    // Each field read on its own, so that one fault hides no other.
    const auto read = [&failures](const std::function<void()>& reading) {
        try {
            reading();
        } catch (const StudyError& error) {
            failures.insert(failures.end(), error.failures().begin(), error.failures().end());
        }
    };
    // The factor fields are listed in the window's order, so failures and the changes they give
    // follow that order.
    const std::pair<const std::string&, Change> factors[] = {{typed.voltage, Change::voltage},
                                                                    {typed.rotor, Change::rotorResistance},
                                                                    {typed.frequency, Change::frequency}};
    for (const auto& [text, change] : factors)
        if (!blank(text))
            read([&request, &format, &text = text, change = change] {
                for (const ArtificialChange& artificial : readFactors(change, text, format))
                    request.changes.push_back(artificial);
            });
    if (!blank(typed.range))
        read([&] { request.range = readSlipRange(typed.range, format); });
    // Raised only after every field has been tried, so one fault hides no other.
    if (!failures.empty())
        throw StudyError(failures);
    if (!blank(typed.points))
        request.measuredPoints = typed.points;
    request.measuredAxis = typed.measuredAxis;
    return request;
}

} // namespace study
