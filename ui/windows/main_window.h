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

// The main window: the four ratings, the five derived parameters, and the
// commands that reach every other window. It draws the state it is given and
// says what the user asked for; closing it ends the program.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1();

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

signals:
    void inputEdited(workflow::Input field, const QString& text);
    void enterClicked();           // "Ввести параметри двигуна"
    void showTableClicked();       // "Показати таблицю"
    void summarySheetClicked();    // "Зберігти"
    void saveAsClicked();          // "Зберігти як ..."
    void printClicked();           // "Друкувати"
    void showChartClicked();       // "Показати графік"
    void copyChartClicked();       // "Копіювати графік"
    void helpClicked();            // "Допомога"
    void aboutClicked();           // "Про програму"
    void regionalSettingsChanged(); // the desktop's number format may be another now

protected:
    void changeEvent(QEvent* event) override;

private:
    void EditReturnPressed();
};
