/*
 * Declares the main window as a QMainWindow. Its child widgets, menus and actions are public
 * pointers, and its private handlers respond to input changes, return presses, button clicks and
 * menu actions. showState is the one public entry for state: it takes a workflow::MainWindowState
 * to display.
 */
#pragma once

#include "workflow/state.h"

#include <QMainWindow>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ui {
class MotorApplication;
}

// The main window: the four ratings, the five derived parameters, and the
// commands that reach every other window.
class TForm1 : public QMainWindow {
public:
    // The application is held by reference in m_application, so it must outlive the window.
    explicit TForm1(ui::MotorApplication& application);

    void showState(const workflow::MainWindowState& state);

    QFrame* Panel1;
    QGroupBox* GroupBox1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QGroupBox* GroupBox2;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QLabel* StaticText5;
    QFrame* Panel2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QMenu* N1;
    QAction* N4;
    QAction* N5;
    QAction* N6;
    QAction* N7;
    QAction* N8;
    QAction* N9;
    QMenu* N2;
    QAction* N10;
    QAction* N11;
    QMenu* N3;
    QAction* N12;
    QAction* N13;

private:
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    // Takes the workflow input that a change belongs to, and the line edit it came from,
    // read-only.
    void inputChange(workflow::Input field, const QLineEdit* edit);
    void EditReturnPressed();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void N4Click();
    void N5Click();
    void N7Click();
    void N10Click();
    void N11Click();
    void N12Click();
    void N13Click();

    ui::MotorApplication& m_application;
};
