#pragma once

// What a command did, told to a screen reader where nothing moves the
// keyboard focus ("Таблицю скопійовано"): a notification that nothing on
// screen shows, shown anew with each message, which screen readers speak
// as it appears.

#include <QWidget>

namespace ui {

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    void announce(const QString& message);
};

} // namespace ui
