// The main window's first paint, as the start-up pays for it: no image-format
// plugin loaded and no worker thread started, and every pixel what Fusion
// itself draws.

#include "tests/support/window_test.h"
#include "ui/application.h"
#include "ui/windows/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class FirstPaintTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first, while nothing else in this process has read a picture. On a
    // screen of scale 1, as here: on a scaled one, Qt's smooth scaling of the
    // group boxes' picture takes threads of its own.
    void firstPaintLoadsNoImagePluginAndStartsNoThread()
    {
        const int threadsBefore = threadCount();
        QStringList errors;
        const auto program = course::startProgram(errors);
        QVERIFY(QTest::qWaitForWindowExposed(&program->mainWindow()));
        program->mainWindow().grab();
        QVERIFY(!imagePluginLoaded());
        QCOMPARE(threadCount(), threadsBefore);
    }

    void mainWindowLooksAsUnderFusion()
    {
        QStringList errors;
        const auto program = course::startProgram(errors);
        QWidget& window = program->mainWindow();
        const QImage asDrawn = window.grab().toImage();
        const auto* overflow = window.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow);
        const QImage overflowIcon = overflow->icon().pixmap(overflow->iconSize()).toImage();

        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QCOMPARE(window.grab().toImage(), asDrawn);
        const QIcon fusionIcon = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!overflowIcon.isNull());
        QCOMPARE(overflowIcon, fusionIcon.pixmap(overflow->iconSize()).toImage());
    }
};

QTEST_MAIN(FirstPaintTest)
#include "first_paint_test.moc"
