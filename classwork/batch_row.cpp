/*
 * Turns a class-list row that has been read into either an answer-key entry or a failure text.
 * Both errors the calculation can raise are folded into one CalculationFailed message.
 */
#include "classwork/batch_row.h"

#include "calc/errors.h"
#include "workflow/course.h"
#include "workflow/error_box.h"

namespace classwork {

workflow::CalculatedMotor calculated(const std::array<std::string, 4>& ratings, const calc::NumberFormat& format)
{
    try {
        return workflow::calculateMotor(ratings, format);
    } catch (const calc::CalcError& error) {
        throw CalculationFailed(workflow::errorBoxText(error.message()));
    } catch (const workflow::EnterUnavailable&) {
        throw CalculationFailed(
            "усі чотири значення мають бути ненульовими, інакше «Ввести параметри двигуна» недоступна");
    }
}

RowOutcome calculateRow(const VariantRow& row, const calc::NumberFormat& format)
{
    // A row the reader already rejected keeps its reason and is never calculated.
    if (!row.error.empty())
        return {std::nullopt, row.error};
    try {
        return {KeyEntry{row.variant, calculated(row.variant.ratings, format)}, {}};
    } catch (const CalculationFailed& failure) {
        return {std::nullopt, failure.what()};
    }
}

std::string reportSubtitle(const Variant& variant)
{
    std::string subtitle;
    if (!variant.number.empty())
        subtitle = "Варіант " + variant.number;
    if (!variant.student.empty())
        subtitle += (subtitle.empty() ? "" : " — ") + variant.student;
    return subtitle;
}

} // namespace classwork
