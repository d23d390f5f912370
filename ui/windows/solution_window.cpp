#include "ui/windows/solution_window.h"

#include "ui/accessibility/accessibility.h"
#include "ui/window_icons.h"
#include "ui/windows/controls.h"
#include "ui/windows/forms.h"
#include "ui_solution_window.h"
#include "workflow/window_texts.h"

#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>

#include <algorithm>

SolutionWindow::SolutionWindow()
{
    // The form's size has room for about fifteen steps of some ninety
    // characters: the usual solution fits without wrapping before its lines are known.
    Ui::SolutionWindowForm form;
    form.setupUi(this);
    ui::applyPixelSizes(this);
    setWindowTitle(QString::fromUtf8(workflow::solutionWindowTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ui::programIcon());

    // A caret the arrows move, line by line, for a screen reader to follow;
    // the mouse selects as in any document. A step wraps only where the
    // window is too narrow for it.
    text = form.SolutionText;
    text->document()->setDocumentMargin(8);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, ui::navy);
    text->setPalette(palette);
    text->setAccessibleName(QString::fromUtf8(workflow::solutionWindowTitle));

    commandsPanel = form.Panel2;
    commandsPanel->setAccessibleName(QString::fromUtf8(workflow::commandsPanelName));
    closeButton = form.Button1;
    closeButton->setText(QString::fromUtf8(workflow::closeCommand));
    ui::makeClickable(closeButton);

    setFocusProxy(text);
    ui::hideOnEscape(this);
    connect(closeButton, &QPushButton::clicked, this, &SolutionWindow::hide);
}

void SolutionWindow::showState(const std::vector<std::string>& lines)
{
    QStringList shown;
    for (const std::string& line : lines)
        shown << QString::fromStdString(line);
    const QString joined = shown.join(QLatin1Char('\n'));
    if (joined == text->toPlainText())
        return;
    text->setPlainText(joined); // the caret back on the first line
    fitLines();
}

// Widened and heightened, never narrowed, to show every line unwrapped,
// within the screen: the user's own size stays where the lines fit it.
void SolutionWindow::fitLines()
{
    const QFontMetrics metrics(text->font());
    int widest = 0;
    for (QTextBlock line = text->document()->begin(); line.isValid(); line = line.next())
        widest = std::max(widest, metrics.horizontalAdvance(line.text()));
    const int margins = 2 * (int(text->document()->documentMargin()) + text->frameWidth())
        + text->verticalScrollBar()->sizeHint().width() + metrics.averageCharWidth();
    const int lines = text->document()->blockCount();
    QSize wanted(widest + margins,
                 lines * metrics.lineSpacing() + 2 * int(text->document()->documentMargin()) + 2 * text->frameWidth()
                     + commandsPanel->minimumHeight() + layout()->spacing() + metrics.lineSpacing());
    if (const QScreen* screen = this->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    const QSize grown = size().expandedTo(wanted);
    if (grown != size())
        resize(grown);
}
