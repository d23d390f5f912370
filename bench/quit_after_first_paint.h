#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <ctime>

// Ends the program once the window it watches has been painted for the first
// time, printing the wall clock of that moment in nanoseconds: the start-up
// benchmark takes the time from launch to it. What the program does after
// that moment (and its teardown) is not start-up time; its memory still
// counts.
class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Runs once the whole window, children included, has been painted.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};
