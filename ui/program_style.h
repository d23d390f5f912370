#pragma once

// The program's look: Fusion, with tool tips after half a second, and a
// first paint of the main window that costs no more than its pixels.
//
// Fusion reads its pictures (the group boxes' frame, the menu bar's overflow
// arrow) from PNG files with format detection on, and that makes Qt load
// every image-format plugin it has (GIF, ICO, JPEG and the JPEG library).
// Here the frame is read as the PNG it is, and the arrow only if its button
// ever shows; the frame is also drawn in bands (see drawGroupBoxFrame). What
// is drawn stays Fusion's, pixel for pixel.

#include <QPixmap>
#include <QProxyStyle>

namespace ui {

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;

private:
    void drawGroupBoxFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) const;

    mutable QPixmap m_groupBoxFrame; // read when a group box is first drawn
};

} // namespace ui
