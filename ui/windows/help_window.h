#pragma once

#include <QWidget>

class QPlainTextEdit;

// The instructions for use: a fixed text that can be read, selected from the
// keyboard and copied, but not edited.
class TForm5 : public QWidget {
public:
    TForm5();

    QPlainTextEdit* Memo1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
