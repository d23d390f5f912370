#include "report/report_title.h"

#include "report/written_name.h"

namespace report {
namespace {

// The field on one line; where it is empty, a blank about as long as what
// is written there by hand.
std::string givenOr(const std::string& field, std::size_t blankLength)
{
    const std::string text = writtenName(field);
    return text.empty() ? std::string(blankLength, '_') : text;
}

} // namespace

std::vector<TitleLine> titlePageLines(const ReportTitle& title)
{
    using Place = TitleLine::Place;
    const std::string given = writtenName(title.topic);
    const std::string topic = given.empty() ? defaultReportTopic : given;
    return {
        {Place::Top, givenOr(title.institution, 50)},
        {Place::Top, givenOr(title.department, 40)},
        {Place::Middle, "Лабораторна робота № " + givenOr(title.labNumber, 4)},
        {Place::Middle, "з дисципліни «" + givenOr(title.discipline, 30) + "»"},
        {Place::Middle, "на тему: «" + topic + "»"},
        {Place::Right, "Виконав: студент(ка) групи " + givenOr(title.group, 12)},
        {Place::Right, givenOr(title.student, 30)},
        {Place::Right, "Перевірив: " + givenOr(title.teacher, 20)},
        {Place::Foot, givenOr(title.city, 12) + " – " + givenOr(title.year, 4)},
    };
}

} // namespace report
