#pragma once

#include "workflow/state.h"

#include <QWidget>

#include <array>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;

namespace ui {
class MotorApplication;
}

// A white, read-only sheet with the ratings, the five parameters and the
// whole characteristic table, as the last Enter, Calculate or Reset left them.
class TForm6 : public QWidget {
public:
    explicit TForm6(ui::MotorApplication& application);

    void showState(const workflow::SummarySheetState& state);

    QGroupBox* GroupBox1;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QLabel* StaticText5;
    QLabel* StaticText6;
    QLabel* StaticText7;
    QLabel* StaticText8;
    QLabel* StaticText9;
    QFrame* Panel1;
    QFrame* Panel3;
    std::array<QLabel*, workflow::cellCount> cells; // Panel18 ... Panel47, Panel62 ... Panel91
    QAction* CopyTable; // "Копіювати таблицю": Ctrl+C and the right-click menu

private:
    void CopyTableClick();

    ui::MotorApplication& m_application;
};
