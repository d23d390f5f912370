// On a real X server, another program reads the chart from the clipboard.

#include "tests/support/typical_course.h"
#include "ui/application.h"
#include "ui/windows/main_window.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

class X11ClipboardTest : public QObject {
    Q_OBJECT

private:
    // Reads the clipboard as another program does, while this one serves it.
    static QByteArray readClipboardPng()
    {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "image/png", "-o"});
        if (!xclip.waitForStarted(5000))
            return {};
        // This program answers xclip's request from its event loop.
        if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000))
            return {};
        return xclip.readAllStandardOutput();
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void anotherProgramReadsTheChartAsPng()
    {
        course::useUkrainianRegionalSettings();
        ui::MotorApplication program;
        MainWindow& main = program.mainWindow();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        main.copyChartAction->setEnabled(true);
        main.copyChartAction->trigger(); // no points yet: title and axes only
        QImage empty = QImage::fromData(readClipboardPng(), "PNG");
        QCOMPARE(empty.size(), QSize(788, 496));

        main.ratedPowerField->setText(QStringLiteral("15"));
        main.ratedSpeedField->setText(QStringLiteral("1460"));
        main.synchronousSpeedField->setText(QStringLiteral("1500"));
        main.maximumTorqueField->setText(QStringLiteral("220"));
        main.enterButton->click();
        program.raise(&workflow::Workflow::plotChart);
        main.copyChartAction->setEnabled(true);
        main.copyChartAction->trigger();
        const QImage plotted = QImage::fromData(readClipboardPng(), "PNG");
        QCOMPARE(plotted.size(), QSize(788, 496));
        QCOMPARE(program.workflow().state().chartWindow.points.size(), 21u);
        QVERIFY(plotted != empty);
    }
};

QTEST_MAIN(X11ClipboardTest)
#include "x11_clipboard_test.moc"
