// "Хід розрахунку": the window that shows the calculated motor's worked
// solution, reached from the "Файл" menu, driven as a user and a screen
// reader drive it. Its lines are whatever workedSolution gives the motor.

#include "tests/support/window_test.h"
#include "ui/application.h"
#include "ui/windows/main_window.h"
#include "ui/windows/solution_window.h"
#include "ui/windows/table_window.h"
#include "workflow/worked_solution.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <functional>
#include <memory>

using ui::MotorApplication;

class SolutionWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MotorApplication> program;
    QStringList errors;

    MainWindow& main() { return program->mainWindow(); }
    SolutionWindow& window() { return program->solutionWindow(); }

    // The lines the calculated motor's solution has, or none without one.
    QStringList expectedLines()
    {
        QStringList lines;
        if (const auto& motor = program->workflow().calculatedMotor())
            for (const std::string& line : workflow::workedSolution(*motor))
                lines << QString::fromStdString(line);
        return lines;
    }

    QStringList shownLines()
    {
        const QString shown = window().text->toPlainText();
        return shown.isEmpty() ? QStringList() : shown.split(QLatin1Char('\n'));
    }

    void open()
    {
        QVERIFY(main().solutionAction->isEnabled());
        main().solutionAction->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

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

    // Right after "Зберігти як ...", before the separator above "Друкувати".
    void entryFollowsSaveAsInTheFileMenu()
    {
        const QList<QAction*> entries = main().fileMenu->actions();
        const qsizetype at = entries.indexOf(main().solutionAction);
        QVERIFY(at > 0);
        QCOMPARE(entries.value(at - 1), main().saveAsAction);
        QCOMPARE(entries.value(at + 1), main().printSeparator);
        QCOMPARE(main().solutionAction->objectName(), QStringLiteral("SolutionEntry"));
        QCOMPARE(main().solutionAction->text(), QStringLiteral("&Хід розрахунку"));

        struct Step {
            const char* what;
            std::function<void()> act;
            bool available;
        };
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
            QVERIFY2(main().solutionAction->isEnabled() == main().saveAsAction->isEnabled(), step.what);
            QVERIFY2(main().solutionAction->isEnabled() == step.available, step.what);
        }
    }

    // A calculation writes its motor's lines, the next one replaces them,
    // Reset leaves the window empty; the window follows while it is open.
    void showsTheCalculatedMotorsLines()
    {
        course::calculate(*program);
        open();
        QCOMPARE(window().windowTitle(), QStringLiteral("Хід розрахунку"));
        const QStringList first = expectedLines();
        QVERIFY(!first.isEmpty());
        QCOMPARE(shownLines(), first);

        course::calculate(*program, {"4", "1430", "1500", "70"});
        QVERIFY(window().isVisible());
        QVERIFY(expectedLines() != first);
        QCOMPARE(shownLines(), expectedLines());

        program->tableWindow().resetButton->click();
        QCOMPARE(shownLines(), QStringList());
        QVERIFY(window().isVisible());
    }

    // Every line shown whole, unwrapped, in the window's starting size or
    // the one it grew to for longer lines; only a line wider than the window
    // may grow to (nine tenths of the screen) wraps.
    void linesFitTheWindowUnwrapped()
    {
        course::calculate(*program);
        open();
        const int widest = window().screen()->availableGeometry().width() * 9 / 10;
        for (QTextBlock block = window().text->document()->begin(); block.isValid(); block = block.next())
            QVERIFY2(block.layout()->lineCount() == 1 || window().width() >= widest, qPrintable(block.text()));
        QVERIFY(window().size().width() <= window().screen()->availableGeometry().width());
    }

    void textIsReadOnlySelectableAndCopyable()
    {
        course::calculate(*program);
        open();
        QPlainTextEdit* text = window().text;
        QCOMPARE(QApplication::focusWidget(), text);
        QVERIFY(text->isReadOnly());
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);

        // The arrows move a caret from line to line.
        QCOMPARE(text->textCursor().blockNumber(), 0);
        QTest::keyClick(text, Qt::Key_Down);
        QCOMPARE(text->textCursor().blockNumber(), 1);
        QTest::keyClick(text, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(text->textCursor().selectedText().isEmpty(), false);

        QTest::keyClicks(text, QStringLiteral("x"));
        QTest::keyClick(text, Qt::Key_Delete);
        QCOMPARE(shownLines(), expectedLines());

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), expectedLines().join(QLatin1Char('\n')));
    }

    // A screen reader reads the text by its name and line by line.
    void accessibleTextGivesTheLines()
    {
        course::calculate(*program);
        open();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window().text);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Хід розрахунку"));
        QVERIFY(accessible->state().readOnly);
        QVERIFY(accessible->state().focused);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        // Line by line: each step from its start, a step wider than the
        // window a screen line at a time.
        const QStringList lines = expectedLines();
        int offset = 0;
        for (const QString& line : lines) {
            int start = -1, end = -1;
            const QString read = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
            QCOMPARE(start, offset);
            QVERIFY2(!read.isEmpty() && line.startsWith(QString(read).remove(QLatin1Char('\n'))), qPrintable(read));
            offset += int(line.size()) + 1;
        }
        QCOMPARE(text->characterCount(), int(lines.join(QLatin1Char('\n')).size()));
    }

    void closesLikeTheOtherWindows_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("За&крити") << "Button1";
        QTest::newRow("Alt+К") << "Alt+К";
    }

    void closesLikeTheOtherWindows()
    {
        QFETCH(QString, how);
        course::calculate(*program);
        open();
        QCOMPARE(window().closeButton->text(), QStringLiteral("За&крити"));
        if (how == QLatin1String("Escape"))
            QTest::keyClick(&window(), Qt::Key_Escape);
        else if (how == QLatin1String("Button1"))
            QTest::mouseClick(window().findChild<QPushButton*>(how), Qt::LeftButton);
        else
            QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key(QChar(u'К').unicode()), QStringLiteral("к"),
                                Qt::AltModifier);
        QTRY_VERIFY(!window().isVisible());
        QVERIFY(main().isVisible());
        QVERIFY(!window().testAttribute(Qt::WA_QuitOnClose));
    }
};

QTEST_MAIN(SolutionWindowTest)
#include "solution_window_test.moc"
