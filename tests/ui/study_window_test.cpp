// "Дослідження характеристики": the study window, reached from the "Графік"
// menu, driven as a student and a screen reader drive it. What it draws is
// whatever the study gives the calculated motor: the tests build the same
// study beside it and compare.

#include "study/study.h"
#include "study/study_chart.h"
#include "study/worked_relations.h"
#include "output/report_page.h"
#include "output/study_plot.h"
#include "report/study_section.h"
#include "tests/support/tool_output.h"
#include "tests/support/window_test.h"
#include "ui/application.h"
#include "ui/windows/main_window.h"
#include "ui/windows/solution_window.h"
#include "ui/windows/study_window.h"
#include "ui/windows/table_window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <qcustomplot.h>

#include <array>
#include <functional>
#include <memory>

using ui::MotorApplication;

namespace {

// Pasted from a spreadsheet: speeds and torques measured on the bench.
const QString benchPoints = QStringLiteral("n, об/хв\tM, Н·м\n1425\t165,8\n1350\t214\n1300\t213,6\n1200\t192,5\n"
                                           "900\t111,6\n600\t84,1\n0\t50,1\n");

// The five texts a student types into the study window, in the order the fields appear. A default
// Typed holds null strings: type() then empties the three ratio fields and the points, but leaves
// the slip range as the window had it.
struct Typed {
    QString voltage, rotor, frequency, range, points;
};

// Every text the plot draws beside its axes (the legend's captions, the
// regions' names, the landmarks' labels), a line each.
QString drawnTexts(const QCustomPlot& plot)
{
    // Only QCPItemText items are gathered; rectangles and other items are skipped. Each caption
    // ends in '\n', so a caller can match a whole caption by searching for it with a trailing
    // '\n', and a caption is not matched by a longer one that merely contains it.
    QString texts;
    for (int i = 0; i < plot.itemCount(); ++i)
        if (const auto* text = qobject_cast<QCPItemText*>(plot.item(i)))
            texts += text->text() + QLatin1Char('\n');
    return texts;
}

} // namespace

// Lets QTest data columns and QFETCH carry Typed values in the data-driven rows below.
Q_DECLARE_METATYPE(Typed)

class StudyWindowTest : public QObject {
    Q_OBJECT

private:
    // Started anew in init() for every test and destroyed in cleanup(), so no motor, study or
    // typed text carries over from one test to the next.
    std::unique_ptr<MotorApplication> program;
    // Filled by startProgram with whatever the program reports as errors; cleanup() fails the test
    // if any arrived, whatever the test itself checked.
    QStringList errors;

    MainWindow& main() { return program->mainWindow(); }
    StudyWindow& window() { return program->studyWindow(); }

    // Fails first if the menu entry is disabled, so it must follow a calculation. It waits for the
    // window to become active so that the focus checks and key clicks that follow reach it.
    void open()
    {
        QVERIFY(main().studyAction->isEnabled());
        main().studyAction->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    // Typed as a student types, each field overtyped.
    void type(const Typed& typed)
    {
        // selectAll followed by insert replaces the whole field, as overtyping does, so an empty
        // text clears the field rather than leaving the old value.
        const std::pair<QLineEdit*, QString> fields[] = {{window().voltageField, typed.voltage},
                                                         {window().rotorField, typed.rotor},
                                                         {window().frequencyField, typed.frequency}};
        for (const auto& [field, text] : fields) {
            field->selectAll();
            field->insert(text);
        }
        // Only a non-null range is typed. A Typed{} therefore keeps the window's range, which is
        // "0,05;1" at first, while an empty but non-null string would clear it.
        if (!typed.range.isNull()) {
            window().rangeField->selectAll();
            window().rangeField->insert(typed.range);
        }
        // The points are always replaced, so any Typed without points removes earlier bench points
        // and their conclusion.
        window().pointsField->setPlainText(typed.points);
    }

    // A mouse click on the button, the same path a student takes, rather than calling the window's
    // code directly.
    void build() { QTest::mouseClick(window().buildButton, Qt::LeftButton); }

    // The study the window asks for, built here beside it.
    study::Study expectedStudy()
    {
        // The study is rebuilt from the texts the window holds now, not from the ones it last
        // built. Callers therefore use it straight after build(), before typing again. A
        // calculated motor must exist, because its optional value is dereferenced without a check.
        return study::makeStudy(*program->workflow().calculatedMotor(),
                                study::readStudyRequest(window().typed(), program->workflow().numberFormat()));
    }

    // Splits on newlines, so an empty results text gives one empty line, not an empty list.
    QStringList shownResults() { return window().resultsText->toPlainText().split(QLatin1Char('\n')); }

private slots:
    void init()
    {
        program = course::startProgram(errors);
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    void cleanup()
    {
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        program.reset();
    }

    // Last in the "Графік" menu, available exactly while the solution is:
    // while a calculated motor exists.
    void entryFollowsTheCalculatedMotor()
    {
        // The study entry must be the very last action of the chart menu.
        QCOMPARE(main().chartMenu->actions().constLast(), main().studyAction);
        QCOMPARE(main().studyAction->objectName(), QStringLiteral("StudyEntry"));
        QCOMPARE(main().studyAction->text(), QStringLiteral("&Дослідження характеристики ..."));

        struct Step {
            const char* what;
            std::function<void()> act;
            bool available;
        };
        // The acts are cumulative: each step acts on the state the step before it left. After a
        // new rating is typed, the motor calculated earlier still counts, so the entry stays
        // available; Reset drops that motor.
        const std::vector<Step> steps = {
            {"at start", [] {}, false},
            {"ratings typed", [&] { course::typeRatings(main(), course::typicalRatings); }, false},
            {"entered", [&] { main().enterButton->click(); }, false},
            {"calculated", [&] { program->tableWindow().calculateButton->click(); }, true},
            {"a new rating typed", [&] { main().maximumTorqueField->setText(QStringLiteral("200")); }, true},
            {"reset", [&] { program->tableWindow().resetButton->click(); }, false},
        };
        for (const Step& step : steps) {
            step.act();
            QVERIFY2(main().studyAction->isEnabled() == step.available, step.what);
            QVERIFY2(main().studyAction->isEnabled() == main().solutionAction->isEnabled(), step.what);
            // The build button follows the same availability, so a window opened earlier cannot
            // build without a motor.
            QVERIFY2(window().buildButton->isEnabled() == step.available, step.what);
        }
    }

    // axes is the index chosen in axesChoice. captions list the expected curves in order, the
    // natural one first, then the voltages, rotor and frequency changes. regions is the number of
    // shaded bands expected.
    void buildsACurvePerCharacteristic_data()
    {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<int>("axes");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("regions");
        // The default range with nothing typed gives a single natural curve on the first axes and
        // no bands.
        QTest::newRow("natural alone") << Typed{} << 0 << QStringList{QStringLiteral("природна")} << 0;
        // The range -1;2 is expected to give three bands, whereas 0;1,5 in the next row gives two.
        QTest::newRow("one of each, whole range")
            << Typed{QStringLiteral("0,8"), QStringLiteral("2"), QStringLiteral("0,5"), QStringLiteral("-1;2"), {}} << 0
            << QStringList{QStringLiteral("природна"), QStringLiteral("U/Uн = 0,8"), QStringLiteral("(R2 + Rд)/R2 = 2"),
                           QStringLiteral("f/fн = 0,5")}
            << 3;
        QTest::newRow("two voltages, n = f(M)")
            << Typed{QStringLiteral("0,9; 0,7"), {}, {}, QStringLiteral("0;1,5"), {}} << 1
            << QStringList{QStringLiteral("природна"), QStringLiteral("U/Uн = 0,9"), QStringLiteral("U/Uн = 0,7")} << 2;
        // Six curves against five dash styles: the sixth, f/fн = 0,5, wraps round to SolidLine
        // through i % 5.
        QTest::newRow("five and a sixth, W = f(M)")
            << Typed{QStringLiteral("0,9;0,8"), QStringLiteral("2;3"), QStringLiteral("0,5"), {}, {}} << 2
            << QStringList{QStringLiteral("природна"), QStringLiteral("U/Uн = 0,9"), QStringLiteral("U/Uн = 0,8"),
                           QStringLiteral("(R2 + Rд)/R2 = 2"), QStringLiteral("(R2 + Rд)/R2 = 3"),
                           QStringLiteral("f/fн = 0,5")}
            << 0;
    }

    // A black line per characteristic, in the figure's dash patterns, named
    // in the legend; its parameters, table and worked relations in the text.
    void buildsACurvePerCharacteristic()
    {
        QFETCH(Typed, typed);
        QFETCH(int, axes);
        QFETCH(QStringList, captions);
        QFETCH(int, regions);
        // The order matters: a motor is calculated and the window opened before typing, and the
        // axes are chosen before building so the figure is first drawn on them.
        course::calculate(*program);
        open();
        type(typed);
        window().axesChoice->setCurrentIndex(axes);
        build();

        // A hidden failures text means every typed text was accepted.
        QVERIFY(window().failuresText->isHidden());
        // The reference study is built from the same texts the window just used, because nothing
        // has been typed since build().
        const study::Study built = expectedStudy();
        // Maps the combo index to the axes in the order the combo lists them: 0 is torque–slip, 1
        // is speed–torque, 2 is angular speed–torque.
        const auto chosen = std::array{study::ChartAxes::torqueSlip, study::ChartAxes::speedTorque,
                                       study::ChartAxes::angularSpeedTorque}[axes];
        // The figure for the chosen axes is the reference for everything drawn: points, regions,
        // landmarks, axis title and range.
        const study::StudyFigure figure = study::studyFigure(built, *program->workflow().calculatedMotor(), chosen);
        const output::StudyPlot* plot = window().plot;
        // Collected once; the captions, region names and landmark labels are all looked up in it
        // below.
        const QString texts = drawnTexts(*plot);
        QCOMPARE(plot->curves().size(), std::size_t(captions.size()));
        // The five pen styles are assigned in this order and repeat from the sixth curve on.
        const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
        for (std::size_t i = 0; i < plot->curves().size(); ++i) {
            const QCPCurve* curve = plot->curves()[i];
            QCOMPARE(curve->name(), captions[int(i)]);
            QCOMPARE(curve->pen().style(), styles[i % 5]);
            QCOMPARE(curve->pen().color(), QColor(Qt::black));
            QVERIFY(texts.contains(captions[int(i)] + QLatin1Char('\n'))); // in the legend
            QCOMPARE(curve->dataCount(), int(figure.curves[i].points.size()));
            for (int k = 0; k < curve->dataCount(); ++k) {
                // Each point's key is its torque and its value is the figure's vertical quantity
                // ("up"), so torque lies along the horizontal axis on all three axis choices.
                QCOMPARE(curve->data()->at(k)->key, figure.curves[i].points[std::size_t(k)].torque);
                QCOMPARE(curve->data()->at(k)->value, figure.curves[i].points[std::size_t(k)].up);
            }
        }
        // A band per region with its name; every landmark marked and labelled.
        int bands = 0;
        // Only QCPItemRect items on the layer named "bands" count, so other rectangles drawn on
        // the plot do not disturb the total.
        for (int i = 0; i < plot->itemCount(); ++i)
            bands += qobject_cast<QCPItemRect*>(plot->item(i)) && plot->item(i)->layer()->name() == QStringLiteral("bands");
        QCOMPARE(bands, regions);
        // The figure must agree on the count too, so the plot and the study cannot both drift
        // together.
        QCOMPARE(int(figure.regions.size()), regions);
        for (const study::FigureRegion& region : figure.regions)
            QVERIFY(texts.contains(QString::fromUtf8(study::regionName(region.region))));
        QCOMPARE(plot->landmarks()->dataCount(), int(figure.landmarks.size()));
        for (const study::FigureLandmark& landmark : figure.landmarks)
            QVERIFY2(texts.contains(QString::fromStdString(landmark.label)), landmark.label.c_str());
        // No points were typed, so the measured series is empty and the legend has no caption for
        // it.
        QCOMPARE(plot->measured()->dataCount(), 0);
        QVERIFY(!texts.contains(QStringLiteral("виміряні точки")));
        QCOMPARE(plot->yAxis->label(), QString::fromStdString(figure.upTitle));
        // Only the torque–slip axes run the vertical axis reversed.
        QCOMPARE(plot->yAxis->rangeReversed(), axes == 0); // slip down from the top, speeds up
        QCOMPARE(plot->yAxis->range().lower, figure.upFrom);
        QCOMPARE(plot->yAxis->range().upper, figure.upTo);

        const QStringList shown = shownResults();
        for (const study::CharacteristicOfStudy& c : built.characteristics) {
            // A characteristic with a change is headed "Штучна" with its caption, and the natural
            // one "Природна"; each heading must appear on its own line.
            const QString heading = c.characteristic.change
                ? QStringLiteral("Штучна характеристика: ") + QString::fromStdString(c.caption)
                : QStringLiteral("Природна характеристика");
            const qsizetype at = shown.indexOf(heading);
            QVERIFY2(at >= 0, qPrintable(heading));
            // The line straight after the heading holds the parameters, including the critical
            // slip's text.
            QVERIFY(shown.value(at + 1).contains(QString::fromStdString(c.parameters.slipCritical)));
            // The table's last row, rebuilt as its four cells joined by tabs, must appear
            // somewhere after that heading.
            const QString lastRow = QStringList{QString::fromStdString(c.table.back().slipText),
                                                QString::fromStdString(c.table.back().omegaText),
                                                QString::fromStdString(c.table.back().speedText),
                                                QString::fromStdString(c.table.back().torqueText)}
                                        .join(QLatin1Char('\t'));
            QVERIFY2(shown.indexOf(lastRow, at) > at, qPrintable(lastRow));
        }
        // Each worked relation of the study must appear as a whole line in the results.
        for (const std::string& line : study::workedRelations(built))
            QVERIFY2(shown.contains(QString::fromStdString(line)), line.c_str());
    }

    // Another choice of axes draws the study built last anew, without building.
    void axesRedrawTheStudyBuilt()
    {
        course::calculate(*program);
        open();
        // One voltage gives two curves: the natural one and U/Uн = 0,8.
        type({QStringLiteral("0,8"), {}, {}, QStringLiteral("-1;2"), {}});
        build();
        // Five is outside the 0,1 to 1,2 that the voltage failure messages require. Building now
        // would fail, so it only shows whether a change of axes rereads the fields.
        window().voltageField->setText(QStringLiteral("5")); // typed, not built
        window().axesChoice->setFocus();
        // Down on the focused combo moves it from index 0 to 1, which is how a user changes it;
        // this redraws without a build.
        QTest::keyClick(window().axesChoice, Qt::Key_Down);
        QCOMPARE(window().plot->yAxis->label(), QStringLiteral("n, об/хв"));
        QVERIFY(!window().plot->yAxis->rangeReversed());
        // Still two curves and no failure, so the redraw used the study built before and not the
        // "5" left in the field.
        QCOMPARE(window().plot->curves().size(), std::size_t(2));
        QVERIFY(window().failuresText->isHidden());
    }

    void aFaultIsShownAndTheTextsKept_data()
    {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QStringList>("failures");
        QTest::newRow("a voltage too high")
            << Typed{QStringLiteral("0,9;2"), {}, {}, {}, {}}
            << QStringList{QStringLiteral("U/Uн = «2» не підходить: потрібне число від 0,1 до 1,2")};
        // With every field at fault, one message per field is expected, in the order voltage,
        // rotor, frequency, range.
        QTest::newRow("every field at fault at once")
            << Typed{QStringLiteral("x"), QStringLiteral("0,5"), QStringLiteral("3"), QStringLiteral("1;0"), {}}
            << QStringList{QStringLiteral("U/Uн = «x» не підходить: потрібне число від 0,1 до 1,2"),
                           QStringLiteral("(R2 + Rд)/R2 = «0,5» не підходить: потрібне число від 1 до 50"),
                           QStringLiteral("f/fн = «3» не підходить: потрібне число від 0,1 до 2"),
                           QStringLiteral("діапазон ковзань «1;0» не підходить: потрібні два ковзання через «;», "
                                          "кратні 0,05, від -5 до 5, перше менше за друге")};
        // The row numbers count the pasted lines from 1, so the second line, which holds a speed
        // with no torque, is reported as row 2.
        QTest::newRow("a point's row")
            << Typed{{}, {}, {}, {}, QStringLiteral("1425\t165,8\n1350\n")}
            << QStringList{QStringLiteral("рядок 2: потрібні два числа, швидкість і момент, через табуляцію, «;» або "
                                          "пробіли")};
    }

    // In red in the window, a line each, spoken as it appears; the error box
    // stays shut, every typed text and the study drawn before stay.
    void aFaultIsShownAndTheTextsKept()
    {
        QFETCH(Typed, typed);
        QFETCH(QStringList, failures);
        course::calculate(*program);
        open();
        // A valid study is built first so the test can show that a failed build leaves it in
        // place.
        type({QStringLiteral("0,8"), {}, {}, {}, {}});
        build();
        QCOMPARE(window().plot->curves().size(), std::size_t(2));
        const QString results = window().resultsText->toPlainText();

        type(typed);
        // Taken after typing but before the failing build, so any change the build makes to the
        // fields would show up.
        const study::StudyTexts before = window().typed();
        build();
        QVERIFY(window().failuresText->isVisible());
        QCOMPARE(window().failuresText->toPlainText().split(QLatin1Char('\n')), failures);
        // The messages are drawn with a red text colour in the palette.
        QCOMPARE(window().failuresText->palette().color(QPalette::Text), QColor(Qt::red));
        const study::StudyTexts after = window().typed();
        QCOMPARE(after.voltage, before.voltage);
        QCOMPARE(after.rotor, before.rotor);
        QCOMPARE(after.frequency, before.frequency);
        QCOMPARE(after.range, before.range);
        QCOMPARE(after.points, before.points);
        QCOMPARE(window().plot->curves().size(), std::size_t(2));
        QCOMPARE(window().resultsText->toPlainText(), results);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window().failuresText);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Помилки"));
        QVERIFY(accessible->state().readOnly);
        // A screen reader reading the whole text gets the messages exactly as shown.
        QCOMPARE(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
                 window().failuresText->toPlainText());

        // Mended, the study is built and the message goes.
        type({{}, {}, {}, QStringLiteral("0,05;1"), {}});
        build();
        QVERIFY(window().failuresText->isHidden());
        QCOMPARE(window().plot->curves().size(), std::size_t(1));
    }

    // Each point against the natural characteristic with the study's texts;
    // the conclusion the student may reword, kept while the points stay.
    void pointsGiveTheirDeviations()
    {
        course::calculate(*program);
        open();
        // Without bench points there is nothing to conclude, so the conclusion field starts
        // disabled.
        QVERIFY(!window().conclusionField->isEnabled());
        type({{}, {}, {}, {}, benchPoints});
        build();
        const study::Study built = expectedStudy();
        QVERIFY(built.bench);
        const QStringList shown = shownResults();
        QVERIFY(shown.contains(QStringLiteral("Виміряні точки проти природної характеристики")));
        for (std::size_t i = 0; i < built.bench->points.size(); ++i) {
            const study::PointComparison& p = built.bench->points[i];
            // Each row is: point number, the pasted line it came from, slip, measured torque,
            // calculated torque, deviation.
            QStringList cells{QString::number(i + 1), QString::number(p.point.line)};
            for (const std::string& text : {p.slipText, p.point.torqueText, p.calculatedTorqueText, p.deviationText})
                cells << QString::fromStdString(text);
            const QString row = cells.join(QLatin1Char('\t'));
            QVERIFY2(shown.contains(row), qPrintable(row));
        }
        QVERIFY(shown.contains(QStringLiteral("1\t2\t0,05\t165,8\t162,52\t+2,02")));
        QVERIFY(shown.contains(QStringLiteral("Найбільше відхилення: 4,83 % (точка 6)")));
        QVERIFY(shown.contains(QStringLiteral("Середнє відхилення: 2,5 %")));
        // Seven points are drawn: benchPoints has seven data rows after its header.
        QCOMPARE(window().plot->measured()->dataCount(), 7);
        QVERIFY(drawnTexts(*window().plot).contains(QStringLiteral("виміряні точки\n"))); // in the legend

        QVERIFY(window().conclusionField->isEnabled());
        QCOMPARE(window().conclusionField->toPlainText(), QString::fromStdString(built.bench->conclusion));
        const QString reworded = QStringLiteral("Розрахунок збігається з дослідом.");
        // A reworded conclusion stays through a rebuild with the same points, even with other
        // characteristics, and through hiding and reopening the window.
        window().conclusionField->setPlainText(reworded);
        type({QStringLiteral("0,8"), {}, {}, {}, benchPoints});
        build();
        QCOMPARE(window().conclusionField->toPlainText(), reworded);
        window().hide();
        open();
        QCOMPARE(window().conclusionField->toPlainText(), reworded);

        // Different points replace the student's wording with the conclusion the study generates
        // for them.
        type({{}, {}, {}, {}, QStringLiteral("1425\t170\n1300\t200\n")});
        build();
        QCOMPARE(window().conclusionField->toPlainText(), QString::fromStdString(expectedStudy().bench->conclusion));
        // Typed{} removes the points, which disables the conclusion again and empties the measured
        // series.
        type({});
        build();
        QVERIFY(!window().conclusionField->isEnabled());
        QCOMPARE(window().plot->measured()->dataCount(), 0);
    }

    // "Зберігти як ..." saves the report with the study as the window shows
    // it: its axes, the student's own conclusion, a paragraph a line; a CSV
    // holds its tables. Printing draws the same report. Neither can be asked
    // for before a study is built.
    void savesTheStudyAsShown()
    {
        course::calculate(*program);
        open();
        // Saving and printing stay disabled until a study has been built.
        QVERIFY(!window().saveButton->isEnabled());
        QVERIFY(!window().printButton->isEnabled());
        type({QStringLiteral("0,8"), {}, {}, {}, benchPoints});
        build();
        // setCurrentIndex alone does not emit activated, which Qt emits only on a user's choice,
        // so it is emitted here as a user's choice would be.
        window().axesChoice->setCurrentIndex(1);
        emit window().axesChoice->activated(1);
        // The blank line, the leading spaces and the trailing spaces are expected to yield two
        // trimmed paragraphs in the saved report.
        window().conclusionField->setPlainText(QStringLiteral("Розрахунок збігається з дослідом.\n\n  Похибка мала.  "));

        QTemporaryDir folder;
        QString answered;
        // The dialog is replaced by a function returning whatever `answered` holds at the time of
        // each click. The path's extension decides what is written, .odt or .csv, and an empty
        // answer cancels.
        program->output().setFileChooser([&answered](QWidget*, const QString&, output::ResultFile) { return answered; });
        answered = folder.filePath(QStringLiteral("дослідження.odt"));
        QTest::mouseClick(window().saveButton, Qt::LeftButton);
        // An ODT file is a zip archive, so unzip -p prints its content.xml to standard output.
        const QString content =
            course::toolOutput(QStringLiteral("unzip"), {QStringLiteral("-p"), answered, QStringLiteral("content.xml")});
        QVERIFY2(content.contains(QStringLiteral(">Дослідження механічних характеристик<")), qPrintable(content));
        // The report uses the axes chosen above, speed–torque, not the first axes.
        QVERIFY(content.contains(QStringLiteral("Механічні характеристики асинхронного двигуна n = f(M)")));
        QVERIFY(content.contains(QStringLiteral(">Розрахунок збігається з дослідом.<")));
        QVERIFY(content.contains(QStringLiteral(">Похибка мала.<")));
        // Only the student's conclusion is saved; the generated one is left out.
        QVERIFY(!content.contains(QString::fromStdString(expectedStudy().bench->conclusion)));

        answered = folder.filePath(QStringLiteral("дослідження.csv"));
        QTest::mouseClick(window().saveButton, Qt::LeftButton);
        QFile csv(answered);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The CSV must equal, byte for byte, the study's table lines as study::tableLinesCsv
        // renders them.
        QCOMPARE(csv.readAll().toStdString(), study::tableLinesCsv(expectedStudy()));

        answered.clear(); // cancelled: nothing written
        QTest::mouseClick(window().saveButton, Qt::LeftButton);
        // After the cancelled save, only the ODT and the CSV exist in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);

        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("друк.pdf")));
        printer.setPageLayout(output::reportPageLayout());
        report::StudyInReport studied{expectedStudy(), study::ChartAxes::speedTorque};
        // A copy of the study is given the window's conclusion so that printing matches what the
        // window shows; pdftotext then extracts the text of the PDF.
        studied.study.bench->conclusion = window().conclusion();
        ui::printReport(printer, *program->workflow().calculatedMotor(), {}, &studied);
        const QString printed =
            course::toolOutput(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
        QVERIFY(printed.contains(QStringLiteral("Дослідження механічних характеристик")));
        QVERIFY(printed.contains(QStringLiteral("Похибка мала.")));
    }

    // Another calculation or Reset takes the study away: it was of the motor before.
    void aNewMotorTakesTheStudyAway()
    {
        course::calculate(*program);
        open();
        // The range the window offers before anything is typed.
        QCOMPARE(window().rangeField->text(), QStringLiteral("0,05;1"));
        build();
        QCOMPARE(window().plot->curves().size(), std::size_t(1));
        // Recalculating with unchanged ratings keeps the built study.
        course::calculate(*program); // the same motor again: the study stays
        QCOMPARE(window().plot->curves().size(), std::size_t(1));
        // Different ratings clear both the plot and the results, but building again works at once
        // with the new motor.
        course::calculate(*program, {"4", "1430", "1500", "70"});
        QCOMPARE(window().plot->curves().size(), std::size_t(0));
        QVERIFY(window().resultsText->toPlainText().isEmpty());
        build();
        QCOMPARE(window().plot->curves().size(), std::size_t(1));
        // Reset leaves no motor, so the study is cleared and the build button disabled.
        program->tableWindow().resetButton->click();
        QCOMPARE(window().plot->curves().size(), std::size_t(0));
        QVERIFY(!window().buildButton->isEnabled());
    }

    // From field to field in the order they are read (the conclusion once
    // there are points, then saving and printing); Return in a field builds; the results read line by
    // line and copied; Escape hides.
    void keyboardReachesEverything()
    {
        course::calculate(*program);
        open();
        // The voltage field takes focus when the window opens.
        QCOMPARE(QApplication::focusWidget(), window().voltageField);
        // Points are built first so that the conclusion field is enabled and joins the tab chain.
        type({{}, {}, {}, {}, benchPoints});
        build();
        window().voltageField->setFocus(Qt::TabFocusReason);
        // The expected Tab order ends back at the voltage field, so the chain closes on itself.
        const QList<QWidget*> order = {window().rotorField,  window().frequencyField, window().rangeField,
                                       window().axesChoice,  window().pointsField,    window().measuredColumnChoice,
                                       window().buildButton, window().resultsText,    window().conclusionField,
                                       window().saveButton,  window().printButton,    window().voltageField};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Without points, the voltage field is empty, so the typed "0,8" is its whole text; Return
        // builds two curves.
        window().pointsField->clear();
        QTest::keyClicks(window().voltageField, QStringLiteral("0,8"));
        QTest::keyClick(window().voltageField, Qt::Key_Return);
        QCOMPARE(window().plot->curves().size(), std::size_t(2));

        window().resultsText->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window().resultsText, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window().resultsText, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), window().resultsText->toPlainText());
        const QString results = window().resultsText->toPlainText();
        // The results are read-only: a typed letter and a Delete leave them unchanged.
        QTest::keyClicks(window().resultsText, QStringLiteral("x"));
        QTest::keyClick(window().resultsText, Qt::Key_Delete);
        QCOMPARE(window().resultsText->toPlainText(), results);

        QTest::keyClick(&window(), Qt::Key_Escape);
        QTRY_VERIFY(!window().isVisible());
        // Hiding this window must not quit the program.
        QVERIFY(!window().testAttribute(Qt::WA_QuitOnClose));
    }

    // Every control named as its label reads (a list, on this desktop, by its
    // label: its name is its choice); the window is a window.
    void controlsHaveTheirLabelsNames()
    {
        course::calculate(*program);
        open();
        // The accessible name of each control must equal its label's text without the colon.
        const std::pair<QWidget*, QString> named[] = {
            {window().voltageField, QStringLiteral("U/Uн")},
            {window().rotorField, QStringLiteral("(R2 + Rд)/R2")},
            {window().frequencyField, QStringLiteral("f/fн")},
            {window().rangeField, QStringLiteral("Діапазон ковзань")},
            {window().pointsField, QStringLiteral("Виміряні точки")},
            {window().buildButton, QStringLiteral("Побудувати")},
            {window().plot, QStringLiteral("Графік дослідження")},
            {window().resultsText, QStringLiteral("Результати")},
            {window().conclusionField, QStringLiteral("Висновок")},
            {window().failuresText, QStringLiteral("Помилки")},
        };
        for (const auto& [control, name] : named) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
        const std::pair<QComboBox*, QString> lists[] = {{window().axesChoice, QStringLiteral("Осі графіка")},
                                                        {window().measuredColumnChoice, QStringLiteral("Перший стовпець")}};
        // A combo box's accessible name is its current choice, so the label is checked through the
        // Label relation; the label's name keeps its colon.
        for (const auto& [list, label] : lists) {
            QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), list->currentText());
            list->setCurrentIndex(1);
            // After a change of choice, the description follows the new current text.
            QCOMPARE(list->accessibleDescription(), list->currentText());
            const auto labelled = QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label);
            QCOMPARE(labelled.size(), 1);
            QCOMPARE(labelled.front().first->text(QAccessible::Name), label + QLatin1Char(':'));
        }
        // Every label in the window needs a buddy, so each label names and focuses a control.
        for (QLabel* label : window().findChildren<QLabel*>())
            QVERIFY2(label->buddy(), qPrintable(label->objectName()));
        QCOMPARE(QAccessible::queryAccessibleInterface(&window())->role(), QAccessible::Window);
        // Three axis choices, matching the three-entry array used to map the axes index.
        QCOMPARE(window().axesChoice->count(), 3);
        QCOMPARE(window().measuredColumnChoice->itemText(0), QStringLiteral("n, об/хв"));
    }
};

QTEST_MAIN(StudyWindowTest)
#include "study_window_test.moc"
