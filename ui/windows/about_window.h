#pragma once

#include <QWidget>

class QFrame;
class QLabel;

// What the program is and who made it.
class AboutWindow : public QWidget {
public:
    AboutWindow();

    QFrame* frame;
    QLabel* picture;
    QLabel* purposeLabel;
    QLabel* licenceLabel;
    QLabel* courseLabel;
    QLabel* toolsLabel;
    QLabel* dateLabel;
    QLabel* authorsLabel;

protected:
    void showEvent(QShowEvent* event) override;
};
