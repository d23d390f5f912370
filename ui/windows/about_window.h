#pragma once

#include <QWidget>

class QFrame;
class QLabel;

// What the program is and who made it.
class TForm4 : public QWidget {
public:
    TForm4();

    QFrame* Panel1;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;

protected:
    void showEvent(QShowEvent* event) override;
};
