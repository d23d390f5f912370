// The program as it starts for a user, ending once its main window has been
// painted for the first time: what the start-up benchmark times.

#include "ui/application.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>

namespace {

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ui::MotorApplication program;
    QuitAfterFirstPaint quit;
    program.form1().installEventFilter(&quit);
    return program.run();
}
