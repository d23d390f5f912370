#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QFrame;
class QPlainTextEdit;
class QPushButton;

// "Хід розрахунку": the calculated motor's worked solution, a line per step,
// as the last complete calculation or Reset left it. The text can be read
// line by line with the keyboard (a screen reader follows the caret),
// selected and copied, but not edited.
class SolutionWindow : public QWidget {
    Q_OBJECT

public:
    SolutionWindow();

    void showState(const std::vector<std::string>& lines);

    QPlainTextEdit* text;
    QPushButton* closeButton;

private:
    QFrame* commandsPanel;

    void fitLines();
};
