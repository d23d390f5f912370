#include "output/report_page.h"

#include "output/characteristic_plot.h"
#include "output/study_plot.h"
#include "fonts/liberation.h"
#include "report/report_layout.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QTextLayout>
#include <qcustomplot.h>

#include <algorithm>

namespace output {
namespace {

// Set as the layout measured it: the fonts' own advances, no kerning, at one
// pixel to the font unit, to be scaled down to the text's size (the font
// engines round a size to whole pixels, and a 14 pt line set at 19 pixels
// would run past the margin that the layout measured at 18⅔).
QFont reportFont(const report::PlacedText& text)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(fonts::serifRegular.unitsPerEm);
    font.setBold(text.face == report::Face::Bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool anyFontDraws(const QString& character, const QFont& font, QPaintDevice* device)
{
    QTextLayout layout(character, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::any_of(runs.begin(), runs.end(), [](const QGlyphRun& run) {
        const QList<quint32> glyphs = run.glyphIndexes();
        return std::any_of(glyphs.begin(), glyphs.end(), [](quint32 glyph) { return glyph != 0; });
    });
}

// A name's character that no installed font has would be drawn as a box: it
// is "?", as in the page's PDF. Marks and format characters are left to the
// text layout, which draws them with their letter or not at all.
QString drawable(const QString& text, const QFont& font, QPaintDevice* device)
{
    const QFontMetrics metrics(font, device);
    QString shown;
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        const bool markOrFormat = QChar::isMark(code) || QChar::category(code) == QChar::Other_Format;
        shown += metrics.inFontUcs4(code) || markOrFormat || anyFontDraws(character, font, device) ? character
                                                                                                  : QStringLiteral("?");
    }
    return shown;
}

// A plot drawn into the box, at the chart's own size scaled to the box's width.
void drawPlot(QCPPainter& painter, const report::PlacedBox& box, QCustomPlot& plot, const QSize& size)
{
    const double scale = box.width / size.width();
    painter.save();
    painter.translate(box.x, box.y);
    painter.scale(scale, scale);
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    plot.toPainter(&painter, size.width(), size.height());
    painter.restore();
}

void drawPage(QCPPainter& painter, const report::LaidOutPage& page, const workflow::CalculatedMotor& motor,
              const report::StudyInReport* study)
{
    painter.setPen(QPen(Qt::black, 0.75));
    painter.setBrush(Qt::NoBrush);
    for (const report::PlacedBox& cell : page.cells)
        painter.drawRect(QRectF(cell.x, cell.y, cell.width, cell.height));
    for (const report::PlacedText& text : page.texts) {
        const QFont font = reportFont(text);
        painter.setFont(font);
        painter.save();
        painter.translate(text.x, text.baseline);
        const double scale = text.size / fonts::serifRegular.unitsPerEm;
        painter.scale(scale, scale);
        painter.drawText(QPointF(0, 0), drawable(QString::fromStdString(text.text), font, painter.device()));
        painter.restore();
    }
    if (page.chart) {
        // The whole characteristic, whatever the chart window shows, with what
        // a report's figure shows.
        CharacteristicPlot plot;
        plot.showWholeMotor(motor, {true, true});
        drawPlot(painter, *page.chart, plot, plot.size());
    }
    if (page.studyChart && study) {
        StudyPlot plot;
        plot.showFigure(study::studyFigure(study->study, motor, study->axes), motor.numberFormat);
        drawPlot(painter, *page.studyChart, plot, plot.size());
    }
}

} // namespace

QPageLayout reportPageLayout()
{
    namespace page = report::reportPage;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(page::leftMm, page::topMm, page::rightMm, page::bottomMm), QPageLayout::Millimeter);
}

report::ReportDocument reportDocument(const workflow::CalculatedMotor& motor, const std::string& subtitle,
                                      const report::ReportTitle& title, const report::StudyInReport* study)
{
    return study ? report::reportDocument(motor, subtitle, title, *study) : report::reportDocument(motor, subtitle, title);
}

bool paintReport(QCPPainter& painter, QPagedPaintDevice& device, const workflow::CalculatedMotor& motor,
                 const report::ReportDocument& document, const report::StudyInReport* study)
{
    const auto pages = report::reportLayout(document);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        drawPage(painter, pages[i], motor, study);
    }
    return true;
}

} // namespace output
