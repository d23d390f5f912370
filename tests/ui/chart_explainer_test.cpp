// The chart explaining itself: tooltips and the pointer read-out, the curve
// and the landmark points from its menu, and the picture unchanged while
// both are off.

#include "calc/number_text.h"
#include "tests/support/number_formats.h"
#include "tests/support/typical_course.h"
#include "tests/support/window_test.h"
#include "ui/application.h"
#include "ui/windows/chart_explainer.h"
#include "ui/windows/chart_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/table_window.h"
#include "workflow/chart_texts.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <qcustomplot.h>

#include <memory>

using ui::MotorApplication;

// Test functions on the chart window's explainer, each starting from a fresh program made by init
// and left through cleanup.
class ChartExplainerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MotorApplication> program;
    QStringList errors;

    ChartWindow& chart() { return program->chartWindow(); }
    QCustomPlot* plot() { return chart().plot; }
    // The explainer belongs to the chart window; the tests reach its menu entries, curve,
    // landmarks and read-out through it.
    ui::ChartExplainer& explainer() { return *chart().explainer; }

    // The 15 kW motor calculated and plotted, the chart window shown.
    void plotThe15kWMotor()
    {
        // The typical course, then the chart window shown and waited for on screen.
        course::calculate(*program);
        program->showWindow(chart());
        QVERIFY(QTest::qWaitForWindowExposed(&chart()));
        // The markers are added with real pauses, so the test waits until all 21 are there.
        QTRY_COMPARE(chart().markers->dataCount(), 21);
    }

    // Torque runs along the x axis and slip along the y axis, so a (torque, slip) pair maps to a
    // plot pixel, rounded to whole pixels.
    QPoint pixelOf(double torque, double slip)
    {
        return QPoint(qRound(plot()->xAxis->coordToPixel(torque)), qRound(plot()->yAxis->coordToPixel(slip)));
    }

    // The pointer resting at a point of the plot, as the window system reports it.
    void hover(const QPoint& position)
    {
        // Sent straight to the plot with no button held, the way a resting pointer arrives; the
        // global position comes from the plot's own mapping.
        QMouseEvent move(QEvent::MouseMove, position, plot()->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(plot(), &move);
    }

    // The expected chart picture, loaded from the path CHART_REFERENCE gives; each use converts it
    // to the compared picture's format so only pixels count.
    static QImage reference() { return QImage(QStringLiteral(CHART_REFERENCE)); }

private slots:
    void init()
    {
        program = course::startProgram(errors);
    }

    void cleanup()
    {
        // A tooltip left open would carry over into the next function.
        QToolTip::hideText();
        program.reset();
    }

    static QString toolTip(const workflow::SeriesPoint& marker, const workflow::TableWindowState& table)
    {
        // The marker's tooltip text in the decimal-comma format the windows are written for.
        return QString::fromStdString(workflow::markerToolTip(marker, table, decimalComma));
    }

    void markerToolTipsAreTheTablesTexts()
    {
        plotThe15kWMotor();
        const workflow::WorkflowState& state = program->workflow().state();
        for (const workflow::SeriesPoint& marker : state.chartWindow.points) {
            // Slip over the 0,05 step gives the table row, e.g. 0,35 gives 7; row 0 is the origin,
            // which has no cell.
            const long row = std::lround(marker.y / 0.05);
            // A table marker quotes its row's slip header and M cell text; the origin reads S = 0
            // M = 0 with no unit.
            const QString expected = row == 0
                ? QStringLiteral("S = 0   M = 0")
                : QStringLiteral("S = %1   M = %2 Н м")
                      .arg(QString::fromStdString(workflow::slipHeader(std::size_t(row))),
                           program->tableWindow().cells[workflow::cellIndex(std::size_t(row), workflow::Quantity::M)]->text());
            QCOMPARE(toolTip(marker, state.tableWindow), expected);
        }
        // A point not on the chart still rounds to row 2 and takes that cell's text, 218,3.
        QCOMPARE(toolTip({218.29, 0.1}, state.tableWindow), QStringLiteral("S = 0,10   M = 218,3 Н м"));
        // After an input change the table is empty and the marker gives its own torque.
        program->mainWindow().ratedPowerField->setText(QStringLiteral("4"));
        // With the table emptied the torque comes from the marker itself, 49,2177 giving 49,218,
        // and a slip a hair above 1 still reads 1,00.
        QCOMPARE(toolTip({49.2177, 1.0000000000000002}, program->workflow().state().tableWindow),
                 QStringLiteral("S = 1,00   M = 49,218 Н м"));
    }

    void pointerShowsTooltipOverAMarkerAndAReadoutElsewhere()
    {
        plotThe15kWMotor();
        // Two pixels right and one down of the 0,05 marker still counts as over it.
        hover(pixelOf(162.52, 0.05) + QPoint(2, 1));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("S = 0,05   M = 162,52 Н м"));
        // Over a marker the read-out stays hidden.
        QVERIFY(!explainer().pointerReadout()->isVisible());

        // An empty spot of the plot, away from the markers.
        const QPoint empty = pixelOf(150, 0.8);
        hover(empty);
        QTRY_VERIFY(!QToolTip::isVisible());
        QLabel* readout = explainer().pointerReadout();
        QVERIFY(readout->isVisible());
        // The read-out shows the pointer's slip and torque from the axes' inverse mapping, each as
        // formatGeneral gives it with 4 and the decimal comma.
        const QString expected =
            QStringLiteral("S = %1   M = %2")
                .arg(QString::fromStdString(calc::formatGeneral(plot()->yAxis->pixelToCoord(empty.y()), 4, decimalComma)),
                     QString::fromStdString(calc::formatGeneral(plot()->xAxis->pixelToCoord(empty.x()), 4, decimalComma)));
        QCOMPARE(readout->text(), expected);
        QVERIFY(readout->text().contains(QLatin1Char(',')));
        // The read-out lies inside the axis rectangle.
        QVERIFY(plot()->axisRect()->rect().contains(readout->geometry()));

        // Never in the picture.
        QCOMPARE(chart().picture(), reference().convertToFormat(chart().picture().format()));
        // Taking the picture leaves the read-out shown.
        QVERIFY(readout->isVisible());

        QEvent leave(QEvent::Leave);
        // The pointer leaving the plot hides the read-out.
        QCoreApplication::sendEvent(plot(), &leave);
        QVERIFY(!readout->isVisible());
    }

    void bothEntriesOffLeaveThePictureAsItWas()
    {
        plotThe15kWMotor();
        // Both entries start unchecked, and the picture then matches the reference.
        QVERIFY(!explainer().showCurve()->isChecked());
        QVERIFY(!explainer().markPoints()->isChecked());
        const QImage picture = chart().picture();
        QCOMPARE(picture, reference().convertToFormat(picture.format()));

        // Checking the entries changes the picture; unchecking both restores it pixel for pixel.
        explainer().showCurve()->setChecked(true);
        explainer().markPoints()->setChecked(true);
        QVERIFY(chart().picture() != picture);
        explainer().showCurve()->setChecked(false);
        explainer().markPoints()->setChecked(false);
        QCOMPARE(chart().picture(), picture);
    }

    void curveAndLandmarksFromTheShownTexts()
    {
        plotThe15kWMotor();
        explainer().showCurve()->setChecked(true);
        explainer().markPoints()->setChecked(true);
        QCPCurve* curve = explainer().curve();
        QVERIFY(curve->visible());
        // The curve is dense; its largest torque and that point's slip must be the typed maximum
        // torque, 220, and the shown critical slip, 0,1133.
        QVERIFY(curve->dataCount() > 1000);
        double peak = 0, peakSlip = 0;
        // Finds the point of largest torque, the key, and keeps its slip, the value.
        for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it) {
            if (it->key > peak) {
                peak = it->key;
                peakSlip = it->value;
            }
        }
        QCOMPARE(peak, 220.0);
        QCOMPARE(peakSlip, 0.1133);

        QCPGraph* landmarks = explainer().landmarks();
        QVERIFY(landmarks->visible());
        QCOMPARE(landmarks->dataCount(), 2);
        // First the rated point, rated torque 98,116 at rated slip 0,02667, then the maximum.
        QCOMPARE(landmarks->data()->at(0)->key, 98.116);
        QCOMPARE(landmarks->data()->at(0)->value, 0.02667);
        QCOMPARE(landmarks->data()->at(1)->key, 220.0);
        QCOMPARE(landmarks->data()->at(1)->value, 0.1133);

        // The torque axis takes them in, clear of the frame.
        QVERIFY(plot()->xAxis->range().upper > 220);

        // The copied picture shows them.
        program->mainWindow().copyChartAction->trigger();
        // The clipboard holds exactly the chart picture, and that picture differs from the
        // reference because the extras are in it.
        QCOMPARE(QGuiApplication::clipboard()->image(), chart().picture().convertToFormat(QGuiApplication::clipboard()->image().format()));
        QVERIFY(chart().picture() != reference().convertToFormat(chart().picture().format()));
    }

    // The extras describe the calculated motor, as the files do: not the
    // main window's texts of a motor typed since.
    void extrasFollowTheCalculatedMotorAndVanishWithIt()
    {
        plotThe15kWMotor();
        explainer().showCurve()->setChecked(true);
        explainer().markPoints()->setChecked(true);
        program->mainWindow().ratedSpeedField->setText(QStringLiteral("1450")); // clears the parameters
        program->mainWindow().enterButton->click();                      // and shows the new motor's
        // Still shown and still at the old rated point: the extras follow the calculated motor,
        // not the ratings just entered.
        QVERIFY(explainer().curve()->visible());
        QVERIFY(explainer().landmarks()->visible());
        QCOMPARE(explainer().landmarks()->data()->at(0)->key, 98.116);
        QCOMPARE(explainer().landmarks()->data()->at(0)->value, 0.02667);

        program->tableWindow().calculateButton->click(); // the new motor calculated
        // Calculate moves them to the new motor; 0,03333 matches (1500 − 1450) / 1500, as 0,02667
        // matched (1500 − 1460) / 1500.
        QCOMPARE(explainer().landmarks()->data()->at(0)->value, 0.03333);
        program->tableWindow().resetButton->click(); // Reset
        QVERIFY(!explainer().curve()->visible());
        QVERIFY(!explainer().landmarks()->visible());
        // Reset also empties the markers.
        QCOMPARE(chart().markers->dataCount(), 0);

        // A zero critical slip gives no curve, and no error box for it.
        program->mainWindow().ratedSpeedField->setText(QStringLiteral("1500"));
        program->mainWindow().enterButton->click();
        QCOMPARE(program->mainWindow().criticalSlipField->text(), QStringLiteral("0"));
        QVERIFY(!explainer().curve()->visible());
        // No error box was raised for it.
        QVERIFY(errors.isEmpty());
    }

    // The arrow keys go from point to point in order of slip, the landmarks
    // among them while they are shown; each point is said as its tooltip.
    void keyboardVisitsThePointsInOrderOfSlip()
    {
        plotThe15kWMotor();
        // The plot's child named Announcer carries what is said, as its accessible name.
        const QWidget* announcer = plot()->findChild<QWidget*>(QStringLiteral("Announcer"));
        QVERIFY(announcer);
        const auto said = [&] { return announcer->accessibleName(); };
        // With no point chosen yet, Right goes to the first point, the origin.
        QTest::keyClick(plot(), Qt::Key_Right);
        QCOMPARE(said(), QStringLiteral("S = 0   M = 0"));
        // Down moves on to the next point as Right does.
        QTest::keyClick(plot(), Qt::Key_Down);
        QCOMPARE(said(), QStringLiteral("S = 0,05   M = 162,52 Н м"));
        QTest::keyClick(plot(), Qt::Key_Right);
        QCOMPARE(said(), QStringLiteral("S = 0,10   M = 218,3 Н м"));

        // With the landmarks on, the maximum at 0,1133 comes right after the 0,10 point.
        explainer().markPoints()->setChecked(true);
        QTest::keyClick(plot(), Qt::Key_Right);
        QCOMPARE(said(), QStringLiteral("М max, S кр.: S = 0,1133   M = 220 Н м"));
        // Home returns to the origin; the rated landmark at 0,02667 comes next, ahead of 0,05.
        QTest::keyClick(plot(), Qt::Key_Home);
        QTest::keyClick(plot(), Qt::Key_Right);
        QCOMPARE(said(), QStringLiteral("М ном., S ном.: S = 0,02667   M = 98,116 Н м"));
        QTest::keyClick(plot(), Qt::Key_End);
        // End reaches the last point, slip 1,00.
        QCOMPARE(said(), QStringLiteral("S = 1,00   M = 49,22 Н м"));
        QTest::keyClick(plot(), Qt::Key_Down); // stays on the last point
        QCOMPARE(said(), QStringLiteral("S = 1,00   M = 49,22 Н м"));
    }

    void menuOpensOnARightClickAndFromTheKeyboard()
    {
        plotThe15kWMotor();
        QMenu* menu = explainer().menu();
        // Exactly two entries, the curve and the landmark points, both in Ukrainian.
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Показати криву"));
        QCOMPARE(menu->actions()[1]->text(), QStringLiteral("Позначити характерні точки"));
        // The axis range is kept to show that a right click only opens the menu and leaves the
        // axes where they were.
        const QCPRange before = plot()->xAxis->range();
        QTest::mouseClick(plot(), Qt::RightButton, {}, pixelOf(100, 0.5));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(plot()->xAxis->range(), before);
        menu->hide();

        // A context-menu request from the keyboard, as the menu key sends it.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(10, 10), plot()->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(plot(), &key);
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    }
};

// Creates the application and runs each test function in turn.
QTEST_MAIN(ChartExplainerTest)
#include "chart_explainer_test.moc"
