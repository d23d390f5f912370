// The windows driven as a user drives them: typing, clicking, activating,
// with the pauses running for real.

#include "calc/number_text.h"
#include "output/clipboard.h"
#include "tests/support/window_test.h"
#include "ui/application.h"
#include "ui/error_box.h"
#include "ui/windows/about_window.h"
#include "ui/windows/chart_window.h"
#include "ui/windows/controls.h"
#include "ui/windows/help_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/solution_window.h"
#include "ui/windows/summary_sheet.h"
#include "ui/windows/table_window.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <qcustomplot.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

using ui::MotorApplication;

namespace {

// One error box as the application reported it; init routes every report here instead of showing a
// box, so tests can check the count and the last title and text.
struct Report {
    QString title;
    QString text;
};

// Reads the palette's Window role, the colour the tests compare against ui::activeBorder,
// ui::silver or white to tell whether a field or cell is filled.
QColor background(const QWidget* widget) { return widget->palette().color(QPalette::Window); }

} // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it, so every
// test starts from a freshly built application with empty report lists.
class WindowsTest : public QObject {
    Q_OBJECT

private:
    // Built in init and destroyed in cleanup; the window accessors below are valid only between
    // the two.
    std::unique_ptr<MotorApplication> program;
    QList<Report> reports;
    // Filled by the internal error handler; cleanup fails the test if anything landed here, so a
    // test that provokes one on purpose must clear it.
    QStringList internalErrors;

    MainWindow& main() { return program->mainWindow(); }
    TableWindow& table() { return program->tableWindow(); }
    ChartWindow& chart() { return program->chartWindow(); }
    SummarySheet& sheet() { return program->summarySheet(); }

    // Focus plus selectAll makes the typed text replace the whole content; for an empty text
    // nothing would be typed, so Backspace deletes the selection and leaves the field empty.
    void overtype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    // Fills the four rating fields in screen order, each through overtype, so every field gets
    // real key events as a user's typing would.
    void typeRatings(const QString& power, const QString& speed, const QString& sync, const QString& torque)
    {
        overtype(main().ratedPowerField, power);
        overtype(main().ratedSpeedField, speed);
        overtype(main().synchronousSpeedField, sync);
        overtype(main().maximumTorqueField, torque);
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Activates a window and lets the events it queued run.
    void activate(QWidget& window)
    {
        // If the wait fails, QVERIFY returns from activate only; the failure is still recorded,
        // but the calling test goes on.
        program->showWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::qWait(20);
    }
    // Counts the markers graph's data, which is 21 once the chart is plotted and 0 after a reset
    // or a failed plot.
    int chartPoints() { return chart().markers->dataCount(); }

private slots:
    // The Ukrainian regional settings are applied before the application is constructed, which is
    // why the expected numbers use a decimal comma, e.g. "152,9".
    void init()
    {
        course::useUkrainianRegionalSettings();
        program = std::make_unique<MotorApplication>();
        reports.clear();
        internalErrors.clear();
        // The hooks are installed before the main window is shown, so no report or internal error
        // from the first show is lost.
        program->setErrorReporter([this](const QString& title, const QString& text) { reports.append({title, text}); });
        program->setInternalErrorHandler([this](const QString& message) { internalErrors.append(message); });
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    void cleanup()
    {
        // Checked before the reset so that all collected messages appear, one per line, in the
        // failure text.
        QVERIFY2(internalErrors.isEmpty(), qPrintable(internalErrors.join(QLatin1Char('\n'))));
        program.reset();
    }

    // In the fresh state only Exit, Help and About are usable; the rated power field shows "0" and
    // the first output field has the activeBorder colour.
    void startsWithOnlyExitAndHelpAvailable()
    {
        QVERIFY(!main().enterButton->isEnabled());
        QVERIFY(!main().showTableButton->isEnabled());
        QVERIFY(main().exitButton->isEnabled());
        for (QAction* entry : {main().saveAction, main().saveAsAction, main().solutionAction, main().printAction,
                               main().showChartAction, main().copyChartAction})
            QVERIFY2(!entry->isEnabled(), qPrintable(entry->objectName()));
        for (QAction* entry : {main().exitAction, main().helpAction, main().aboutAction})
            QVERIFY(entry->isEnabled());
        QCOMPARE(main().ratedPowerField->text(), QStringLiteral("0"));
        QCOMPARE(background(main().omegaRatedField), ui::activeBorder);
        QVERIFY(!table().isVisible());
        QCOMPARE(main().windowTitle(), QStringLiteral("Розрахунок механічної характеристики асинхронного двигуна"));
        QCOMPARE(main().centralWidget()->size(), QSize(601, 459));
    }

    // Walks the ordinary path: ratings, Enter, table, Calculate, chart, Save, then Reset, checking
    // what each step enables and fills.
    void typicalCourseThroughTheWindows()
    {
        overtype(main().ratedPowerField, QStringLiteral("15"));
        overtype(main().ratedSpeedField, QStringLiteral("1460"));
        overtype(main().synchronousSpeedField, QStringLiteral("1500"));
        // Enter stays disabled until the fourth rating is typed.
        QVERIFY(!main().enterButton->isEnabled());
        overtype(main().maximumTorqueField, QStringLiteral("220"));
        QVERIFY(main().enterButton->isEnabled());
        QCOMPARE(background(main().omegaRatedField), ui::silver);

        // Half-way through the reveal the first fields are in and the last is not.
        QString firstDuring, lastDuring;
        // The timer fires while click() is still inside the Enter handler, because that handler
        // pauses with the event loop running; the lambda therefore samples the fields mid-reveal.
        QTimer::singleShot(500, this, [&] {
            firstDuring = main().omegaRatedField->text();
            lastDuring = main().criticalSlipField->text();
        });
        click(main().enterButton);
        // 152,9 agrees with 1460 · π / 30 ≈ 152,89 rounded, and the slip below with (1500 − 1460)
        // / 1500 ≈ 0,02667.
        QCOMPARE(firstDuring, QStringLiteral("152,9"));
        QCOMPARE(lastDuring, QString());
        const QStringList parameters = {main().omegaRatedField->text(), main().omegaSynchronousField->text(),
                                        main().ratedTorqueField->text(), main().ratedSlipField->text(),
                                        main().criticalSlipField->text()};
        QCOMPARE(parameters, (QStringList{"152,9", "157,1", "98,116", "0,02667", "0,1133"}));
        // After the reveal the critical slip field turns white, while it was silver before Enter.
        QCOMPARE(background(main().criticalSlipField), QColor(Qt::white));
        QVERIFY(main().showTableButton->isEnabled());

        click(main().showTableButton);
        QVERIFY(table().isVisible());
        click(table().calculateButton);
        QCOMPARE(table().findChild<QLabel*>("Panel18")->text(), QStringLiteral("149,24"));
        QCOMPARE(table().findChild<QLabel*>("Panel19")->text(), QStringLiteral("1425"));
        QCOMPARE(table().findChild<QLabel*>("Panel20")->text(), QStringLiteral("162,52"));
        QCOMPARE(table().findChild<QLabel*>("Panel89")->text(), QStringLiteral("0"));
        QCOMPARE(table().findChild<QLabel*>("Panel91")->text(), QStringLiteral("49,22"));
        QCOMPARE(background(table().findChild<QLabel*>("Panel91")), QColor(Qt::white));
        QCOMPARE(table().findChild<QLabel*>("Panel61")->text(), QStringLiteral("1,00"));
        QVERIFY(table().showChartButton->isEnabled());
        // After Calculate all six actions that were disabled at start are enabled.
        for (QAction* entry : {main().saveAction, main().saveAsAction, main().solutionAction, main().printAction,
                               main().showChartAction, main().copyChartAction})
            QVERIFY(entry->isEnabled());

        click(table().showChartButton);
        // The chart may plot after the window becomes active, so the count is polled until it
        // reaches 21.
        QVERIFY(QTest::qWaitForWindowActive(&chart()));
        QTRY_COMPARE(chartPoints(), 21);
        // Switching away and back replots; the count staying at 21 shows the new points replace
        // the old ones instead of being appended.
        activate(main());
        activate(chart());
        QCOMPARE(chartPoints(), 21); // in place of the first 21

        // Save opens the summary sheet, which holds copies of the inputs, outputs and table cells.
        main().saveAction->trigger();
        QVERIFY(sheet().isVisible());
        QCOMPARE(sheet().ratedPowerField->text(), QStringLiteral("15"));
        QCOMPARE(sheet().criticalSlipField->text(), QStringLiteral("0,1133"));
        QCOMPARE(sheet().findChild<QLabel*>("Panel91")->text(), QStringLiteral("49,22"));

        // Reset clears every window at once: table cells go empty and silver, outputs and chart
        // points vanish, and the sheet field shrinks to 4 × 4; Enter stays enabled because the
        // ratings are kept.
        click(table().resetButton);
        QCOMPARE(table().findChild<QLabel*>("Panel18")->text(), QString());
        QCOMPARE(background(table().findChild<QLabel*>("Panel18")), ui::silver);
        QCOMPARE(main().omegaRatedField->text(), QString());
        QCOMPARE(chartPoints(), 0);
        QCOMPARE(sheet().ratedPowerField->text(), QString());
        QCOMPARE(sheet().ratedPowerField->size(), QSize(4, 4));
        QCOMPARE(sheet().findChild<QLabel*>("Panel91")->text(), QString());
        QVERIFY(main().enterButton->isEnabled());
        QVERIFY(!main().showTableButton->isEnabled());
        QVERIFY(!main().copyChartAction->isEnabled());
        QVERIFY(reports.isEmpty());
    }

    // An empty command means the error must appear from typing alone; otherwise the named button
    // is clicked after typing.
    void errorBox_data()
    {
        QTest::addColumn<QStringList>("ratings");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("text");
        // The empty text goes through overtype's Backspace branch, and the message quotes the
        // empty value as ''.
        QTest::newRow("emptied first field") << QStringList{"", "0", "0", "0"} << "" << "'' is not a valid floating point value.";
        QTest::newRow("letter in a field") << QStringList{"15", "14a", "0", "0"} << "" << "'14a' is not a valid floating point value.";
        QTest::newRow("maximum below rated torque") << QStringList{"15", "1460", "1500", "50"} << "Button1"
                                                    << "Invalid floating point operation.";
        // 1E500 is beyond the range of a double, so the overflow message is expected.
        QTest::newRow("rating beyond a double") << QStringList{"1E500", "1460", "1500", "220"} << "Button1"
                                                << "Floating point overflow.";
    }

    void errorBox()
    {
        QFETCH(QStringList, ratings);
        QFETCH(QString, command);
        QFETCH(QString, text);
        typeRatings(ratings[0], ratings[1], ratings[2], ratings[3]);
        if (!command.isEmpty())
            click(main().findChild<QPushButton*>(command));
        QVERIFY(!reports.isEmpty());
        QCOMPARE(reports.last().text, text);
        // The box is titled with the program's file name: this test program's.
        QCOMPARE(QCoreApplication::applicationFilePath().section(QLatin1Char('/'), -1), QStringLiteral("ui_tests"));
        QCOMPARE(reports.last().title, QStringLiteral("ui_tests"));
    }

    // With maximum torque 50 the calculation fails, yet the sheet already holds the typed 50 while
    // the main window's outputs stay empty and Show table stays disabled.
    void failedEnterKeepsTheSheetCopiesOfTheInputs()
    {
        typeRatings("15", "1460", "1500", "50");
        click(main().enterButton);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(sheet().maximumTorqueField->text(), QStringLiteral("50"));
        QCOMPARE(main().omegaRatedField->text(), QString());
        QVERIFY(!main().showTableButton->isEnabled());
    }

    void resetDuringCalculateEmptiesTheRowsAlreadyFilled()
    {
        typeRatings("15", "1460", "1500", "220");
        click(main().enterButton);
        click(main().showTableButton);
        // At 650 ms the fill started by Calculate is still pausing, so Reset runs inside it; the
        // fill then resumes and writes the later cells again.
        QTimer::singleShot(650, this, [&] { click(table().resetButton); });
        click(table().calculateButton);
        // Reset cleared the first columns; the fill went on to the last one.
        QCOMPARE(table().findChild<QLabel*>("Panel18")->text(), QString());
        QCOMPARE(background(table().findChild<QLabel*>("Panel18")), ui::silver);
        QCOMPARE(table().findChild<QLabel*>("Panel91")->text(), QStringLiteral("49,22"));
        QCOMPARE(sheet().findChild<QLabel*>("Panel18")->text(), QString());
        QCOMPARE(sheet().findChild<QLabel*>("Panel91")->text(), QStringLiteral("49,22"));
        QVERIFY(table().showChartButton->isEnabled());
        // After the interrupted fill Show chart is enabled and Calculate is not, while the main
        // window's outputs stay empty from the reset.
        QVERIFY(!table().calculateButton->isEnabled());
        QCOMPARE(main().criticalSlipField->text(), QString());
    }

    void closingTheMainWindowDuringThePauseLetsTheEventFinish()
    {
        typeRatings("15", "1460", "1500", "220");
        // Exit is clicked 300 ms into the Enter reveal; the window hides, but the handler still
        // finishes writing its outputs to the hidden window and to the sheet.
        QTimer::singleShot(300, this, [&] { main().exitButton->click(); });
        click(main().enterButton);
        QVERIFY(!main().isVisible());
        QCOMPARE(main().criticalSlipField->text(), QStringLiteral("0,1133"));
        QCOMPARE(sheet().criticalSlipField->text(), QStringLiteral("0,1133"));
    }

    void onlyTheMainWindowEndsTheProgram()
    {
        // Only the main window has WA_QuitOnClose, so closing any other window leaves the program
        // running.
        QVERIFY(main().testAttribute(Qt::WA_QuitOnClose));
        for (QWidget* other : std::initializer_list<QWidget*>{&table(), &chart(), &program->aboutWindow(),
                                                              &program->helpWindow(), &sheet(),
                                                              &program->solutionWindow()})
            QVERIFY2(!other->testAttribute(Qt::WA_QuitOnClose), qPrintable(other->objectName()));
    }

    // Close only hides the table; reopening shows the cells computed before, such as Panel47.
    void hidingKeepsTheContents()
    {
        typeRatings("15", "1460", "1500", "220");
        click(main().enterButton);
        click(main().showTableButton);
        click(table().calculateButton);
        click(table().closeButton);
        QVERIFY(!table().isVisible());
        click(main().showTableButton);
        QVERIFY(table().isVisible());
        QCOMPARE(table().findChild<QLabel*>("Panel47")->text(), QStringLiteral("94,834"));
    }

    // The chart is activated straight after Enter without the table being shown, and it still
    // plots its 21 points.
    void chartPlotsOncePerActivationAndReportsOnce()
    {
        typeRatings("15", "1460", "1500", "220");
        click(main().enterButton);
        activate(chart());
        QCOMPARE(chartPoints(), 21);
        activate(chart());
        // Activating an already active window does not replot.
        QCOMPARE(chartPoints(), 21); // already the active window
        activate(main());
        // After this edit exactly one report exists, about an empty value, and the chart is left
        // with no points.
        overtype(main().ratedPowerField, QStringLiteral("4"));
        activate(chart());
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.last().text, QStringLiteral("'' is not a valid floating point value."));
        QCOMPARE(chartPoints(), 0); // no table, no points
    }

    // On activation focus goes to the first enabled command: Calculate while it is enabled,
    // otherwise Close; Tab from Close moves to Reset.
    void tableFocusGoesToTheFirstAvailableCommand()
    {
        activate(table());
        QVERIFY(table().calculateButton->isEnabled());
        QCOMPARE(table().focusWidget(), table().calculateButton);
        typeRatings("15", "1460", "1500", "220"); // withdraws Calculate and Show chart
        activate(main());
        activate(table());
        QCOMPARE(table().focusWidget(), table().closeButton);
        QTest::keyClick(&table(), Qt::Key_Tab);
        QCOMPARE(table().focusWidget(), table().resetButton);
    }

    void copyPlacesTheWholeChartOnTheClipboard()
    {
        // The action is enabled by hand, so the copy renders a chart window that has never been
        // shown; the clipboard image must equal its full 788 × 496 picture.
        main().copyChartAction->setEnabled(true);
        main().copyChartAction->trigger(); // the chart window was never shown
        QVERIFY(reports.isEmpty());
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(788, 496));
        QCOMPARE(copied, chart().picture().convertToFormat(copied.format()));
    }

    // The slip axis is fixed to 0..1 and reversed, with a tick every 0,05 (21 labels) and five
    // subticks between neighbouring ticks (20 · 5 = 100).
    void slipAxisIsFixedReversedAndLabelledEveryTwentieth()
    {
        QCPAxis* slips = chart().plot->yAxis;
        QCOMPARE(slips->range(), QCPRange(0, 1));
        QVERIFY(slips->rangeReversed());
        QCOMPARE(slips->label(), QStringLiteral("S - ковзання"));
        QCOMPARE(chart().plot->xAxis->label(), QStringLiteral("М - момент  (Нм)"));
        QVector<double> ticks, subTicks;
        QVector<QString> labels;
        // The ticker is handed the C locale, yet the labels use a decimal comma, so the formatting
        // comes from the ticker itself.
        slips->ticker()->generate(QCPRange(0, 1), QLocale::c(), QLatin1Char('g'), 6, ticks, &subTicks, &labels);
        QCOMPARE(labels.size(), 21);
        QCOMPARE(labels.first(), QStringLiteral("0"));
        QCOMPARE(labels[1], QStringLiteral("0,05"));
        QCOMPARE(labels[2], QStringLiteral("0,1"));
        QCOMPARE(labels[3], QStringLiteral("0,15"));
        QCOMPARE(labels.last(), QStringLiteral("1"));
        QCOMPARE(subTicks.size(), 20 * 5);
        QCOMPARE(slips->tickLengthOut(), 5);
        QCOMPARE(slips->subTickLengthOut(), 3);
        const QCPScatterStyle markers = chart().markers->scatterStyle();
        QCOMPARE(markers.shape(), QCPScatterStyle::ssCircle);
        QCOMPARE(markers.brush().color(), QColor(255, 128, 128));
        QCOMPARE(chart().markers->lineStyle(), QCPGraph::lsNone);
    }

    // A left drag from (200, 150) to (400, 300) zooms into that rectangle, shrinking torque to
    // under half its span and slip to under 0,5; a double click restores the full torque range and
    // 0..1.
    void zoomAndScrollWithTheMouse()
    {
        typeRatings("15", "1460", "1500", "220");
        click(main().enterButton);
        activate(chart());
        QCustomPlot* plot = chart().plot;
        const QCPRange wholeTorque = plot->xAxis->range();
        QTest::mousePress(plot, Qt::LeftButton, {}, QPoint(200, 150));
        QTest::mouseMove(plot, QPoint(300, 250));
        QTest::mouseRelease(plot, Qt::LeftButton, {}, QPoint(400, 300));
        QTRY_VERIFY(plot->xAxis->range().size() < wholeTorque.size() / 2);
        QTRY_VERIFY(plot->yAxis->range().size() < 0.5);
        QTest::mouseDClick(plot, Qt::LeftButton, {}, QPoint(300, 200));
        QTRY_COMPARE(plot->xAxis->range(), wholeTorque);
        QTRY_COMPARE(plot->yAxis->range(), QCPRange(0, 1));

        // The right button drags the plot.
        QTest::mousePress(plot, Qt::RightButton, {}, QPoint(300, 200));
        QTest::mouseMove(plot, QPoint(350, 250));
        QTest::mouseRelease(plot, Qt::RightButton, {}, QPoint(350, 250));
        QVERIFY(plot->xAxis->range().lower < wholeTorque.lower);
        QVERIFY(plot->yAxis->range().lower < 0);
        QCOMPARE(plot->yAxis->range().size(), 1.0);
    }

    // The help text has 20 lines, the first indented by 29 spaces; the listed lines are numbered
    // from 1, hence line − 1, and must keep their trailing space.
    void helpTextIsFixedAndTheMouseDoesNotMoveTheCaret()
    {
        HelpWindow& help = program->helpWindow();
        program->showWindow(help);
        const QStringList lines = help.text->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 20);
        QVERIFY(lines[0].startsWith(QString(29, QLatin1Char(' ')) + QStringLiteral("Інструкція")));
        for (int line : {3, 5, 7, 9, 11, 14, 16, 18, 20})
            QVERIFY2(lines[line - 1].endsWith(QLatin1Char(' ')), qPrintable(QString::number(line)));
        QVERIFY(!lines[0].endsWith(QLatin1Char(' ')));
        QVERIFY(help.text->isReadOnly());
        // The text is read-only: a click leaves the caret at 0, Shift+Down still selects, and
        // typed letters are ignored.
        QTest::mouseClick(help.text->viewport(), Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(help.text->textCursor().position(), 0);
        QTest::keyClick(help.text, Qt::Key_Down, Qt::ShiftModifier);
        QVERIFY(help.text->textCursor().hasSelection());
        QTest::keyClicks(help.text, QStringLiteral("x"));
        QVERIFY(!help.text->toPlainText().contains(QLatin1Char('x')));
    }

    // Widgets are looked up by their designer object names, and every table and sheet cell must
    // carry workflow::cellName for its index.
    void controlsCarryTheirDesignerNames()
    {
        for (const char* name : {"Panel1", "GroupBox1", "GroupBox2", "Edit4", "StaticText5", "Panel2", "Button3"})
            QVERIFY2(main().findChild<QWidget*>(name), name);
        for (const char* name : {"N1", "N2", "N3"})
            QVERIFY2(main().findChild<QMenu*>(name), name);
        for (const char* name : {"N4", "N5", "SolutionEntry", "N6", "N7", "N8", "N9", "N10", "N11", "N12", "N13"})
            QVERIFY2(main().findChild<QAction*>(name), name);
        for (std::size_t i = 0; i < workflow::cellCount; ++i) {
            const QString name = QString::fromStdString(workflow::cellName(i));
            QCOMPARE(table().cells[i]->objectName(), name);
            QCOMPARE(sheet().cells[i]->objectName(), name);
        }
        QCOMPARE(table().findChild<QLabel*>("Panel4")->text(), QStringLiteral("S"));
        QCOMPARE(table().findChild<QLabel*>("Panel4")->toolTip(), QStringLiteral("Ковзання"));
        QCOMPARE(table().findChild<QLabel*>("Panel51")->toolTip(), QStringLiteral("Момент (Нм)"));
        QCOMPARE(table().findChild<QLabel*>("Panel51")->toolTipDuration(), 2500);
        // The 500 ms tooltip delay is set on the application style, so it holds for every widget
        // and not only for the table.
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
        QCOMPARE(table().findChild<QLabel*>("Panel8")->text(), QStringLiteral("0,05"));
        program->showWindow(program->aboutWindow());
        QCOMPARE(program->aboutWindow().findChild<QLabel*>("Image1")->pixmap().size(), QSize(147, 142));
        QCOMPARE(chart().findChild<QCustomPlot*>("Chart1"), chart().plot);
        QCOMPARE(sheet().pos(), QPoint(41, 66));
    }

    void applicationTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // The expected titles drop the directory with either separator and cut the name at the
        // first dot ("Kloss.Calc.bin" gives "Kloss"); upper-case "MOTOR" becomes "Motor", while
        // "motorchar" is kept as it is.
        QTest::newRow("linux") << "/usr/bin/motorchar" << "motorchar";
        QTest::newRow("windows") << "C:\\Tools\\MOTOR.EXE" << "Motor";
        QTest::newRow("two dots") << "/opt/Kloss.Calc.bin" << "Kloss";
    }

    void applicationTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ui::applicationTitle(path), title);
    }

    void decimalSeparatorFollowsTheRegionalSettings()
    {
        // Each regional change must reach the workflow's number format as a decimal separator plus
        // a group separator; the Ukrainian group separator is a no-break space.
        course::changeRegionalSettings(*program, QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(program->workflow().numberFormat(), (calc::NumberFormat{'.', ","}));
        course::changeRegionalSettings(*program, QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(program->workflow().numberFormat(), (calc::NumberFormat{',', "."}));
        course::changeRegionalSettings(*program, QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        QCOMPARE(program->workflow().numberFormat(), (calc::NumberFormat{',', "\u00a0"}));
    }

    void programmingErrorIsNotTakenForAUserError()
    {
        // An std::out_of_range counts as an internal error, but the user still gets one report and
        // the program goes on.
        program->runCommand([] { throw std::out_of_range("Panel17 is not a table cell"); });
        QCOMPARE(internalErrors, QStringList{QStringLiteral("Panel17 is not a table cell")});
        QCOMPARE(reports.size(), 1); // the user is still told, and the program goes on
        // Cleared here so that cleanup, which fails on any internal error, does not fail this
        // test.
        internalErrors.clear();
        // A ClipboardError is treated as a user error only, and its text comes out with a final
        // full stop.
        program->runCommand([] { throw output::ClipboardError(); });
        QVERIFY(internalErrors.isEmpty());
        QCOMPARE(reports.last().text, QStringLiteral("Cannot open clipboard."));
    }

    // Each window's centre must lie within 1 pixel of the centre of the primary screen's available
    // area; the summary sheet is left out because its position is fixed at (41, 66).
    void windowsAreCentredByTheirFinalSize()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (QWidget* window : std::initializer_list<QWidget*>{&main(), &table(), &chart(), &program->aboutWindow(),
                                                               &program->helpWindow(), &program->solutionWindow()}) {
            const QPoint offCentre = QRect(window->pos(), window->size()).center() - screen.center();
            QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
                     qPrintable(QStringLiteral("%1 off by %2, %3")
                                    .arg(window->objectName())
                                    .arg(offCentre.x())
                                    .arg(offCentre.y())));
        }
    }

    // A pasted page of text gives a box that stays on the screen with its
    // button in reach; the whole message stays in its details.
    void errorBoxFitsTheScreen_data()
    {
        // Both long rows are about 7500 characters: 1250 six-character words, and one run of 7500
        // digits with no place to break.
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << QStringLiteral("'%1' is not a valid floating point value.")
                                      .arg(QStringLiteral("слово ").repeated(1250));
        QTest::newRow("one long run") << QStringLiteral("'%1' is not a valid floating point value.")
                                             .arg(QStringLiteral("9").repeated(7500));
        QTest::newRow("short") << QStringLiteral("Floating point overflow.");
    }

    void errorBoxFitsTheScreen()
    {
        QFETCH(QString, text);
        const std::unique_ptr<QMessageBox> box = ui::makeErrorBox(QStringLiteral("motorchar"), text);
        // Non-modal, so show() returns and the test can measure the box while it is on screen.
        box->setWindowModality(Qt::NonModal);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QRect screen = box->screen()->availableGeometry();
        QVERIFY2(box->frameGeometry().height() <= screen.height() && box->frameGeometry().width() <= screen.width(),
                 qPrintable(QStringLiteral("%1 x %2").arg(box->width()).arg(box->height())));
        QPushButton* ok = qobject_cast<QPushButton*>(box->button(QMessageBox::Ok));
        QVERIFY(ok && ok->isVisible());
        // The OK button's rectangle, mapped into box coordinates, must lie wholly inside the box.
        QVERIFY(box->rect().contains(QRect(ok->mapTo(box.get(), QPoint(0, 0)), ok->size())));
        QCOMPARE(ok->text(), QStringLiteral("OK")); // also with Qt's dialogs in Ukrainian
        // The split at 100 characters fits these three rows: the short text is shown whole with no
        // details, while the long ones are cut with an ellipsis (U+2026) and kept in full in the
        // details and the accessible description.
        if (text.size() < 100) {
            QCOMPARE(box->text(), text);
            QVERIFY(box->detailedText().isEmpty());
        } else {
            QVERIFY(box->text().contains(QChar(0x2026)));
            QCOMPARE(box->detailedText(), text);
            QCOMPARE(box->accessibleDescription(), text);
        }
    }

    // Qt's standard dialogs speak Ukrainian, as the windows do.
    void standardDialogsAreUkrainian()
    {
        // If Qt's Ukrainian translations are not loaded, the lookup returns the English source
        // text and the test fails with a clear message.
        const QString filesOfType = QCoreApplication::translate("QFileDialog", "Files of type:");
        QVERIFY2(filesOfType != QStringLiteral("Files of type:"), "no Ukrainian texts for Qt's dialogs");
        QFileDialog dialog(&main(), QStringLiteral("Зберігти як"));
        // Qt's own dialog is forced so that its child widgets exist and findChild can reach them.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.show();
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("fileTypeLabel"))->text(), filesOfType);
        const QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        // No button may keep any of Qt's English Save or Cancel labels.
        for (QAbstractButton* button : buttons->buttons())
            QVERIFY2(!QStringList({"&Save", "Save", "Cancel", "&Cancel"}).contains(button->text()),
                     qPrintable(button->text()));
    }

    // Return presses the focused button; in an input field it enters the ratings.
    void returnPressesTheFocusedButton()
    {
        // Return on the focused Close button hides the table; the QTRY polls in this test wait for
        // effects that arrive after key handling and its pauses.
        activate(table());
        table().closeButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(table().closeButton, Qt::Key_Return);
        QTRY_VERIFY(!table().isVisible());

        typeRatings("15", "1460", "1500", "220");
        activate(main());
        main().maximumTorqueField->setFocus(Qt::TabFocusReason);
        // Return in a rating field acts as Enter, and after it keypad Enter on Show table opens
        // the table.
        QTest::keyClick(main().maximumTorqueField, Qt::Key_Return);
        QTRY_COMPARE(main().criticalSlipField->text(), QStringLiteral("0,1133"));
        main().showTableButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(main().showTableButton, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_VERIFY(table().isVisible());
    }

    void errorBoxText()
    {
        // A missing final full stop is appended, an existing "." or "!" is kept, and an empty
        // message stays empty.
        QCOMPARE(output::errorBoxText("Cannot open clipboard"), QStringLiteral("Cannot open clipboard."));
        QCOMPARE(output::errorBoxText("Done."), QStringLiteral("Done."));
        QCOMPARE(output::errorBoxText("Odd!"), QStringLiteral("Odd!"));
        QCOMPARE(output::errorBoxText(""), QString());
    }
};

// QTEST_MAIN creates the application object and runs the slots; the .moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
