// The program as it starts for a user, ending once its main window has been
// painted for the first time: what the start-up benchmark times.

#include "quit_after_first_paint.h"
#include "ui/application.h"
#include "ui/windows/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ui::MotorApplication program;
    QuitAfterFirstPaint quit;
    program.mainWindow().installEventFilter(&quit);
    return program.run();
}
