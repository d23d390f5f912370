#pragma once

#include "workflow/state.h"

#include <QWidget>

#include <array>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;

// A white, read-only sheet with the ratings, the five parameters and the
// whole characteristic table, as the last Enter, Calculate or Reset left them.
class TForm6 : public QWidget {
    Q_OBJECT

public:
    TForm6();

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

signals:
    void copyTableClicked(); // "Копіювати таблицю"
};
