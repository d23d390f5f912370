#pragma once

#include "workflow/state.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace ui {
class MotorApplication;
}

// The characteristic table: twenty slips across, W, n and M down, in two
// blocks of ten, with the commands Calculate, Show chart, Reset and Close.
class TForm2 : public QWidget {
public:
    explicit TForm2(ui::MotorApplication& application);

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

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    ui::MotorApplication& m_application;
};
