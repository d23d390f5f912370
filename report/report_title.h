#pragma once

// A lab report's title page, as Ukrainian departments lay it out: the
// institution and its department at the top, the work's number, discipline
// and topic in the middle, who did the work and who checks it on the right,
// the city and the year at the foot. What is given is written in; what is
// not is a line to fill in by hand. Each field is written on one line, as
// writtenName gives it.
//   {.labNumber = "3", .student = "Петренко І."} -> ..., "Лабораторна робота № 3", ...,
//   "Виконав: студент(ка) групи ____________", "Петренко І.", "Перевірив: ____________________", ...

#include <array>
#include <string>
#include <vector>

namespace report {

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

// The fields as every edition asks for them: a key (the command line's
// option, the saved setting's name), the label the windows show, the field.
struct ReportTitleField {
    const char* key;
    const char* label;
    std::string ReportTitle::*field;
};

inline const std::array<ReportTitleField, 10> reportTitleFields = {{
    {"institution", "Заклад освіти", &ReportTitle::institution},
    {"department", "Факультет або кафедра", &ReportTitle::department},
    {"discipline", "Дисципліна", &ReportTitle::discipline},
    {"lab", "Номер лабораторної роботи", &ReportTitle::labNumber},
    {"topic", "Тема роботи", &ReportTitle::topic},
    {"student", "Студент (прізвище та ініціали)", &ReportTitle::student},
    {"group", "Група", &ReportTitle::group},
    {"teacher", "Перевірив (викладач)", &ReportTitle::teacher},
    {"city", "Місто", &ReportTitle::city},
    {"year", "Рік", &ReportTitle::year},
}};

inline constexpr const char* reportTitleWindowTitle = "Дані звіту";
inline constexpr const char* reportTitleEntry = "Д&ані звіту ...";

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

} // namespace report
