#pragma once

#include <QWidget>

class QPlainTextEdit;

// The instructions for use: a fixed text that can be read, selected from the
// keyboard and copied, but not edited.
class HelpWindow : public QWidget {
public:
    HelpWindow();

    QPlainTextEdit* text;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
