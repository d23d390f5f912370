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
class SummarySheet : public QWidget {
    Q_OBJECT

public:
    SummarySheet();

    void showState(const workflow::SummarySheetState& state);

    QGroupBox* sheetBox;
    QLabel* ratedPowerField;
    QLabel* ratedSpeedField;
    QLabel* synchronousSpeedField;
    QLabel* maximumTorqueField;
    QLabel* omegaRatedField;
    QLabel* omegaSynchronousField;
    QLabel* ratedTorqueField;
    QLabel* ratedSlipField;
    QLabel* criticalSlipField;
    QFrame* firstBlock;
    QFrame* secondBlock;
    std::array<QLabel*, workflow::cellCount> cells; // Panel18 ... Panel47, Panel62 ... Panel91
    QAction* copyTableAction; // "Копіювати таблицю": Ctrl+C and the right-click menu

signals:
    void copyTableClicked(); // "Копіювати таблицю"
};
