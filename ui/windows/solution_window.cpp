#include "ui/windows/solution_window.h"

#include "ui/accessibility/accessibility.h"
#include "ui/window_icons.h"
#include "ui/windows/controls.h"
#include "workflow/window_texts.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room for about fifteen steps of some ninety characters: the usual
// solution fits without wrapping before its lines are known.
constexpr QSize startingSize{780, 430};
constexpr int commandsHeight = 49;

} // namespace

SolutionWindow::SolutionWindow()
{
    setObjectName(QStringLiteral("SolutionWindow"));
    setWindowTitle(QString::fromUtf8(workflow::solutionWindowTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ui::programIcon());
    resize(startingSize);

    text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("SolutionText"));
    text->setReadOnly(true);
    // A caret the arrows move, line by line, for a screen reader to follow;
    // the mouse selects as in any document.
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setTabChangesFocus(true);
    // A step wraps only where the window is too narrow for it.
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setFont(ui::sansSerif(16));
    text->document()->setDocumentMargin(8);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, ui::navy);
    text->setPalette(palette);
    text->setAccessibleName(QString::fromUtf8(workflow::solutionWindowTitle));

    QFrame* commandsPanel = ui::makePanel(this, QStringLiteral("Panel2"), {}, ui::Bevel::Lowered);
    commandsPanel->setFixedHeight(commandsHeight);
    commandsPanel->setAccessibleName(QString::fromUtf8(workflow::commandsPanelName));
    closeButton = ui::makeButton(commandsPanel, QStringLiteral("Button1"), QString::fromUtf8(workflow::closeCommand),
                                 {});
    closeButton->setFixedSize(89, 35);
    auto* commands = new QHBoxLayout(commandsPanel);
    commands->setContentsMargins(8, 7, 8, 7);
    commands->addStretch();
    commands->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(text);
    layout->addWidget(commandsPanel);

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
                     + commandsHeight + 2 + metrics.lineSpacing());
    if (const QScreen* screen = this->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    const QSize grown = size().expandedTo(wanted);
    if (grown != size())
        resize(grown);
}
