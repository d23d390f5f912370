#pragma once

#include "workflow/state.h"

#include <QWidget>

#include <array>

class QAction;
class QFrame;
class QLabel;
class QPushButton;

// The characteristic table: twenty slips across, W, n and M down, in two
// blocks of ten, with the commands Calculate, Show chart, Reset and Close.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    TForm2();

    void showState(const workflow::TableWindowState& state);
    // Keyboard focus to the first available command, as on each activation.
    void focusFirstAvailableCommand();

    QFrame* Panel1;
    QFrame* Panel3;
    std::array<QLabel*, workflow::cellCount> cells; // Panel18 ... Panel47, Panel62 ... Panel91
    QFrame* Panel2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button4;
    QPushButton* Button3;
    QAction* CopyTable; // "Копіювати таблицю": Ctrl+C and the right-click menu

signals:
    void calculateClicked(); // "Розрахувати параметри механічної характеристики"
    void showChartClicked(); // "Показати графік"
    void resetClicked();     // "Зброс параметрів"
    void copyTableClicked(); // "Копіювати таблицю"
};
