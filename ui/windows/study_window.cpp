/*
 * Builds the study window from its designed form and names each field for assistive technology. It
 * hands what was typed to listeners of buildClicked, read at the moment of the click. The outcome
 * comes back through showStudy or showFailures, and clearStudy takes a shown study away. Save,
 * print and the conclusion are enabled only while a study is shown, and the conclusion only when
 * that study has bench points. m_rangeShown and m_conclusionShown remember what the window itself
 * last wrote, so that text the student has typed since is not overwritten.
 */
#include "ui/windows/study_window.h"

#include "output/look.h"
#include "output/study_plot.h"
#include "study/slip_range.h"
#include "ui/accessibility/accessibility.h"
#include "ui/window_icons.h"
#include "ui/windows/forms.h"
#include "study/study_text.h"
#include "ui_study_window.h"
#include "workflow/window_texts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A field's name for assistive technology: its label as read, "&U/Uн:" -> "U/Uн".
QString nameFromLabel(const char* label)
{
    QString name = QString::fromUtf8(label).remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

// With no description given, the field's accessible description is left as it was.
void nameField(QLabel* label, QWidget* field, const char* text, const char* description = nullptr)
{
    label->setText(QString::fromUtf8(text));
    field->setAccessibleName(nameFromLabel(text));
    if (description)
        field->setAccessibleDescription(QString::fromUtf8(description));
}

// A list keeps its choice as its name; its label, the list's buddy, is said
// before it. Orca says neither a closed list's name nor its change, but it
// does say a description as the keyboard comes: the choice is also the
// list's description (and a changed one is announced, choiceChanged).
template <std::size_t n>
void labelList(QLabel* label, QComboBox* list, const char* text, const std::array<const char*, n>& choices)
{
    label->setText(QString::fromUtf8(text));
    for (const char* choice : choices)
        list->addItem(QString::fromUtf8(choice));
    // Keeps the description equal to the current choice from now on.
    QObject::connect(list, &QComboBox::currentTextChanged, list, &QComboBox::setAccessibleDescription);
    // The first addItem changed the current text before the connection existed, so the initial
    // description is set here.
    list->setAccessibleDescription(list->currentText());
}

// Lines are joined with no trailing newline; an empty vector gives an empty string.
QString joinedLines(const std::vector<std::string>& lines)
{
    QStringList shown;
    for (const std::string& line : lines)
        shown << QString::fromStdString(line);
    return shown.join(QLatin1Char('\n'));
}

} // namespace

StudyWindow::StudyWindow()
{
    Ui::StudyWindowForm form;
    form.setupUi(this);
    ui::applyPixelSizes(this);
    setWindowTitle(QString::fromUtf8(workflow::studyWindowTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ui::chartIcon());

    // The widgets are parented to this window by setupUi, so the pointers stay valid after the
    // local form is gone.
    voltageField = form.VoltageFactors;
    rotorField = form.RotorFactors;
    frequencyField = form.FrequencyFactors;
    rangeField = form.SlipRange;
    axesChoice = form.ChartAxes;
    pointsField = form.MeasuredPoints;
    measuredColumnChoice = form.MeasuredColumn;
    buildButton = form.BuildButton;
    failuresText = form.Failures;
    plot = form.StudyChart;
    resultsText = form.StudyResults;
    conclusionField = form.Conclusion;
    saveButton = form.SaveButton;
    printButton = form.PrintButton;

    nameField(form.VoltageLabel, voltageField, workflow::voltageFactorsLabel, workflow::factorsDescription);
    nameField(form.RotorLabel, rotorField, workflow::rotorFactorsLabel, workflow::factorsDescription);
    nameField(form.FrequencyLabel, frequencyField, workflow::frequencyFactorsLabel, workflow::factorsDescription);
    nameField(form.RangeLabel, rangeField, workflow::slipRangeLabel, workflow::slipRangeDescription);
    labelList(form.AxesLabel, axesChoice, workflow::chartAxesLabel, workflow::chartAxesChoices);
    nameField(form.PointsLabel, pointsField, workflow::measuredPointsLabel, workflow::measuredPointsDescription);
    labelList(form.ColumnLabel, measuredColumnChoice, workflow::measuredColumnLabel, workflow::measuredColumnChoices);
    nameField(form.ResultsLabel, resultsText, workflow::studyResultsLabel);
    nameField(form.ConclusionLabel, conclusionField, workflow::conclusionLabel);
    buildButton->setText(QString::fromUtf8(workflow::buildStudyCommand));
    saveButton->setText(QString::fromUtf8(workflow::saveAsEntry));
    printButton->setText(QString::fromUtf8(workflow::printStudyCommand));
    for (QPushButton* button : {buildButton, saveButton, printButton})
        ui::makeClickable(button);

    // The failures in the program's error colour on the window's own, a line
    // each, read line by line as the results are; a screen reader is also
    // told them as they appear.
    QPalette failuresPalette = failuresText->palette();
    // The window's own colour as the base, so the failures read as part of the window rather than
    // as a field.
    failuresPalette.setColor(QPalette::Base, palette().color(QPalette::Window));
    failuresPalette.setColor(QPalette::Text, output::red);
    failuresText->setPalette(failuresPalette);
    failuresText->setAccessibleName(QString::fromUtf8(workflow::studyFailuresName));
    failuresText->setLineWrapMode(QTextEdit::WidgetWidth);
    // setFixedHeight in fitFailures replaces the maximum height, so the designed maximum is kept
    // here as the cap.
    m_failuresMostHeight = failuresText->maximumHeight();
    // Hidden until showFailures has something to show.
    failuresText->hide();

    plot->setAccessibleName(QString::fromUtf8(workflow::studyChartName));
    // Read as the worked solution is: a caret line by line, copied, not edited.
    QPalette palette = resultsText->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, output::navy);
    resultsText->setPalette(palette);
    // The tab stop is as wide as this header text plus three spaces, so the tab-separated columns
    // line up under their headers.
    resultsText->setTabStopDistance(resultsText->fontMetrics().horizontalAdvance(QStringLiteral("M розр., Н м   ")));
    // Disabled until showStudy has a study to act on.
    conclusionField->setEnabled(false);
    saveButton->setEnabled(false);
    printButton->setEnabled(false);

    ui::hideOnEscape(this);
    connect(buildButton, &QPushButton::clicked, this, [this] { emit buildClicked(typed()); });
    connect(saveButton, &QPushButton::clicked, this, &StudyWindow::saveClicked);
    connect(printButton, &QPushButton::clicked, this, &StudyWindow::printClicked);
    // Return in any of the four line fields builds only while building is enabled. pointsField is
    // multi-line and is not included.
    for (QLineEdit* field : {voltageField, rotorField, frequencyField, rangeField})
        connect(field, &QLineEdit::returnPressed, this, [this] {
            if (buildButton->isEnabled())
                buildButton->click();
        });
    for (QComboBox* list : {axesChoice, measuredColumnChoice})
        connect(list, &QComboBox::currentTextChanged, this, &StudyWindow::choiceChanged);
    // activated fires only on the user's choice. The index is used directly in study::axesInList,
    // so the list's choices must keep that array's order.
    connect(axesChoice, &QComboBox::activated, this,
            [this](int index) { emit axesChosen(study::axesInList[static_cast<std::size_t>(index)]); });
}

study::StudyTexts StudyWindow::typed() const
{
    // Both list indices are read directly into the study arrays, so each list's order must match
    // its array.
    return {voltageField->text().toStdString(),
            rotorField->text().toStdString(),
            frequencyField->text().toStdString(),
            rangeField->text().toStdString(),
            pointsField->toPlainText().toStdString(),
            study::measuredInList[static_cast<std::size_t>(measuredColumnChoice->currentIndex())],
            study::axesInList[static_cast<std::size_t>(axesChoice->currentIndex())]};
}

std::string StudyWindow::conclusion() const { return conclusionField->toPlainText().toStdString(); }

void StudyWindow::showMotor(bool available, const calc::NumberFormat& format)
{
    buildButton->setEnabled(available);
    const QString natural = QString::fromStdString(study::slipRangeText(study::tableRange, format));
    // m_rangeShown starts empty, so an empty field counts as untouched. The field is rewritten
    // only while it still holds the window's last text and the new text differs, for example after
    // a change of number format. A range the student typed stays.
    if (rangeField->text() == m_rangeShown && natural != m_rangeShown) {
        rangeField->setText(natural);
        m_rangeShown = natural;
    }
}

void StudyWindow::showStudy(const study::Study& study, const study::StudyFigure& figure)
{
    // Failures from an earlier build are hidden and cleared once a build succeeds.
    failuresText->hide();
    failuresText->clear();
    plot->showFigure(figure, study.format);
    showResults(joinedLines(study::resultLines(study)));
    saveButton->setEnabled(true);
    printButton->setEnabled(true);
    // The student's wording stays while it is about the same points.
    conclusionField->setEnabled(study.bench.has_value());
    // The conclusion is rewritten only when the study's sentence differs from the one last
    // written. A rebuild with the same bench points therefore keeps the student's wording. Without
    // bench points the field is only disabled, and its text stays.
    if (study.bench && study.bench->conclusion != m_conclusionShown) {
        m_conclusionShown = study.bench->conclusion;
        conclusionField->setPlainText(QString::fromStdString(m_conclusionShown));
    }
}

void StudyWindow::showFailures(const std::vector<std::string>& failures)
{
    failuresText->setPlainText(joinedLines(failures));
    failuresText->show();
    // Fitted after the text is set, since the height depends on how the new lines wrap.
    fitFailures();
}

void StudyWindow::clearStudy()
{
    // The conclusion and m_conclusionShown are left alone, as are all typed fields. A later study
    // with the same sentence keeps the student's edits.
    failuresText->hide();
    failuresText->clear();
    plot->clearFigure();
    plot->replot();
    showResults(QString());
    conclusionField->setEnabled(false);
    saveButton->setEnabled(false);
    printButton->setEnabled(false);
}

// As high as its lines wrapped at its width, up to the form's height.
void StudyWindow::fitFailures()
{
    QTextDocument* document = failuresText->document();
    // The document is laid out at the viewport's width, so wrapped lines count toward the height.
    // For example, 120 px of text with a 1 px frame gives 122, or the stored maximum if that is
    // smaller.
    document->setTextWidth(failuresText->viewport()->width());
    const int height = int(std::ceil(document->size().height())) + 2 * failuresText->frameWidth();
    failuresText->setFixedHeight(std::min(height, m_failuresMostHeight));
}

void StudyWindow::showResults(const QString& text)
{
    // Unchanged text is not set again, so the caret and selection stay where the reader left them.
    if (text != resultsText->toPlainText())
        resultsText->setPlainText(text); // the caret back on the first line
}
