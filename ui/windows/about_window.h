#pragma once

#include <QWidget>

class QLabel;

// What the program is and who made it.
class AboutWindow : public QWidget {
public:
    AboutWindow();

    QLabel* picture;

protected:
    void showEvent(QShowEvent* event) override;
};
