#include "ui/windows/about_window.h"

#include "ui/accessibility/accessibility.h"
#include "ui/windows/controls.h"
#include "ui/windows/forms.h"
#include "ui_about_window.h"
#include "workflow/window_texts.h"

#include <QLabel>
#include <QPixmap>

AboutWindow::AboutWindow()
{
    Ui::AboutWindowForm form;
    form.setupUi(this);
    ui::applyPixelSizes(this);
    ui::makeFixedWindow(this, QString::fromUtf8(workflow::aboutWindowTitle), size());
    // A dialog border: the close box only, and no icon in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    form.Panel1->setAccessibleName(QString::fromUtf8(workflow::aboutPanelName));
    picture = form.Image1;
    picture->setAccessibleName(QString::fromUtf8(workflow::emblemName));
    // The form puts the lines after the picture, so they stand over it where they overlap.
    for (std::size_t i = 0; i < workflow::aboutLines.size(); ++i)
        findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 1))->setText(QString::fromUtf8(workflow::aboutLines[i]));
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
