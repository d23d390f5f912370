#pragma once

// Texts the windows show that are not results: the rows of the main
// window's two groups (the four ratings and the five parameters, each a
// label and a unit), the help text and the about window's lines. The desktop
// windows, the report and the browser page show them alike.

#include <array>
#include <cstddef>
#include <string>

namespace workflow {

// The labels keep their inner runs of spaces, which line up the "=" signs on
// screen; other uses simplify them.
struct MotorRow {
    const char* label;
    const char* unit; // nullptr: none
};

inline constexpr std::array<MotorRow, 4> ratingRows = {{
    {"Номінальна потужність двигуна         Рн = ", "кВт"},
    {"Номінальна частота обертання   n ном. =", "об/хв"},
    {"Синхронна частота обертання  n синхр. =", "об/хв"},
    {"Момент максимальний                   М max. =", "Н м"},
}};

inline constexpr std::array<MotorRow, 5> parameterRows = {{
    {"Кутова номінальна частота         W ном. =", "1/с"},
    {"Кутова синхронна частота        W синхр. =", "1/с"},
    {"Момент номінальний                      М ном. =", "Н м"},
    {"Ковзання номінальне                     S ном. =", nullptr},
    {"Ковзання критичне                            S кр. =", nullptr},
}};

inline constexpr const char* ratingsCaption = "  Ввести параметри двигуна:  ";
inline constexpr const char* parametersCaption = "  Параметри для розрахунку:  ";

// The summary sheet's group caption and its labels, in the designer's order:
// each rating's symbol and unit, then each parameter's symbol and unit.
inline constexpr const char* sheetCaption = "       Параметри двигуна:          ";
inline constexpr std::array<const char*, 16> sheetLabels = {
    "Рн           = ", "кВт", "n ном.    =", "об/хв", "n синхр. =", "об/хв", "М max.   =", "Н м",
    "W ном.    =", "1/с", "W синхр. =", "1/с", "М ном.     =", "Н м", "S ном.     =", "S кр.        =",
};

// The report page: its title (also the PDF file's), its headings and the
// names of its table's rows.
inline constexpr const char* reportTitle = "Механічна характеристика асинхронного двигуна";
inline constexpr const char* reportRatingsHeading = "Параметри двигуна:";
inline constexpr const char* reportTableHeading =
    "Таблиця розрахованих параметрів механічної характеристики асинхронного двигуна";
inline constexpr std::array<const char*, 4> reportTableRowNames = {"S", "W, 1/с", "n, об/хв", "M, Н м"};

// A row's name for assistive technology: the label simplified, without its
// "=", then the unit. "Номінальна частота обертання n ном., об/хв"
std::string rowAccessibleName(const MotorRow& row);

// The table's row headers, top to bottom, each with its tooltip.
struct TableRowHeader {
    const char* text;
    const char* toolTip;
};
inline constexpr std::array<TableRowHeader, 4> tableRowHeaders = {{
    {"S", "Ковзання"},
    {"W", "Кутова частота (1/с)"},
    {"n", "Оберти за хвилину"},
    {"M", "Момент (Нм)"},
}};

// A table cell's name for assistive technology: its quantity, its slip and
// its value with the unit, in the cells' order.
// (0, "149,24") -> "W при S = 0,05: 149,24 1/с"; (2, "") -> "M при S = 0,05"
std::string cellAccessibleName(std::size_t index, const std::string& text);

// The help window's text. Lines 3, 5, 7, 9, 11, 14, 16, 18 and 20 end with a space.
inline constexpr const char* helpText =
    "                             Інструкція по користуванню програмою:\n"
    "  1.) Ввести параметри асинхронного двигуна, які вказані у полях введення\n"
    "     (Звернути увагу на те, що синхронна частота асинхронного двигуна може \n"
    " бути такою: 600, 750, 1000, 1500 і 3000 обертів за хвилину);\n"
    "  2.) Для визначення \"ПАРАМЕТРІВ ДЛЯ РОЗРАХУНКУ\" натиснути на кнопку \n"
    " \"ВВЕСТИ ПАРАМЕТРИ\";\n"
    "  3.) Для визначення параметрів механічної характеристики необхідно перейти \n"
    " до таблиці - натиснути на кнопку \"ПОКАЗАТИ ТАБЛИЦЮ\";\n"
    "  4.) Після появи таблиці натиснути на кнопку \"РОЗРАХУВАТИ ПАРАМЕТРИ \n"
    " МЕХАНІЧНОЇ ХАРАКТЕРИСТИКИ\";\n"
    "  5.) Після того, як таблиця буде заповнена розрахованими даними, можна \n"
    " подивитися графік, для цього натиснути кнопку \"ПОКАЗАТИ ГРАФІК\";\n"
    "  6.) Графік закрити користуючись системним меню;\n"
    "  7.) При необхідності збросу розрахованих параметрів асинхронного двигуна \n"
    " натискають на кнопку \"ЗБРОС ПАРАМЕТРІВ\";\n"
    "  8.) Для повернення до головної панелі програми натиснути на кнопку \n"
    " \"ЗАКРИТИ\";\n"
    "  9.) Графік можна скопіювати у буфер CLIPBOARD, а потім розкрити його у \n"
    " графічному редакторі PAINT і вставити у текстовий редактор WORD;\n"
    " 10.) Додатково можна користуватися МЕНЮ ... ";

// The about window's lines, top to bottom beside the emblem.
inline constexpr std::array<const char*, 6> aboutLines = {
    "Учбова програма розрахунку механічної характеристики асинхронного двигуна",
    "Відкрита навчальна програма",
    "для курсу електричних машин і електроприводу",
    "C++20, Qt 6, QCustomPlot",
    "Грудень 2026 р.",
    "Автори: команда розробників програми",
};

} // namespace workflow
