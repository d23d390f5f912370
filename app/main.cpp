#include "cli/command_line.h"
#include "ui/application.h"

#include <QApplication>

// With a command the program runs without windows (cli/); without one it
// opens them (ui/).
int main(int argc, char* argv[])
{
    if (cli::wantsCommandLine(argc, argv))
        return cli::run(argc, argv);
    QApplication application(argc, argv);
    // Lets the desktop match the windows to the installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
    ui::MotorApplication program;
    return program.run();
}
