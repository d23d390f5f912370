// Every window as assistive technology and the keyboard meet it: roles and
// names read back through Qt's accessibility interface, before and after a
// calculation, and the whole course done with keys alone.

#include "calc/number_text.h"
#include "tests/support/motor_15kw.h"
#include "tests/support/typical_course.h"
#include "tests/support/window_test.h"
#include "ui/application.h"
#include "ui/windows/about_window.h"
#include "ui/windows/chart_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/solution_window.h"
#include "ui/windows/summary_sheet.h"
#include "ui/windows/table_window.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <qcustomplot.h>

#include <algorithm>
#include <memory>

using ui::MotorApplication;

namespace {

// What a screen reader gets from one object: its role and its Name, Description and Value texts,
// compared field by field in the tests below.
struct Reading {
    QAccessible::Role role;
    QString name;
    QString description;
    QString value;
};

// Reads the object through QAccessible; an object without an interface reads as NoRole named
// "(none)", so a test sees the lack as a wrong role and name.
Reading read(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        return {QAccessible::NoRole, QStringLiteral("(none)"), {}, {}};
    return {accessible->role(), accessible->text(QAccessible::Name), accessible->text(QAccessible::Description),
            accessible->text(QAccessible::Value)};
}

// Alt and a letter of the Ukrainian alphabet, as the keyboard sends them.
void altKey(QWidget* window, QChar letter)
{
    // The key code is the capital letter's code point and the text the letter as given, with Alt
    // held; a Click sends both press and release to the window.
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(letter.toUpper().unicode()), QString(letter), Qt::AltModifier);
}

} // namespace

// Qt Test object: each private slot is a test function, with init and cleanup run around each one,
// so every function gets a program of its own.
class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    // Made fresh by init and destroyed by cleanup; errorBoxIsAnnouncedAsAnError replaces it with a
    // program that shows real boxes.
    std::unique_ptr<MotorApplication> program;
    // Texts of error boxes, filled by the reporter startProgram installs; the keyboard course
    // requires it empty at the end.
    QStringList errors;

    MainWindow& main() { return program->mainWindow(); }

    // Finds a control as the data rows name it: the window by object name among the seven windows,
    // then the child by object name, an empty name meaning the window itself. Null when no window
    // matches or the child is absent, which every caller checks with QVERIFY.
    QObject* control(const QString& window, const QString& name)
    {
        QWidget* forms[] = {&program->mainWindow(), &program->tableWindow(), &program->chartWindow(),
                            &program->aboutWindow(), &program->helpWindow(), &program->summarySheet(),
                            &program->solutionWindow()};
        for (QWidget* form : forms) {
            if (form->objectName() != window)
                continue;
            return name.isEmpty() ? form : form->findChild<QObject*>(name);
        }
        return nullptr;
    }

    // Keys pressed in whichever window is active.
    void keys(const QKeySequence& sequence)
    {
        // Falls back to the main window when no window is active, so the keys still go somewhere.
        QWidget* target = QApplication::activeWindow() ? QApplication::activeWindow() : &main();
        QTest::keySequence(target, sequence);
    }

    // Shows the window through the program and waits until the window system makes it active; key
    // events sent afterwards rely on that.
    void activate(QWidget& window)
    {
        program->showWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

private slots:
    void init()
    {
        // Fresh settings, Ukrainian regional settings and error boxes collected in errors, as
        // startProgram sets them up.
        program = course::startProgram(errors);
        // Waits until the main window is on screen, so the reads below meet laid-out widgets.
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    void cleanup()
    {
        // Destroys the program and its windows before the next function starts its own.
        program.reset();
    }

    // One row per control kind: window and control object names, whether the course runs first,
    // and the role, name, description and value expected.
    void everyControlKindSaysWhatItIs_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description"); // a field's unit
        QTest::addColumn<QString>("value");       // a field's text

        // Appends a row under its tag; description and value default to empty.
        const auto row = [](const char* tag, const char* window, const char* control, bool calculated,
                            QAccessible::Role role, const QString& name, const QString& description = {},
                            const QString& value = {}) {
            QTest::newRow(tag) << QString::fromLatin1(window) << QString::fromLatin1(control) << calculated
                               << int(role) << name << description << value;
        };
        const QString mainTitle = QStringLiteral("Розрахунок механічної характеристики асинхронного двигуна");
        const QString tableTitle =
            QStringLiteral("Таблиця розрахованих параметрів механічної характеристики асинхронного двигуна");
        row("main window", "Form1", "", false, QAccessible::Window, mainTitle);
        // A field's description is its unit and its value the text in it, here the initial 0.
        row("power field", "Form1", "Edit1", false, QAccessible::EditableText,
            QStringLiteral("Номінальна потужність двигуна Рн, кВт"), QStringLiteral("кВт"), QStringLiteral("0"));
        // After the course the torque field holds the typed 220.
        row("torque field calculated", "Form1", "Edit4", true, QAccessible::EditableText,
            QStringLiteral("Момент максимальний М max., Н м"), QStringLiteral("Н м"), QStringLiteral("220"));
        // The parameters: read-only texts whose text is the value shown.
        row("parameter empty", "Form1", "StaticText1", false, QAccessible::EditableText,
            QStringLiteral("Кутова номінальна частота W ном., 1/с"), QStringLiteral("1/с"));
        row("parameter shown", "Form1", "StaticText1", true, QAccessible::EditableText,
            QStringLiteral("Кутова номінальна частота W ном., 1/с"), QStringLiteral("1/с"), QStringLiteral("152,9"));
        // Critical slip has no unit, so its description is empty.
        row("slip without unit", "Form1", "StaticText5", true, QAccessible::EditableText,
            QStringLiteral("Ковзання критичне S кр."), {}, QStringLiteral("0,1133"));
        row("enter button", "Form1", "Button1", false, QAccessible::Button,
            QStringLiteral("Ввести параметри двигуна"));
        row("table window", "Form2", "", false, QAccessible::Window, tableTitle);
        row("cell empty", "Form2", "Panel18", false, QAccessible::Cell, QStringLiteral("W при S = 0,05"));
        // The same cell is named by quantity and slip alone before the calculation, and with value
        // and unit after it.
        row("cell filled", "Form2", "Panel18", true, QAccessible::Cell,
            QStringLiteral("W при S = 0,05: 149,24 1/с"));
        row("speed cell", "Form2", "Panel19", true, QAccessible::Cell,
            QStringLiteral("n при S = 0,05: 1425 об/хв"));
        row("last cell", "Form2", "Panel91", true, QAccessible::Cell,
            QStringLiteral("M при S = 1,00: 49,22 Н м"));
        // A row header carries the quantity's meaning twice: in its name and, as description, in
        // its tooltip.
        row("row header", "Form2", "Panel5", false, QAccessible::Cell,
            QStringLiteral("W: Кутова частота (1/с)"), QStringLiteral("Кутова частота (1/с)")); // the tooltip
        row("column header", "Form2", "Panel8", false, QAccessible::Cell, QStringLiteral("S = 0,05"));
        // Blocks are tables of their headers and cells (a plain frame would be
        // a window to a screen reader).
        row("top block", "Form2", "Panel1", false, QAccessible::Table, QStringLiteral("Ковзання від 0,05 до 0,50"));
        row("bottom block", "Form2", "Panel3", false, QAccessible::Table, QStringLiteral("Ковзання від 0,55 до 1,00"));
        row("sheet top block", "Form6", "Panel1", false, QAccessible::Table, QStringLiteral("Ковзання від 0,05 до 0,50"));
        row("sheet bottom block", "Form6", "Panel3", false, QAccessible::Table,
            QStringLiteral("Ковзання від 0,55 до 1,00"));
        row("calculate button", "Form2", "Button1", false, QAccessible::Button,
            QStringLiteral("Розрахувати параметри механічної характеристики"));
        row("chart window", "Form3", "", false, QAccessible::Window,
            QStringLiteral("Графік механічної характеристики асинхронного двигуна"));
        // The chart is a Client named by its title and described by its axes.
        row("chart", "Form3", "Chart1", false, QAccessible::Client,
            QStringLiteral("МЕХАНІЧНА ХАРАКТЕРИСТИКА АСИНХРОННОГО ДВИГУНА"),
            QStringLiteral("S - ковзання від 0 до 1 за М - момент  (Нм)"));
        // Of the windows in these rows only the about window is a Dialog.
        row("about window", "Form4", "", false, QAccessible::Dialog, QStringLiteral("Інформація"));
        row("emblem", "Form4", "Image1", false, QAccessible::Graphic, QStringLiteral("Емблема програми"));
        row("help window", "Form5", "", false, QAccessible::Window, QStringLiteral("Довідкова інформація"));
        row("help text", "Form5", "Memo1", false, QAccessible::EditableText,
            QStringLiteral("Інструкція по користуванню програмою"));
        row("sheet", "Form6", "", false, QAccessible::Window, tableTitle,
            QStringLiteral("Зведений аркуш: параметри двигуна і таблиця механічної характеристики"));
        row("sheet rating", "Form6", "StaticText3", true, QAccessible::EditableText,
            QStringLiteral("Синхронна частота обертання n синхр., об/хв"), {}, QStringLiteral("1500"));
        row("sheet parameter", "Form6", "StaticText7", true, QAccessible::EditableText,
            QStringLiteral("Момент номінальний М ном., Н м"), {}, QStringLiteral("98,116"));
        row("sheet cell", "Form6", "Panel62", true, QAccessible::Cell,
            QStringLiteral("W при S = 0,55: 70,695 1/с"));
        // Marked calculated, so the course runs before the solution window is read.
        row("solution window", "SolutionWindow", "", true, QAccessible::Window, QStringLiteral("Хід розрахунку"));
        row("solution text", "SolutionWindow", "SolutionText", true, QAccessible::EditableText,
            QStringLiteral("Хід розрахунку"));
        row("solution close", "SolutionWindow", "Button1", false, QAccessible::Button, QStringLiteral("Закрити"));
    }

    void everyControlKindSaysWhatItIs()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, calculated);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, value);
        // Runs the typical course first, for rows whose texts exist only after a calculation.
        if (calculated)
            course::calculate(*program);
        QObject* object = this->control(window, control);
        // Stops here when control finds nothing, before the cast below.
        QVERIFY(object);
        program->showWindow(*static_cast<QWidget*>(object)->window()); // the emblem is decoded when shown
        const Reading reading = read(object);
        // Roles are compared as ints, the form they were stored in by the data function.
        QCOMPARE(int(reading.role), role);
        QCOMPARE(reading.name, name);
        QCOMPARE(reading.description, description);
        // An empty expected value leaves the Value text unchecked, so rows without one check only
        // role, name and description.
        if (!value.isEmpty())
            QCOMPARE(reading.value, value);
    }

    // Every cell of both windows by its quantity, slip, value and unit.
    void everyCellIsNamedByItsQuantitySlipValueAndUnit()
    {
        // One course fills both the table window, Form2, and the summary sheet, Form6.
        course::calculate(*program);
        // Quantity letter and unit for each of the three cells of a column, in the order their
        // panels run.
        const char* quantities[][2] = {{"W", "1/с"}, {"n", "об/хв"}, {"M", "Н м"}};
        for (const char* window : {"Form2", "Form6"}) {
            for (std::size_t column = 0; column < motor15kW::table.size(); ++column) {
                const motor15kW::Column& expected = motor15kW::table[column];
                const char* values[] = {expected.W, expected.n, expected.M};
                // Panel18 ... Panel47 for the first ten slips, Panel62 ... Panel91 for the others.
                const int firstPanel = column < 10 ? 18 + 3 * int(column) : 62 + 3 * int(column - 10);
                // Worked: column 0 gives Panel18, 19 and 20; column 9 gives Panel45 to 47; column
                // 10 jumps to Panel62, and column 19 gives Panel89 to 91.
                for (int q = 0; q < 3; ++q) {
                    QObject* cell = control(QString::fromLatin1(window), QStringLiteral("Panel%1").arg(firstPanel + q));
                    QVERIFY(cell);
                    // The expected name is quantity, "при S =", the slip, a colon, the value text
                    // and the unit, e.g. "W при S = 0,05: 149,24 1/с".
                    QCOMPARE(read(cell).name, QStringLiteral("%1 при S = %2: %3 %4")
                                                  .arg(QString::fromUtf8(quantities[q][0]), QString::fromUtf8(expected.slip),
                                                       QString::fromUtf8(values[q]), QString::fromUtf8(quantities[q][1])));
                }
            }
        }
    }

    // Each block is a table: its headers and cells in rows, each value with
    // its quantity as row header and its slip as column header.
    void tableBlocksAreTablesWithHeaders()
    {
        course::calculate(*program);
        for (const char* window : {"Form2", "Form6"}) {
            // Panel3 is the bottom block, slips 0,55 to 1,00.
            QAccessibleInterface* block = QAccessible::queryAccessibleInterface(control(QString::fromLatin1(window),
                                                                                        QStringLiteral("Panel3")));
            QVERIFY(block);
            QAccessibleTableInterface* table = block->tableInterface();
            QVERIFY(table);
            // Four rows, the slip header row then W, n and M, by eleven columns, the header column
            // and ten slips; every header and cell is a child, 44 in all.
            QCOMPARE(table->rowCount(), 4);
            QCOMPARE(table->columnCount(), 11);
            QCOMPARE(block->childCount(), 44);
            // Row 2, column 3: the n row and the block's third slip, 0,65 after 0,55 and 0,60.
            QAccessibleInterface* value = table->cellAt(2, 3);
            QVERIFY(value && value->tableCellInterface());
            QCOMPARE(value->text(QAccessible::Name), QStringLiteral("n при S = 0,65: 525 об/хв"));
            // Children run row by row, so cell (2, 3) is child 2 × 11 + 3 = 25, and child 25 is
            // that same cell.
            QCOMPARE(block->indexOfChild(value), 2 * 11 + 3);
            QCOMPARE(block->child(2 * 11 + 3), value);
            QAccessibleTableCellInterface* cell = value->tableCellInterface();
            QCOMPARE(cell->rowHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("n: Оберти за хвилину"));
            QCOMPARE(cell->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("S = 0,65"));
            QCOMPARE(cell->table(), block);
            QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("S: Ковзання"));
            // Row 4 is past the last row and gives no cell.
            QVERIFY(!table->cellAt(4, 0));
        }
    }

    void inputLabelsAreTheFieldsBuddies()
    {
        // Each input field must be some label's buddy, the tie Qt uses to send a label's mnemonic
        // to its field.
        for (QLineEdit* edit : {main().ratedPowerField, main().ratedSpeedField, main().synchronousSpeedField,
                                main().maximumTorqueField}) {
            bool found = false;
            for (QLabel* label : main().findChildren<QLabel*>())
                found = found || label->buddy() == edit;
            QVERIFY2(found, qPrintable(edit->objectName()));
        }
    }

    void errorBoxIsAnnouncedAsAnError()
    {
        // No reporter is set on this program, so its errors go to a real QMessageBox that can be
        // read.
        program = std::make_unique<MotorApplication>(); // with the real error box
        // An internal error still fails the test.
        program->setInternalErrorHandler([](const QString& message) { QFAIL(qPrintable(message)); });
        main().show();
        Reading box, icon;
        // Armed before the text is typed: the box is modal, so the timer fires inside its loop,
        // reads the box and its icon label, then accepts it so the typing call can return.
        QTimer::singleShot(200, this, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no message box open at that moment both readings stay as they were, and the
            // comparisons below fail.
            if (!shown)
                return;
            box = read(shown);
            icon = read(shown->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")));
            shown->accept();
        });
        // A letter in the power field is the invalid input that raises the box.
        main().ratedPowerField->setText(QStringLiteral("a"));
        QCOMPARE(int(box.role), int(QAccessible::AlertMessage));
        // The icon label, found by Qt's own object name for it, must be named as an error.
        QCOMPARE(icon.name, QStringLiteral("Помилка"));
    }

    void courseWithTheKeyboardAlone()
    {
        activate(main());
        // Focus with the whole text selected, so the first typed rating replaces the field's 0.
        main().ratedPowerField->setFocus(Qt::TabFocusReason);
        main().ratedPowerField->selectAll();
        // Unavailable commands ignore their keys.
        keys(QKeySequence::Save);
        // The summary sheet is what Save shows, so its staying hidden shows the key was ignored
        // before a calculation.
        QVERIFY(!program->summarySheet().isVisible());

        // Each rating goes into the focused field, then Tab moves on, except after the last, the
        // torque field.
        for (const char* rating : {"15", "1460", "1500", "220"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(rating));
            if (QApplication::focusWidget() != main().maximumTorqueField)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Return in the torque field calculates the parameters, as the critical slip appearing
        // shows.
        QTest::keyClick(main().maximumTorqueField, Qt::Key_Return);
        QCOMPARE(main().criticalSlipField->text(), QStringLiteral("0,1133"));

        altKey(&main(), QChar(u'п')); // "Показати таблицю"
        TableWindow& table = program->tableWindow();
        // A mnemonic presses its button visibly: the click comes a moment later.
        QTRY_VERIFY(table.isActiveWindow());
        // The table window opens with Calculate focused.
        QCOMPARE(table.focusWidget(), table.calculateButton);
        altKey(&table, QChar(u'р')); // "Розрахувати параметри механічної характеристики"
        // The last cell's text shows the whole table was calculated; QTRY waits out the delayed
        // click.
        QTRY_COMPARE(table.findChild<QLabel*>(QStringLiteral("Panel91"))->text(), QStringLiteral("49,22"));
        altKey(&table, QChar(u'г')); // "Показати графік"
        QTRY_VERIFY(program->chartWindow().isActiveWindow());
        // The 21 chart points arrive one by one with the real pauses, so the count is waited for.
        QTRY_COMPARE(program->chartWindow().markers->dataCount(), 21);

        // Escape hides every window but the main one.
        for (QWidget* window : std::initializer_list<QWidget*>{&program->chartWindow(), &table}) {
            activate(*window);
            QTest::keyClick(window, Qt::Key_Escape);
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
        activate(main());
        QTest::keyClick(&main(), Qt::Key_Escape);
        QVERIFY(main().isVisible());

        // Opens a window by its shortcut, checks it became active, hides it with Escape and
        // returns to the main window for the next shortcut.
        const auto shownBy = [&](const QKeySequence& sequence, QWidget& window) {
            keys(sequence);
            QVERIFY2(QTest::qWaitForWindowActive(&window), qPrintable(window.objectName()));
            QTest::keyClick(&window, Qt::Key_Escape);
            QVERIFY(!window.isVisible());
            activate(main());
        };
        // After the calculation Save shows the summary sheet.
        shownBy(QKeySequence::Save, program->summarySheet());
        shownBy(QKeySequence::HelpContents, program->helpWindow());

        QString asked;
        // The file chooser records the suggested name and returns an empty path.
        program->output().setFileChooser([&](QWidget*, const QString& suggested, output::ResultFile) {
            asked = suggested;
            return QString();
        });
        keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        // The suggested name ends in the motor's ratings, from power to maximum torque.
        QVERIFY(asked.endsWith(QStringLiteral("двигун_15кВт_1460-1500об-хв_220Нм")));

        bool previewed = false;
        // Print opens a modal window; the timer, armed first, checks its title and closes it so
        // the key call can return.
        QTimer::singleShot(300, this, [&] {
            if (QWidget* preview = QApplication::activeModalWidget()) {
                previewed = preview->windowTitle() == QStringLiteral("Друкувати");
                preview->close();
            }
        });
        keys(QKeySequence::Print);
        QVERIFY(previewed);

        // The menus open with Alt and their letter, entries with theirs.
        activate(main());
        altKey(&main(), QChar(u'д'));
        QTRY_VERIFY(main().helpMenu->isVisible());
        // With the help menu open, its entry's letter о is sent to the menu without Alt and shows
        // the help window.
        QTest::sendKeyEvent(QTest::Click, main().helpMenu, Qt::Key(QChar(u'О').unicode()), QStringLiteral("о"), Qt::NoModifier);
        QVERIFY(QTest::qWaitForWindowActive(&program->helpWindow()));
        activate(main());
        altKey(&main(), QChar(u'ф'));
        QTRY_VERIFY(main().fileMenu->isVisible());
        // In the file menu the letter х opens the solution window.
        QTest::sendKeyEvent(QTest::Click, main().fileMenu, Qt::Key(QChar(u'Х').unicode()), QStringLiteral("х"), Qt::NoModifier);
        QVERIFY(QTest::qWaitForWindowActive(&program->solutionWindow()));
        // The solution window takes focus in its text.
        QCOMPARE(QApplication::focusWidget(), program->solutionWindow().text);

        activate(main());
        // Ctrl+Q hides the main window.
        keys(QKeySequence(Qt::CTRL | Qt::Key_Q));
        QVERIFY(!main().isVisible());
        // No error box came up anywhere along the course.
        QVERIFY(errors.isEmpty());
    }

    void valuesCanBeSelectedWithTheMouse()
    {
        course::calculate(*program);
        SummarySheet& sheet = program->summarySheet();
        activate(sheet);
        // A parameter of the main window, a rating of the sheet and a table cell of the sheet.
        for (QLabel* value : {main().omegaSynchronousField, sheet.synchronousSpeedField,
                              sheet.findChild<QLabel*>(QStringLiteral("Panel19"))}) {
            // Plain until pressed, so that it looks exactly as before.
            QCOMPARE(value->textInteractionFlags(), Qt::NoTextInteraction);
            // A first press and release turns selection on; before it the label has no text
            // interaction.
            QTest::mousePress(value, Qt::LeftButton, {}, QPoint(4, value->height() / 2));
            QTest::mouseRelease(value, Qt::LeftButton, {}, QPoint(4, value->height() / 2));
            QVERIFY(value->textInteractionFlags() & Qt::TextSelectableByMouse);
            // A double click then selects from the start of the text, checked by the text starting
            // with the selection.
            QTest::mouseDClick(value, Qt::LeftButton, {}, QPoint(4, value->height() / 2));
            QVERIFY2(!value->selectedText().isEmpty() && value->text().startsWith(value->selectedText()),
                     qPrintable(value->selectedText()));
        }
        // A new text is plain again.
        program->tableWindow().resetButton->click();
        // Reset gives the label a new text, and with it the plain flags again.
        QCOMPARE(sheet.synchronousSpeedField->textInteractionFlags(), Qt::NoTextInteraction);
    }

    void mnemonicsDoNotCollide()
    {
        // The letter after the first & of each caption, lower-cased; a caption without one adds
        // nothing, so a count below the caption count means a missing mnemonic.
        const auto letters = [](const QList<QString>& captions) {
            QList<QChar> found;
            for (const QString& caption : captions) {
                const qsizetype amp = caption.indexOf(QLatin1Char('&'));
                if (amp >= 0)
                    found << caption.at(amp + 1).toLower();
            }
            return found;
        };
        // Sorts a copy; no two equal neighbours means no letter repeats.
        const auto unique = [](QList<QChar> found) {
            std::sort(found.begin(), found.end());
            return std::adjacent_find(found.begin(), found.end()) == found.end();
        };
        // The three menu titles and three buttons of the main window are reached with Alt in the
        // same window, so their six letters must differ.
        const QList<QString> mainWindow = {main().fileMenu->title(), main().chartMenu->title(), main().helpMenu->title(),
                                           main().enterButton->text(), main().showTableButton->text(), main().exitButton->text()};
        QCOMPARE(letters(mainWindow).size(), 6);
        QVERIFY(unique(letters(mainWindow)));
        // Within each menu every entry but the separators needs a letter of its own.
        for (QMenu* menu : {main().fileMenu, main().chartMenu, main().helpMenu}) {
            QList<QString> entries;
            for (QAction* entry : menu->actions())
                if (!entry->isSeparator())
                    entries << entry->text();
            QCOMPARE(letters(entries).size(), entries.size());
            QVERIFY2(unique(letters(entries)), qPrintable(menu->objectName()));
        }
        TableWindow& table = program->tableWindow();
        // The table window's four buttons, checked the same way.
        const QList<QString> buttons = {table.calculateButton->text(), table.showChartButton->text(), table.closeButton->text(),
                                        table.resetButton->text()};
        QCOMPARE(letters(buttons).size(), 4);
        QVERIFY(unique(letters(buttons)));
    }
};

// Creates the application and runs each test function, with its data rows, in turn.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
