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
class TableWindow : public QWidget {
    Q_OBJECT

public:
    TableWindow();

    void showState(const workflow::TableWindowState& state);
    // Keyboard focus to the first available command, as on each activation.
    void focusFirstAvailableCommand();

    QFrame* firstBlock;
    QFrame* secondBlock;
    std::array<QLabel*, workflow::cellCount> cells; // Panel18 ... Panel47, Panel62 ... Panel91
    QFrame* commandsPanel;
    QPushButton* calculateButton;
    QPushButton* showChartButton;
    QPushButton* resetButton;
    QPushButton* closeButton;
    QAction* copyTableAction; // "Копіювати таблицю": Ctrl+C and the right-click menu

signals:
    void calculateClicked(); // "Розрахувати параметри механічної характеристики"
    void showChartClicked(); // "Показати графік"
    void resetClicked();     // "Зброс параметрів"
    void copyTableClicked(); // "Копіювати таблицю"
};
