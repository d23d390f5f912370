#include "ui/program_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <optional>

namespace ui {
namespace {

// A picture of Qt's own, read as the PNG it is.
QPixmap readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// A standard icon asked of the style only when it is first drawn or measured.
// The menu bar asks for its overflow button's icon as it is built, and that
// button shows only when the menus do not fit.
class IconOnDemand : public QIconEngine {
public:
    IconOnDemand(QStyle* style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Sizes come here in device pixels, the screen's scale already applied.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new IconOnDemand(*this); }

private:
    const QIcon& icon()
    {
        if (!m_icon) {
            // The application's style, should the one that made this icon have been replaced.
            QStyleOption option;
            option.direction = QGuiApplication::layoutDirection();
            m_icon = m_style ? m_style->standardIcon(m_which) : QApplication::style()->standardIcon(m_which, &option);
        }
        return *m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return 500; // milliseconds after the pointer stops over a control
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == PE_FrameGroupBox)
        drawGroupBoxFrame(*option, *painter, widget);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Fusion's frame: its picture stretched between 6-pixel borders, below the
// title (or 3 pixels down when there is neither title nor check box).
void ProgramStyle::drawGroupBoxFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) const
{
    if (m_groupBoxFrame.isNull())
        m_groupBoxFrame = readPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    constexpr int belowTitle = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
        ? belowTitle
        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option.fontMetrics.height()) + belowTitle;
    const QRect frame = option.rect.adjusted(0, top, 0, 0);
    // Qt's raster engine hands a blend of 96 rows or more to a pool of threads
    // and waits for them; for this faint frame, starting them costs the first
    // paint more than the blend. Band by band, the same pixels come out on
    // this thread.
    constexpr int band = 64; // rows
    for (int y = frame.top(); y <= frame.bottom(); y += band) {
        painter.save();
        painter.setClipRect(QRect(frame.left(), y, frame.width(), band), Qt::IntersectClip);
        qDrawBorderPixmap(&painter, frame, QMargins(6, 6, 6, 6), m_groupBoxFrame);
        painter.restore();
    }
}

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new IconOnDemand(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace ui
