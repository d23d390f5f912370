#pragma once

// Which of the program's windows the user turned to. Only a change of active
// window within the program counts: coming back from another program, or an
// error box closing over the window that opened it, is no activation.

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace ui {

class WindowActivations : public QObject {
public:
    // Follows `window`; `onActivation` (if any) runs each time it becomes
    // the active one of the windows followed.
    void follow(QWidget& window, std::function<void()> onActivation = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Followed {
        QObject* window;
        std::function<void()> onActivation;
    };
    std::vector<Followed> m_windows;
    QObject* m_active = nullptr; // the last followed window to become active
};

} // namespace ui
