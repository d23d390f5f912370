#pragma once

#include "calc/number_text.h"
#include "study/study_chart.h"
#include "study/study_request.h"

#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace output {
class StudyPlot;
}

// "Дослідження характеристики": the calculated motor beyond its natural
// characteristic. The student types the factors of the artificial
// characteristics, the range of slip and the bench's points, and asks for
// them to be built; the window hands what was typed over and draws the
// study it is given (the figure, the results as text, the conclusion), or
// why it could not be built, keeping every typed text. The study built is
// saved or printed from here, as the report with the study in it.
class StudyWindow : public QWidget {
    Q_OBJECT

public:
    StudyWindow();

    // Whether a calculated motor can be studied; the range's first text is
    // written in the number format given, until the student changes it.
    void showMotor(bool available, const calc::NumberFormat& format);
    // A study built, drawn in this figure; the failures shown before go.
    void showStudy(const study::Study& study, const study::StudyFigure& figure);
    // Why the last build failed, a line each; what was typed and drawn stays.
    void showFailures(const std::vector<std::string>& failures);
    // No study: the motor it was built for is gone.
    void clearStudy();

    study::StudyTexts typed() const;
    // The conclusion as the student left it, for the report.
    std::string conclusion() const;

    QLineEdit* voltageField;
    QLineEdit* rotorField;
    QLineEdit* frequencyField;
    QLineEdit* rangeField;
    QComboBox* axesChoice;
    QPlainTextEdit* pointsField;
    QComboBox* measuredColumnChoice;
    QPushButton* buildButton;
    QTextEdit* failuresText;
    output::StudyPlot* plot;
    QPlainTextEdit* resultsText;
    QPlainTextEdit* conclusionField;
    QPushButton* saveButton;
    QPushButton* printButton;

signals:
    void buildClicked(const study::StudyTexts& typed); // "Побудувати", or Return in a field
    void axesChosen(study::ChartAxes axes);
    void choiceChanged(const QString& choice); // a list's, to be announced
    void saveClicked();
    void printClicked();

private:
    void showResults(const QString& text);
    void fitFailures();

    std::string m_conclusionShown; // the study's sentence, which the student may have changed since
    QString m_rangeShown;          // the range's first text, until the student types another
    int m_failuresMostHeight;      // the form's; more failures scroll
};
