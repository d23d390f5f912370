#include "ui/windows/about_window.h"

#include "ui/accessibility/accessibility.h"
#include "ui/windows/controls.h"
#include "workflow/window_texts.h"

#include <QLabel>
#include <QPixmap>

namespace {

QLabel* makeCentredLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

AboutWindow::AboutWindow()
{
    setObjectName(QStringLiteral("Form4"));
    ui::makeFixedWindow(this, QString::fromUtf8(workflow::aboutWindowTitle), {390, 163});
    // A dialog border: the close box only, and no icon in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::sansSerif(11));

    frame = ui::makePanel(this, QStringLiteral("Panel1"), {0, 0, 390, 163}, ui::Bevel::Lowered);
    frame->setAccessibleName(QString::fromUtf8(workflow::aboutPanelName));
    picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(8, 8, 147, 142);
    picture->setAccessibleName(QString::fromUtf8(workflow::emblemName));

    // Drawn after the picture, so they stand over it where they overlap.
    purposeLabel = makeCentredLabel(frame, QStringLiteral("Label1"),
                              QString::fromUtf8(workflow::aboutLines[0]),
                              {144, 8, 241, 33});
    licenceLabel = makeCentredLabel(frame, QStringLiteral("Label2"), QString::fromUtf8(workflow::aboutLines[1]),
                              {160, 40, 225, 33});
    courseLabel = makeCentredLabel(frame, QStringLiteral("Label3"), QString::fromUtf8(workflow::aboutLines[2]),
                              {168, 72, 214, 33});
    toolsLabel = makeCentredLabel(frame, QStringLiteral("Label4"), QString::fromUtf8(workflow::aboutLines[3]),
                              {152, 104, 230, 17});
    dateLabel = makeCentredLabel(frame, QStringLiteral("Label5"), QString::fromUtf8(workflow::aboutLines[4]),
                              {144, 120, 230, 17});
    authorsLabel = makeCentredLabel(frame, QStringLiteral("Label6"), QString::fromUtf8(workflow::aboutLines[5]),
                              {152, 136, 230, 17});
    ui::hideOnEscape(this);
}

// The emblem is decoded when the window is first shown: reading a PNG makes
// Qt look for image plugins, which would slow every start.
void AboutWindow::showEvent(QShowEvent* event)
{
    if (picture->pixmap().isNull())
        picture->setPixmap(QPixmap(QStringLiteral(":/images/emblem.png")));
    QWidget::showEvent(event);
}
