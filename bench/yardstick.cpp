// The yardstick: the barest Qt Widgets program with a chart, one empty
// window and one hidden QCustomPlot, ending after the window's first paint.
// Against it the start-up benchmark weighs everything the program adds.

#include "quit_after_first_paint.h"

#include <QApplication>
#include <QWidget>
#include <qcustomplot.h>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(601, 477);
    QCustomPlot chart;
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
