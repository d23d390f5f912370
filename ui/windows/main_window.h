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
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow();

    void showState(const workflow::MainWindowState& state);

    QFrame* ratingsPanel;
    QGroupBox* ratingsBox;
    QLineEdit* ratedPowerField;
    QLineEdit* ratedSpeedField;
    QLineEdit* synchronousSpeedField;
    QLineEdit* maximumTorqueField;
    QGroupBox* parametersBox;
    QLabel* omegaRatedField;
    QLabel* omegaSynchronousField;
    QLabel* ratedTorqueField;
    QLabel* ratedSlipField;
    QLabel* criticalSlipField;
    QFrame* commandsPanel;
    QPushButton* enterButton;
    QPushButton* showTableButton;
    QPushButton* exitButton;
    QMenu* fileMenu;
    QAction* saveAction;
    QAction* saveAsAction;
    QAction* solutionAction;
    QAction* printSeparator;
    QAction* printAction;
    QAction* reportTitleAction;
    QAction* exitSeparator;
    QAction* exitAction;
    QMenu* chartMenu;
    QAction* showChartAction;
    QAction* copyChartAction;
    QAction* studyAction;
    QMenu* helpMenu;
    QAction* helpAction;
    QAction* aboutAction;

signals:
    void inputEdited(workflow::Input field, const QString& text);
    void enterClicked();           // "Ввести параметри двигуна"
    void showTableClicked();       // "Показати таблицю"
    void summarySheetClicked();    // "Зберігти"
    void saveAsClicked();          // "Зберігти як ..."
    void solutionClicked();        // "Хід розрахунку"
    void printClicked();           // "Друкувати"
    void reportTitleClicked();     // "Дані звіту ..."
    void showChartClicked();       // "Показати графік"
    void copyChartClicked();       // "Копіювати графік"
    void studyClicked();           // "Дослідження характеристики ..."
    void helpClicked();            // "Допомога"
    void aboutClicked();           // "Про програму"
    void regionalSettingsChanged(); // the desktop's number format may be another now

protected:
    void changeEvent(QEvent* event) override;

private:
    void EditReturnPressed();
};
