#pragma once

// The rows of the main window's two groups: the four ratings and the five
// parameters, each a label and a unit. The labels keep their inner runs of
// spaces, which line up the "=" signs on screen; other uses simplify them.

#include <array>

namespace ui {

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

} // namespace ui
