/*
 * Reads measured bench points from text and compares them with the torque the Kloss parameters
 * give. readBenchPoints splits the text into lines and fields, accepts an optional first-line
 * header naming the first column, turns each row into a slip and a torque, and checks each point
 * against the slip range. compareWithCalculation then works out each point's percent deviation,
 * the largest and the mean, and a concluding sentence. Both collect every row's fault before
 * throwing a single StudyError, and both reject an empty list of points.
 */
#include "study/bench_points.h"

#include "calc/errors.h"
#include "calc/float_ops.h"
#include "study/study_error.h"
#include "text/letter_case.h"
#include "text/pieces.h"
#include "text/spaces.h"
#include "text/utf8.h"

#include <cmath>
#include <optional>
#include <utility>

namespace study {
namespace {

const std::string noPoints = "у списку немає жодної точки: по рядку на точку, швидкість (або ковзання) і момент";

// A line's fields, each without the spaces around it. Runs of spaces separate
// only where the line has no other separator, so that "1425 ; 165,8" is two
// fields. A spreadsheet's empty columns to the right are dropped.
std::vector<std::string_view> fieldsOf(std::string_view line, const calc::NumberFormat& format)
{
    // A comma separates fields only when the decimal separator is a point; with a comma decimal
    // separator, "165,8" stays one number.
    std::string separators = "\t;";
    if (format.decimalSeparator == '.')
        separators += ',';
    // When none of these separators occurs, runs of spaces split the line and the empty pieces are
    // dropped; otherwise empty pieces stay, so "1425;;165" is three fields and fails the two-field
    // check.
    const bool spaced = line.find_first_of(separators) == std::string_view::npos;
    if (spaced)
        separators = " ";
    std::vector<std::string_view> fields;
    for (const std::string_view piece : text::piecesBetween(line, separators))
        if (const std::string_view field = text::withoutSpacesAround(piece); !spaced || !field.empty())
            fields.push_back(field);
    // "1425;165;;" therefore gives two fields, while "1425;" gives only one.
    while (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

std::optional<calc::Extended> numberIn(std::string_view field, const calc::NumberFormat& format)
{
    try {
        return calc::parseNumber(field, format);
    } catch (const calc::CalcError&) {
        return std::nullopt;
    }
}

// Beyond the range of the doubles the program keeps its values in.
bool tooLarge(const calc::Extended& value) { return !std::isfinite(value.toDouble()); }

// A line that begins with a word rather than a number is a header; its first
// word, before any unit, names the first column. A CSV file may quote it.
bool isHeader(std::string_view line)
{
    // front() needs a non-empty line; the caller checks only lines that produced at least one
    // field, which an empty line never does.
    return std::string_view("0123456789+-.,").find(line.front()) == std::string_view::npos;
}

std::optional<MeasuredAxis> headerAxis(std::string_view line)
{
    if (line.starts_with('"'))
        line.remove_prefix(1);
    // The word ends at the first space, tab, separator, bracket or quote and is lowercased, so "N,
    // об/хв" names speed and "Ковзання (S)" names slip.
    const std::string word = text::lowerCase(line.substr(0, line.find_first_of(" \t;,([\"")));
    if (word == "n" || word == "швидкість" || word == "об/хв")
        return MeasuredAxis::speed;
    if (word == "s" || word == "ковзання")
        return MeasuredAxis::slip;
    return std::nullopt;
}

std::string quoted(std::string_view field) { return "«" + text::validUtf8(field) + "»"; }

std::string rowName(std::size_t line) { return "рядок " + std::to_string(line) + ": "; }

std::string pairName(MeasuredAxis axis)
{
    return axis == MeasuredAxis::speed ? "швидкість і момент" : "ковзання і момент";
}

// What is wrong with a row's point, or nothing.
std::optional<std::string> pointFault(const BenchPoint& point, MeasuredAxis axis, const SlipRange& range,
                                      const calc::NumberFormat& format)
{
    // The slip as typed when slips were measured; otherwise the slip computed from the speed,
    // formatted.
    const std::string slipShown =
        axis == MeasuredAxis::slip ? point.firstText : calc::formatGeneral(point.slip, 4, format);
    const std::vector<calc::Extended> ends = slipsOf(range);
    // The first and last of the range's slips bound the points; a point beyond either end is
    // rejected.
    if (point.slip < ends.front() || point.slip > ends.back()) {
        const std::string what = axis == MeasuredAxis::slip
            ? "ковзання " + slipShown
            : "швидкість " + point.firstText + " об/хв (ковзання " + slipShown + ")";
        return what + " поза діапазоном ковзань " + slipText(range.first, format) + " … " +
            slipText(range.last, format) + ": розширте діапазон або виправте рядок";
    }
    // A slip of exactly zero, or a zero torque, passes both sign checks.
    if (point.slip > 0 && point.torque < 0)
        return "момент " + point.torqueText + " від'ємний при ковзанні " + slipShown +
            "; від'ємним він буває лише в генераторному режимі (S < 0)";
    if (point.slip < 0 && point.torque > 0)
        return "момент " + point.torqueText + " додатний при ковзанні " + slipShown +
            "; у генераторному режимі (S < 0) момент від'ємний";
    return std::nullopt;
}

std::string percentText(const calc::Extended& percent, const calc::NumberFormat& format)
{
    return calc::formatGeneral(percent, 3, format);
}

// The verdict goes by the mean as shown, so that "5 %" reads as within 5 %.
std::string judgement(const std::string& meanText, const calc::NumberFormat& format)
{
    // Parsing the shown text back makes the verdict match the rounded figure the reader sees
    // rather than the unrounded mean.
    const calc::Extended mean = calc::parseNumber(meanText, format);
    if (mean <= 5)
        return "Формула Клосса добре описує характеристику двигуна на стенді.";
    if (mean <= 10)
        return "Формула Клосса описує характеристику двигуна задовільно.";
    return "Розрахунок помітно відрізняється від досліду: перевірте вимірювання й паспортні дані.";
}

} // namespace

std::vector<BenchPoint> readBenchPoints(std::string_view text, MeasuredAxis axis,
                                        const KlossParameters& characteristic, const SlipRange& range,
                                        const calc::NumberFormat& format)
{
    // Skips a UTF-8 byte-order mark at the start so that it is not read as part of the first
    // field.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<BenchPoint> points;
    std::vector<std::string> failures;
    // Only the first non-empty line may be a header; std::exchange clears the flag there, so a
    // word on any later line is reported as a bad number.
    bool headerPossible = true;
    const std::vector<std::string_view> lines = text::linesOf(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::size_t lineNumber = index + 1;
        const std::string_view line = text::withoutSpacesAround(lines[index], " \t");
        const std::vector<std::string_view> fields = fieldsOf(line, format);
        if (fields.empty())
            continue;
        if (std::exchange(headerPossible, false) && isHeader(line)) {
            // A recognised header replaces the axis the caller passed, for every row that follows.
            if (const std::optional<MeasuredAxis> named = headerAxis(line))
                axis = *named;
            else
                failures.push_back(rowName(lineNumber) + "заголовок " + quoted(fields[0]) +
                                   " не підходить: перший стовпець — швидкість (n, об/хв) або ковзання (S), "
                                   "другий — момент");
            continue;
        }
        if (fields.size() != 2 || fields[0].empty()) {
            failures.push_back(rowName(lineNumber) + "потрібні два числа, " + pairName(axis) +
                               ", через табуляцію, «;»" + (format.decimalSeparator == '.' ? ", «,»" : "") +
                               " або пробіли");
            continue;
        }
        const std::optional<calc::Extended> first = numberIn(fields[0], format);
        const std::optional<calc::Extended> torque = numberIn(fields[1], format);
        if (!first && !torque) {
            failures.push_back(rowName(lineNumber) + quoted(fields[0]) + " і " + quoted(fields[1]) + " — не числа");
            continue;
        }
        if (!first || !torque) {
            failures.push_back(rowName(lineNumber) + quoted(first ? fields[1] : fields[0]) + " — не число");
            continue;
        }
        // A value that the Extended type holds but a double cannot, beyond about 1.8e308, is
        // refused here.
        if (tooLarge(*first) || tooLarge(*torque)) {
            failures.push_back(rowName(lineNumber) + quoted(tooLarge(*first) ? fields[0] : fields[1]) +
                               " — завелике число");
            continue;
        }
        BenchPoint point;
        point.line = lineNumber;
        // A measured speed becomes a slip through the characteristic, so the later checks and the
        // comparison work in slip alone.
        point.slip = axis == MeasuredAxis::slip ? *first : slipAtSpeed(characteristic, *first);
        point.torque = *torque;
        point.firstText = fields[0];
        point.torqueText = fields[1];
        if (const std::optional<std::string> fault = pointFault(point, axis, range, format))
            failures.push_back(rowName(lineNumber) + *fault);
        else
            points.push_back(std::move(point));
    }
    // A single failing row rejects the whole list, however many rows are good.
    if (!failures.empty())
        throw StudyError(std::move(failures));
    if (points.empty())
        throw StudyError(noPoints);
    return points;
}

BenchComparison compareWithCalculation(const std::vector<BenchPoint>& points, const KlossParameters& characteristic,
                                       const calc::NumberFormat& format)
{
    if (points.empty())
        throw StudyError(noPoints);
    BenchComparison comparison;
    std::vector<std::string> failures;
    calc::Extended sum = 0;
    for (const BenchPoint& point : points) {
        PointComparison compared;
        compared.point = point;
        compared.calculatedTorque = torqueAt(characteristic, point.slip);
        // The deviation divides by the calculated torque, so a point where that torque is zero
        // cannot be compared.
        if (compared.calculatedTorque.isZero()) {
            failures.push_back(rowName(point.line) + "при ковзанні 0 розрахунковий момент нульовий, відхилення від " +
                               "нього не обчислити: приберіть цю точку");
            continue;
        }
        // The deviation is relative to the calculation: a measured 160 against a calculated 150
        // gives (160 − 150) / 150 × 100 ≈ +6.67 %.
        compared.deviationPercent =
            calc::divide(point.torque - compared.calculatedTorque, compared.calculatedTorque) * 100;
        compared.slipText = calc::formatGeneral(point.slip, 4, format);
        compared.calculatedTorqueText = calc::formatGeneral(compared.calculatedTorque, 5, format);
        compared.deviationText = (compared.deviationPercent > 0 ? "+" : "") +
            percentText(compared.deviationPercent, format);
        const calc::Extended size = compared.deviationPercent.abs();
        // Keeps the index of the largest absolute deviation; the strict comparison keeps the
        // earlier point on a tie.
        if (comparison.points.empty() || size > comparison.points[comparison.largestPoint].deviationPercent.abs())
            comparison.largestPoint = comparison.points.size();
        // The mean is taken over absolute deviations, so +4 % and −6 % average 5 %, not −1 %, and
        // the largest is point 2.
        sum = sum + size;
        comparison.points.push_back(std::move(compared));
    }
    if (!failures.empty())
        throw StudyError(std::move(failures));
    const PointComparison& largest = comparison.points[comparison.largestPoint];
    comparison.largestText = percentText(largest.deviationPercent.abs(), format);
    comparison.meanText = percentText(calc::divide(sum, calc::Extended(double(points.size()))), format);
    // Each sentence ends with a space so the verdict can follow it directly; for a single point,
    // the mean is its own deviation, so only that figure is given.
    comparison.conclusion = points.size() == 1
        ? "Виміряна точка відхиляється від розрахункової характеристики на " + comparison.meanText + " %. "
        : "Виміряні точки відхиляються від розрахункової характеристики в середньому на " + comparison.meanText +
            " %, найбільше — на " + comparison.largestText + " % (точка " +
            std::to_string(comparison.largestPoint + 1) + ", рядок " + std::to_string(largest.point.line) + "). ";
    comparison.conclusion += judgement(comparison.meanText, format);
    return comparison;
}

} // namespace study
