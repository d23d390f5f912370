#pragma once

// A lab report's title page, as Ukrainian departments lay it out: the
// institution and its department at the top, the work's number, discipline
// and topic in the middle, who did the work and who checks it on the right,
// the city and the year at the foot. What is given is written in; what is
// not is a line to fill in by hand.
//   {.labNumber = "3", .student = "Петренко І."} -> ..., "Лабораторна робота № 3", ...,
//   "Виконав: студент(ка) групи ____________", "Петренко І.", "Перевірив: ____________________", ...

#include <string>
#include <vector>

namespace workflow {

inline constexpr const char* defaultReportTopic = "Розрахунок механічної характеристики асинхронного двигуна";

struct ReportTitle {
    std::string institution; // "Національний технічний університет …"
    std::string department;  // the faculty or the department: "Кафедра електромеханіки"
    std::string discipline;  // "Електричні машини"
    std::string labNumber;   // "3"
    std::string topic = defaultReportTopic;
    std::string student;
    std::string group;
    std::string teacher;
    std::string city;
    std::string year;
    bool operator==(const ReportTitle&) const = default;
};

struct TitleLine {
    enum class Place {
        Top,    // centred at the head of the page
        Middle, // centred, the work itself; the first line larger
        Right,  // the right half: who did it, who checks it
        Foot,   // centred at the foot
    };
    Place place;
    std::string text;
    bool operator==(const TitleLine&) const = default;
};

// The title page's lines, top to bottom.
std::vector<TitleLine> titlePageLines(const ReportTitle& title);

} // namespace workflow
