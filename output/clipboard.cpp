/*
 * Puts the results on the system clipboard: a table as both tab-separated text and HTML in a
 * single mime-data object, or a picture. Each function reads the clipboard back afterwards and
 * throws ClipboardError when the expected format is missing.
 */
#include "output/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace output {

void copyTableToClipboard(const workflow::TableTexts& table)
{
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(workflow::tableTabSeparated(table)));
    data->setHtml(QString::fromStdString(workflow::tableHtml(table)));
    // The clipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(data);
    const QMimeData* placed = QGuiApplication::clipboard()->mimeData();
    if (!placed || !placed->hasText())
        throw ClipboardError();
}

void copyPictureToClipboard(const QImage& picture)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setImage(picture);
    const QMimeData* placed = clipboard->mimeData();
    if (!placed || !placed->hasImage())
        throw ClipboardError();
}

} // namespace output
