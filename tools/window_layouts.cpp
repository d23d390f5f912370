// Writes how the desktop lays out each window's controls, as JSON on standard
// output: for every named control its box in its parent (as a form gives it),
// its font, and the window's keyboard order. The page's test compares what the
// browser laid out with it. Usage: window_layouts (offscreen works).

#include "ui/application.h"
#include "ui/windows/about_window.h"
#include "ui/windows/chart_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_title_window.h"
#include "ui/windows/solution_window.h"
#include "ui/windows/study_window.h"
#include "ui/windows/summary_sheet.h"
#include "ui/windows/table_window.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QTextStream>

namespace {

// The client area: a main window's central widget, otherwise the window itself.
QWidget* clientArea(QWidget* window)
{
    if (auto* main = qobject_cast<QMainWindow*>(window))
        return main->centralWidget();
    return window;
}

QJsonObject described(const QRect& box, const QFont& font)
{
    return {{QStringLiteral("box"), QJsonArray{box.x(), box.y(), box.width(), box.height()}},
            {QStringLiteral("font"), QJsonObject{{QStringLiteral("family"), font.family()},
                                                 {QStringLiteral("pixelSize"), font.pixelSize()},
                                                 {QStringLiteral("bold"), font.bold()}}}};
}

QJsonObject layout(QWidget* window)
{
    QWidget* client = clientArea(window);
    QJsonObject controls;
    for (QWidget* control : client->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && !controls.contains(control->objectName()))
            controls.insert(control->objectName(), described(control->geometry(), control->font()));
    }
    controls.insert(QStringLiteral("client"), described({0, 0, client->width(), client->height()}, client->font()));
    // The keyboard's stops in the order Tab reaches them, whether or not available now.
    QJsonArray tabOrder;
    for (QWidget* next = client->nextInFocusChain(); next != client; next = next->nextInFocusChain())
        if (client->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && !next->objectName().isEmpty())
            tabOrder.append(next->objectName());
    return {{QStringLiteral("controls"), controls}, {QStringLiteral("tabOrder"), tabOrder}};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ui::MotorApplication program;
    ReportTitleWindow reportTitle(&program.mainWindow());
    QJsonObject windows;
    for (QWidget* window : std::initializer_list<QWidget*>{
             &program.mainWindow(), &program.tableWindow(), &program.chartWindow(), &program.aboutWindow(),
             &program.helpWindow(), &program.summarySheet(), &program.solutionWindow(), &program.studyWindow(),
             &reportTitle}) {
        window->ensurePolished();
        windows.insert(window->objectName(), layout(window));
    }
    QTextStream(stdout) << QJsonDocument(windows).toJson(QJsonDocument::Compact);
    return 0;
}
