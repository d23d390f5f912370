/*
 * Runs a followed window's callback when it becomes active, through an event filter on each
 * window. It keeps the last window activated, so activating the same window again does nothing.
 */
#include "ui/window_activations.h"

#include <QEvent>
#include <QWidget>

namespace ui {

void WindowActivations::follow(QWidget& window, std::function<void()> onActivation)
{
    m_windows.push_back({&window, std::move(onActivation)});
    window.installEventFilter(this);
}

bool WindowActivations::eventFilter(QObject* watched, QEvent* event)
{
    // Coming back from another program activates the window that was already m_active, so it is
    // skipped.
    if (event->type() == QEvent::WindowActivate && watched != m_active) {
        m_active = watched;
        for (const Followed& followed : m_windows)
            if (followed.window == watched && followed.onActivation)
                followed.onActivation();
    }
    // Events are always passed on, never consumed.
    return QObject::eventFilter(watched, event);
}

} // namespace ui
