// How each window looks, read back from its widgets: every caption, label,
// unit, header and button with its text, font size, weight, colour and tool
// tip, as the layouts were drawn. A change of look anywhere shows here as
// the row of the control that changed.

#include "chart/label_width.h"
#include "output/plot_style.h"
#include "tests/support/window_test.h"
#include "ui/application.h"
#include "ui/windows/about_window.h"
#include "ui/windows/chart_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/summary_sheet.h"
#include "ui/windows/table_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

// Expected text colours as RGB triples: navy and purple for the main window's texts and fields,
// red and blue for the table window's headers and slips, green for the help text.
const QColor navy(0, 0, 128), purple(128, 0, 128), red(255, 0, 0), blue(0, 0, 255), green(0, 128, 0);

// The text a control shows and the palette role its text is drawn in.
struct Shown {
    QString text;
    // Labels and group boxes keep this default, while shownText gives edits and memos Text and
    // buttons ButtonText, so the colour check reads the role each kind actually draws its text in.
    QPalette::ColorRole role = QPalette::WindowText;
};

// Each kind is tried in turn by qobject_cast, and the first match decides the text and role.
Shown shownText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return {label->text()};
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return {edit->text(), QPalette::Text};
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return {box->title()};
    // The mnemonic mark is dropped before comparing, so a button captioned "&Вихід" matches the
    // expected "Вихід".
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return {QString(button->text()).remove(QLatin1Char('&')), QPalette::ButtonText}; // less the mnemonic mark
    // Only the first line is compared, so a memo is checked by its heading alone.
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return {memo->toPlainText().section(QLatin1Char('\n'), 0, 0), QPalette::Text};
    // An unrecognised kind still yields a visible text, so its row fails on the text comparison
    // with this placeholder in the message.
    return {QStringLiteral("(unknown kind of control)")};
}

} // namespace

// Every data row gets a freshly started program from init and loses it in cleanup, so no row sees
// what an earlier row changed.
class LookTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::MotorApplication> program;
    QStringList errors;

    // Finds one of the six windows by its objectName, such as "Form1"; an unknown name gives
    // nullptr, which the test's QVERIFY(form) reports.
    QWidget* window(const QString& name)
    {
        QWidget* forms[] = {&program->mainWindow(), &program->tableWindow(), &program->chartWindow(),
                            &program->aboutWindow(), &program->helpWindow(), &program->summarySheet()};
        for (QWidget* form : forms)
            if (form->objectName() == name)
                return form;
        return nullptr;
    }

private slots:
    void init() { program = course::startProgram(errors); }
    void cleanup() { program.reset(); }

    // `control` is a designer name, or "=" and the text of unnamed labels
    // (every label of the window with that text is checked). An invalid
    // colour is the system's own, left to the style.
    void controlLooksAsDrawn_data()
    {
        // The column order must match the order in which the row lambda streams its values.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("toolTip");

        // Rows are named "window control", e.g. "Form2 Panel4"; a row without a tool tip passes an
        // empty string, so the control must have no tool tip at all.
        const auto row = [](const char* window, const QString& control, const QString& text, int pixelSize, bool bold,
                            const QColor& colour, const QString& toolTip = {}) {
            QTest::addRow("%s %s", window, qPrintable(control))
                << QString::fromLatin1(window) << control << text << pixelSize << bold << colour << toolTip;
        };
        // An unnamed label becomes the control "=" plus its text, e.g. "=кВт", and is never bold.
        const auto label = [&](const char* window, const char* text, int pixelSize, const QColor& colour) {
            row(window, QStringLiteral("=") + QString::fromUtf8(text), QString::fromUtf8(text), pixelSize, false, colour);
        };

        // The main window.
        row("Form1", "GroupBox1", "  Ввести параметри двигуна:  ", 16, false, Qt::white);
        row("Form1", "GroupBox2", "  Параметри для розрахунку:  ", 16, false, Qt::white);
        // The runs of spaces are part of the label texts and are compared exactly.
        for (const char* text : {"Номінальна потужність двигуна         Рн = ", "Номінальна частота обертання   n ном. =",
                                 "Синхронна частота обертання  n синхр. =", "Момент максимальний                   М max. =",
                                 "Кутова номінальна частота         W ном. =", "Кутова синхронна частота        W синхр. =",
                                 "Момент номінальний                      М ном. =", "Ковзання номінальне                     S ном. =",
                                 "Ковзання критичне                            S кр. =", "кВт", "об/хв", "Н м", "1/с"})
            label("Form1", text, 16, navy);
        // Before any input, the edits show "0" in bold navy.
        for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4"})
            row("Form1", edit, "0", 16, true, navy);
        // The result fields start empty; the "" here must match an empty text, not any text.
        for (const char* field : {"StaticText1", "StaticText2", "StaticText3", "StaticText4", "StaticText5"})
            row("Form1", field, "", 16, true, purple);
        // An invalid colour {} leaves buttons to the style, so their colour is not checked.
        row("Form1", "Button1", "Ввести параметри двигуна", 13, false, {});
        row("Form1", "Button2", "Показати таблицю", 13, false, {});
        row("Form1", "Button3", "Вихід", 13, false, {});

        // The table window: red row headers with their tool tips, blue slips.
        const char* rowHeaders[][2] = {{"S", "Ковзання"}, {"W", "Кутова частота (1/с)"}, {"n", "Оберти за хвилину"},
                                       {"M", "Момент (Нм)"}};
        const char* slips[] = {"0,05", "0,10", "0,15", "0,20", "0,25", "0,30", "0,35", "0,40", "0,45", "0,50",
                               "0,55", "0,60", "0,65", "0,70", "0,75", "0,80", "0,85", "0,90", "0,95", "1,00"};
        // Block 0 has row headers Panel4..Panel7 and slips Panel8..Panel17 with "0,05".."0,50";
        // block 1 has headers Panel48..Panel51 and slips Panel52..Panel61, taking slips[10..19],
        // "0,55".."1,00".
        for (int block = 0; block < 2; ++block) {
            const int firstHeader = block == 0 ? 4 : 48;
            for (int r = 0; r < 4; ++r) {
                row("Form2", QStringLiteral("Panel%1").arg(firstHeader + r), rowHeaders[r][0], 16, true, red,
                    rowHeaders[r][1]);
                // The summary sheet reuses the table window's panel names, in black regular text.
                row("Form6", QStringLiteral("Panel%1").arg(firstHeader + r), rowHeaders[r][0], 16, false, Qt::black,
                    rowHeaders[r][1]);
            }
            for (int j = 0; j < 10; ++j) {
                const QString name = QStringLiteral("Panel%1").arg(firstHeader + 4 + j);
                row("Form2", name, slips[10 * block + j], 16, true, blue);
                row("Form6", name, slips[10 * block + j], 16, false, Qt::black);
            }
        }
        // These controls must carry the palette's own window-text colour, so it is read from the
        // application rather than written down.
        const QColor windowText = QApplication::palette().color(QPalette::WindowText);
        row("Form2", "Panel18", "", 16, true, windowText);
        row("Form2", "Panel91", "", 16, true, windowText);
        row("Form2", "Button1", "Розрахувати параметри механічної характеристики", 13, false, {});
        row("Form2", "Button2", "Показати графік", 13, false, {});
        row("Form2", "Button4", "Зброс параметрів", 13, false, {});
        row("Form2", "Button3", "Закрити", 13, false, {});

        // The summary sheet: black regular text throughout.
        row("Form6", "GroupBox1", "       Параметри двигуна:          ", 16, false, {});
        // The summary sheet's labels are shorter than the main window's, with their own padding.
        for (const char* text : {"Рн           = ", "n ном.    =", "n синхр. =", "М max.   =", "W ном.    =", "W синхр. =",
                                 "М ном.     =", "S ном.     =", "S кр.        =", "кВт", "об/хв", "Н м", "1/с"})
            label("Form6", text, 16, Qt::black);
        for (const char* field : {"StaticText1", "StaticText5", "StaticText9"})
            row("Form6", field, "", 16, false, {});
        row("Form6", "Panel62", "", 16, false, windowText);

        // Help and about.
        row("Form5", "Memo1", "                             Інструкція по користуванню програмою:", 13, false, green);
        row("Form4", "Label1", "Учбова програма розрахунку механічної характеристики асинхронного двигуна", 11, false,
            windowText);
        // A null text means any non-empty text is accepted, as controlLooksAsDrawn tells QString()
        // apart from "".
        for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Label6"})
            row("Form4", name, QString(), 11, false, windowText); // the implementer's texts: any
    }

    void controlLooksAsDrawn()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        QFETCH(QString, toolTip);

        // this-> is required because the fetched QString named window hides the member function.
        QWidget* form = this->window(window);
        QVERIFY(form);
        QList<QWidget*> controls;
        // Every label on the form with exactly this text is gathered; "кВт", for instance, may
        // appear on several labels, and each one is checked.
        if (control.startsWith(QLatin1Char('='))) {
            for (QLabel* label : form->findChildren<QLabel*>())
                if (label->text() == text)
                    controls << label;
        } else if (QWidget* named = form->findChild<QWidget*>(control)) {
            controls << named;
        }
        // A row that matches no control fails here, so a renamed control cannot pass by being
        // skipped.
        QVERIFY2(!controls.isEmpty(), qPrintable(QStringLiteral("no control %1 in %2").arg(control, window)));

        for (QWidget* widget : controls) {
            const Shown shown = shownText(widget);
            // A null expected text (QString()) accepts any non-empty text, while "" (empty but not
            // null) requires an empty one.
            if (!text.isNull())
                QCOMPARE(shown.text, text);
            else
                QVERIFY(!shown.text.isEmpty());
            // Every checked control must use Liberation Sans, whatever its size.
            QCOMPARE(widget->font().family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(widget->font().pixelSize(), pixelSize);
            QCOMPARE(widget->font().bold(), bold);
            // Only valid colours are compared, read in the role that shownText chose for the
            // control's kind.
            if (colour.isValid())
                QCOMPARE(widget->palette().color(shown.role), colour);
            QCOMPARE(widget->toolTip(), toolTip);
        }
    }

    // The charts place their texts by the widths both editions agree on,
    // the font's advances hinted to whole pixels: a text's box holds what the
    // desktop's painter sets, hinted or not, with at most a pixel or two to
    // spare.
    void chartTextsAsWideAsDrawn_data()
    {
        QTest::addColumn<QString>("text");
        // The texts cover comma decimals, a minus sign, a plain space and a no-break space between
        // thousands, and Cyrillic words.
        for (const char* text : {"0", "-0,05", "1 000", "1\u00A0500", "S ном.", "S' кр. (U/Uн = 0,8)",
                                 "S' кр. ((R2 + Rд)/R2 = 2)", "генераторний режим", "гальмування противмиканням",
                                 "виміряні точки", "f/fн = 0,5", "n, об/хв", "W, 1/с", "M, Н м"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }

    void chartTextsAsWideAsDrawn()
    {
        QFETCH(QString, text);
        const QFontMetrics metrics(output::chartFont());
        // The layout width is computed from the UTF-8 text, while the drawn width is the chart
        // font's advance as Qt measures it.
        const int laidOut = chart::textWidth(text.toStdString()), drawn = metrics.horizontalAdvance(text);
        // The layout may exceed the drawn width by at most two pixels, never fall short: with
        // drawn = 40, only 40, 41 or 42 pass.
        QVERIFY2(laidOut >= drawn && laidOut <= drawn + 2, qPrintable(QStringLiteral("%1 for %2").arg(laidOut).arg(drawn)));
    }
};

// QTEST_MAIN builds the application and runs the slots, calling init and cleanup around each data
// row.
QTEST_MAIN(LookTest)
#include "look_test.moc"
