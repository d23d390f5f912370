// The study's readers of anything a student types or pastes: the bench's
// points, the range of slip and the factors, under either decimal separator.
// Each is refused only with the study's own error, naming every faulty row;
// points that are read compare with the calculation into finite texts, and a
// range read is one the tables can run over.

#include "study/study.h"
#include "study/study_error.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, int(text.size()), text.data());
    std::abort();
}

// The 15 kW motor of the examples, as its windows show it.
workflow::CalculatedMotor typicalMotor(const calc::NumberFormat& format)
{
    const char comma = format.decimalSeparator;
    workflow::CalculatedMotor motor;
    motor.ratings = {"15", "1460", "1500", "220"};
    motor.parameters = {std::string("152") + comma + "9", std::string("157") + comma + "1",
                        std::string("98") + comma + "116", std::string("0") + comma + "02667",
                        std::string("0") + comma + "1133"};
    motor.numberFormat = format;
    return motor;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const calc::NumberFormat format{data[0] & 1 ? '.' : ',', ""};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const workflow::CalculatedMotor motor = typicalMotor(format);

    study::StudyRequest request;
    request.measuredAxis = data[0] & 2 ? study::MeasuredAxis::slip : study::MeasuredAxis::speed;
    request.range = data[0] & 4 ? study::wholeRange : study::tableRange;
    request.measuredPoints = std::string(text);
    try {
        const study::Study studied = study::makeStudy(motor, request);
        for (const auto& point : studied.bench->points)
            if (point.deviationText.empty() || point.deviationText.find_first_of("ni") != std::string::npos)
                fail("a deviation's text", point.deviationText);
    } catch (const study::StudyError& error) {
        if (error.failures().empty())
            fail("a refusal without a reason", text);
    }

    try {
        const study::SlipRange range = study::readSlipRange(text, format);
        if (range.first >= range.last || range.first < -study::farthestTwentieth
            || range.last > study::farthestTwentieth)
            fail("a range read", text);
        request = {};
        request.range = range;
        study::makeStudy(motor, request);
    } catch (const study::StudyError&) {
    }

    for (const study::Change change : {study::Change::voltage, study::Change::rotorResistance, study::Change::frequency})
        try {
            request = {};
            request.changes = study::readFactors(change, text, format);
            study::makeStudy(motor, request);
        } catch (const study::StudyError&) {
        }
    return 0;
}
