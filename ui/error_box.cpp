#include "ui/error_box.h"

#include "workflow/window_texts.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace ui {

QString applicationTitle(const QString& executablePath)
{
    const QString fileName = executablePath.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    const QString name = fileName.section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString shortenedForTheScreen(const QString& text)
{
    constexpr qsizetype shownLength = 300; // characters; beyond, the middle gives way to "…"
    constexpr qsizetype longestRun = 60;   // characters without a place to wrap
    QString shown = text.size() <= shownLength
        ? text
        : text.left(shownLength / 2) + QChar(0x2026) + text.right(shownLength / 2);
    qsizetype run = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        run = shown[i].isSpace() ? 0 : run + 1;
        if (run == longestRun) {
            shown.insert(i + 1, QChar(0x200B)); // a zero-width space: a place to wrap
            run = 0;
            ++i;
        }
    }
    return shown;
}

std::unique_ptr<QMessageBox> makeErrorBox(const QString& title, const QString& text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, shortenedForTheScreen(text), QMessageBox::Ok);
    // The button keeps its own text whatever language Qt's dialogs speak.
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(QString::fromUtf8(workflow::errorIconName));
    if (box->text() != text) {
        // The whole message, to read and to copy.
        box->setDetailedText(text);
        box->setAccessibleDescription(text);
    }
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

} // namespace ui
