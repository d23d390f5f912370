/*
 * Builds the fixed-geometry widgets the windows are made of: bevelled frames, coloured labels,
 * raised text panels and buttons. Each is created as a child of the given parent, named, placed at
 * an absolute position and returned for the caller to keep. Fonts come from sansSerif, and
 * background colours go through setBackground. shadeColour turns a workflow cell shade into a
 * colour, and makeFixedWindow gives a top-level window its caption and a size the user cannot
 * change.
 */
#include "ui/controls.h"

#include <QLabel>
#include <QPushButton>

namespace ui {

QFont sansSerif(int pixelHeight, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // The size is given in pixels rather than points.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFrame* makePanel(QWidget* parent, const QString& name, const QRect& geometry, Bevel bevel)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setFrameShape(QFrame::Panel);
    // Any bevel other than Raised is drawn sunken, and only DoubleLowered gets the two-pixel line.
    panel->setFrameShadow(bevel == Bevel::Raised ? QFrame::Raised : QFrame::Sunken);
    panel->setLineWidth(bevel == Bevel::DoubleLowered ? 2 : 1);
    return panel;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint position,
                  const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(position);
    // This runs after the font and text are set, so the label is sized to its text in that font.
    label->adjustSize();
    return label;
}

QLabel* makeTextPanel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                      const QFont& font, const QColor& textColour, const QColor& background)
{
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(font);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, textColour);
    panel->setPalette(palette);
    setBackground(panel, background);
    return panel;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(sansSerif(13));
    return button;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    // Returns early when the widget already fills its background with this colour, so repeated
    // calls leave its palette as it is.
    if (widget->autoFillBackground() && widget->palette().color(QPalette::Window) == colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor shadeColour(workflow::CellShade shade, const QColor& initial)
{
    // Cleared gives silver and Filled gives white. Initial, and any value the switch does not
    // name, falls through to the caller's initial colour.
    switch (shade) {
    case workflow::CellShade::Cleared:
        return silver;
    case workflow::CellShade::Filled:
        return Qt::white;
    case workflow::CellShade::Initial:
        break;
    }
    return initial;
}

void makeFixedWindow(QWidget* window, const QString& caption, QSize clientSize)
{
    window->setWindowTitle(caption);
    // Only these hints are set, so the title bar keeps its system menu and close button but has no
    // minimise or maximise button. setFixedSize then stops the window from being resized.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    window->setFixedSize(clientSize);
}

} // namespace ui
