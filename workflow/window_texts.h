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

// The windows' captions, commands (with "&" before each mnemonic), names for
// assistive technology and announcements, by name; the desktop windows and
// the browser page show these same texts.
// Window titles.
inline constexpr const char* mainWindowTitle = "Розрахунок механічної характеристики асинхронного двигуна";
inline constexpr const char* tableWindowTitle = "Таблиця розрахованих параметрів механічної характеристики асинхронного двигуна";
inline constexpr const char* chartWindowTitle = "Графік механічної характеристики асинхронного двигуна";
inline constexpr const char* helpWindowTitle = "Довідкова інформація";
inline constexpr const char* aboutWindowTitle = "Інформація";
inline constexpr const char* saveAsTitle = "Зберігти як";
inline constexpr const char* printTitle = "Друкувати";
inline constexpr const char* solutionWindowTitle = "Хід розрахунку";

// Buttons and menu entries.
inline constexpr const char* enterCommand = "&Ввести параметри двигуна";
inline constexpr const char* showTableCommand = "&Показати таблицю";
inline constexpr const char* exitCommand = "Ви&хід";
inline constexpr const char* fileMenu = "&Файл";
inline constexpr const char* saveEntry = "&Зберігти";
inline constexpr const char* saveAsEntry = "Зберігти &як ...";
inline constexpr const char* printEntry = "&Друкувати";
inline constexpr const char* solutionEntry = "&Хід розрахунку";
inline constexpr const char* exitEntry = "&Вихід";
inline constexpr const char* chartMenu = "&Графік";
inline constexpr const char* showChartEntry = "&Показати графік";
inline constexpr const char* copyChartEntry = "&Копіювати графік";
inline constexpr const char* helpMenu = "&Довідка";
inline constexpr const char* helpEntry = "Д&опомога";
inline constexpr const char* aboutEntry = "&Про програму";
inline constexpr const char* calculateCommand = "&Розрахувати параметри механічної характеристики";
inline constexpr const char* showChartCommand = "Показати &графік";
inline constexpr const char* resetCommand = "&Зброс параметрів";
inline constexpr const char* closeCommand = "За&крити";
inline constexpr const char* copyTableEntry = "Копіювати таблицю";
inline constexpr const char* showCurveEntry = "Показати криву";
inline constexpr const char* markPointsEntry = "Позначити характерні точки";

// The chart.
inline constexpr const char* chartTitle = "МЕХАНІЧНА ХАРАКТЕРИСТИКА АСИНХРОННОГО ДВИГУНА";
inline constexpr const char* torqueAxisTitle = "М - момент  (Нм)";
inline constexpr const char* slipAxisTitle = "S - ковзання";
inline constexpr const char* chartDescription = "S - ковзання від 0 до 1 за М - момент  (Нм)";

// Names and descriptions for assistive technology.
inline constexpr const char* ratingsPanelName = "Параметри двигуна";
inline constexpr const char* commandsPanelName = "Команди";
inline constexpr const char* aboutPanelName = "Про програму";
inline constexpr const char* emblemName = "Емблема програми";
inline constexpr const char* helpTextName = "Інструкція по користуванню програмою";
inline constexpr const char* errorIconName = "Помилка";
inline constexpr const char* summarySheetDescription = "Зведений аркуш: параметри двигуна і таблиця механічної характеристики";

// What a screen reader is told once a command is done (saved: then the file's name).
inline constexpr const char* parametersReady = "Параметри для розрахунку готові";
inline constexpr const char* tableCalculated = "Таблицю розраховано";
inline constexpr const char* tableCopied = "Таблицю скопійовано";
inline constexpr const char* chartCopied = "Графік скопійовано";
inline constexpr const char* savedPrefix = "Збережено: ";

// The study window ("Дослідження характеристики"): its fields' labels with
// their mnemonics, the choices of its lists, in their order, and its names.
inline constexpr const char* studyWindowTitle = "Дослідження характеристики";
inline constexpr const char* studyEntry = "&Дослідження характеристики ...";
inline constexpr const char* voltageFactorsLabel = "&U/Uн:";
inline constexpr const char* rotorFactorsLabel = "(&R2 + Rд)/R2:";
inline constexpr const char* frequencyFactorsLabel = "&f/fн:";
inline constexpr const char* factorsDescription = "множники через «;», порожнє поле: жодного";
inline constexpr const char* slipRangeLabel = "&Діапазон ковзань:";
inline constexpr const char* slipRangeDescription = "перше і останнє ковзання через «;», кратні 0,05";
inline constexpr const char* chartAxesLabel = "&Осі графіка:";
inline constexpr std::array<const char*, 3> chartAxesChoices = {"M = f(S)", "n = f(M)", "W = f(M)"};
inline constexpr const char* measuredPointsLabel = "&Виміряні точки:";
inline constexpr const char* measuredPointsDescription =
    "по рядку на точку: швидкість або ковзання і момент, як їх вставляє електронна таблиця";
inline constexpr const char* measuredColumnLabel = "П&ерший стовпець:";
inline constexpr std::array<const char*, 2> measuredColumnChoices = {"n, об/хв", "S"};
inline constexpr const char* buildStudyCommand = "&Побудувати";
inline constexpr const char* studyFailuresName = "Помилки";
inline constexpr const char* studyChartName = "Графік дослідження";
inline constexpr const char* studyResultsLabel = "&Результати:";
inline constexpr const char* conclusionLabel = "Ви&сновок:";
inline constexpr const char* measuredPointsLegend = "виміряні точки";
inline constexpr const char* studyBuilt = "Характеристики побудовано";
// Saving the study goes as the main window's "Зберігти як ..." (saveAsEntry);
// printing opens the preview, hence the dots.
inline constexpr const char* printStudyCommand = "Др&укувати ...";

// Every text above by its name, for the page.
struct NamedText {
    const char* name;
    const char* text;
};
inline constexpr std::array<NamedText, 66> namedTexts = {{
    {"mainWindowTitle", mainWindowTitle},
    {"tableWindowTitle", tableWindowTitle},
    {"chartWindowTitle", chartWindowTitle},
    {"helpWindowTitle", helpWindowTitle},
    {"aboutWindowTitle", aboutWindowTitle},
    {"saveAsTitle", saveAsTitle},
    {"printTitle", printTitle},
    {"solutionWindowTitle", solutionWindowTitle},
    {"enterCommand", enterCommand},
    {"showTableCommand", showTableCommand},
    {"exitCommand", exitCommand},
    {"fileMenu", fileMenu},
    {"saveEntry", saveEntry},
    {"saveAsEntry", saveAsEntry},
    {"printEntry", printEntry},
    {"solutionEntry", solutionEntry},
    {"exitEntry", exitEntry},
    {"chartMenu", chartMenu},
    {"showChartEntry", showChartEntry},
    {"copyChartEntry", copyChartEntry},
    {"helpMenu", helpMenu},
    {"helpEntry", helpEntry},
    {"aboutEntry", aboutEntry},
    {"calculateCommand", calculateCommand},
    {"showChartCommand", showChartCommand},
    {"resetCommand", resetCommand},
    {"closeCommand", closeCommand},
    {"copyTableEntry", copyTableEntry},
    {"showCurveEntry", showCurveEntry},
    {"markPointsEntry", markPointsEntry},
    {"chartTitle", chartTitle},
    {"torqueAxisTitle", torqueAxisTitle},
    {"slipAxisTitle", slipAxisTitle},
    {"chartDescription", chartDescription},
    {"ratingsPanelName", ratingsPanelName},
    {"commandsPanelName", commandsPanelName},
    {"aboutPanelName", aboutPanelName},
    {"emblemName", emblemName},
    {"helpTextName", helpTextName},
    {"errorIconName", errorIconName},
    {"summarySheetDescription", summarySheetDescription},
    {"parametersReady", parametersReady},
    {"tableCalculated", tableCalculated},
    {"tableCopied", tableCopied},
    {"chartCopied", chartCopied},
    {"savedPrefix", savedPrefix},
    {"studyWindowTitle", studyWindowTitle},
    {"studyEntry", studyEntry},
    {"voltageFactorsLabel", voltageFactorsLabel},
    {"rotorFactorsLabel", rotorFactorsLabel},
    {"frequencyFactorsLabel", frequencyFactorsLabel},
    {"factorsDescription", factorsDescription},
    {"slipRangeLabel", slipRangeLabel},
    {"slipRangeDescription", slipRangeDescription},
    {"chartAxesLabel", chartAxesLabel},
    {"measuredPointsLabel", measuredPointsLabel},
    {"measuredPointsDescription", measuredPointsDescription},
    {"measuredColumnLabel", measuredColumnLabel},
    {"buildStudyCommand", buildStudyCommand},
    {"studyFailuresName", studyFailuresName},
    {"studyChartName", studyChartName},
    {"studyResultsLabel", studyResultsLabel},
    {"conclusionLabel", conclusionLabel},
    {"measuredPointsLegend", measuredPointsLegend},
    {"studyBuilt", studyBuilt},
    {"printStudyCommand", printStudyCommand},
}};

// A table block's name: "Ковзання від 0,05 до 0,50" for rows 1 to 10.
std::string tableBlockName(std::size_t firstRow, std::size_t lastRow);

// The report page: its title (also the PDF file's), its headings and the
// names of its table's rows.
inline constexpr const char* reportTitle = "Механічна характеристика асинхронного двигуна";
inline constexpr const char* reportRatingsHeading = "Параметри двигуна:";
inline constexpr std::array<const char*, 4> reportTableRowNames = {"S", "W, 1/с", "n, об/хв", "M, Н м"};
// The numbered captions a lab report gives its table (above each of its two
// blocks) and its figure (below it).
inline constexpr const char* reportTableCaption =
    "Таблиця 1 – Розраховані параметри механічної характеристики асинхронного двигуна";
inline constexpr const char* reportTableContinued = "Продовження таблиці 1";
inline constexpr const char* reportFigureCaption = "Рисунок 1 – Механічна характеристика асинхронного двигуна";

// A row's label as a line of text reads it, runs of spaces made one:
// "Номінальна частота обертання n ном. ="
std::string simplifiedLabel(const MotorRow& row);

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
