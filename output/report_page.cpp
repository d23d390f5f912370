#include "output/report_page.h"

#include "output/characteristic_plot.h"
#include "output/look.h"
#include "workflow/window_texts.h"
#include "workflow/worked_solution.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QTextLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <array>
#include <string>

namespace output {
namespace {

constexpr int rowHeight = 18;
constexpr int sectionGap = 14;
constexpr int tableRowHeight = 19;
constexpr int headerColumnWidth = 78;
// A subtitle's lines at most: more would leave the chart too little room.
constexpr int mostSubtitleLines = 8;
const QString ellipsis = QStringLiteral("…");

QString text(const std::string& value) { return QString::fromStdString(value); }

QFont reportFont(int pixelHeight, bool bold = false) { return sansSerif(pixelHeight, bold); }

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
// layout, which draws them with their letter or not at all.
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

// Lays the page out from top to bottom.
class PageWriter {
public:
    PageWriter(QCPPainter& painter, const QRect& area) : m_painter(painter), m_area(area), m_y(area.top()) {}

    void title(const QString& line)
    {
        m_painter.setFont(reportFont(20, true));
        m_painter.drawText(QRect(m_area.left(), m_y, m_area.width(), 28), Qt::AlignHCenter | Qt::AlignVCenter, line);
        m_y += 28 + sectionGap;
    }

    // A heading wider than the page (a student's long name) goes on to the
    // next line, broken between words, or within a word wider than a line;
    // one longer than `mostLines` lines ends in "…" on the last.
    void heading(const QString& text, int mostLines = 1)
    {
        const QFont font = reportFont(14, true);
        m_painter.setFont(font);
        const QString line = drawable(text, font, m_painter.device());
        QTextLayout layout(line, font, m_painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (int lines = 1;; ++lines) {
            QTextLine part = layout.createLine();
            if (!part.isValid())
                break;
            part.setLineWidth(m_area.width());
            QString shown = line.mid(part.textStart(), part.textLength()).trimmed();
            const bool cut = lines == mostLines && part.textStart() + part.textLength() < line.size();
            if (cut) {
                const QFontMetrics metrics(font, m_painter.device());
                while (!shown.isEmpty() && metrics.horizontalAdvance(shown + ellipsis) > m_area.width())
                    shown.chop(shown.back().isLowSurrogate() && shown.size() > 1 ? 2 : 1);
                shown += ellipsis;
            }
            m_painter.drawText(QRect(m_area.left(), m_y, m_area.width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                               shown);
            m_y += rowHeight;
            if (cut)
                break;
        }
        layout.endLayout();
        m_y += 4;
    }

    // "Label = value unit": the label simplified from the main window's,
    // the value exactly as shown.
    void valueRow(const workflow::MotorRow& row, const std::string& value)
    {
        m_painter.setFont(reportFont(13));
        const int labelWidth = 330;
        const QRect line(m_area.left() + 16, m_y, m_area.width() - 16, rowHeight);
        m_painter.drawText(line.adjusted(0, 0, -(line.width() - labelWidth), 0), Qt::AlignLeft | Qt::AlignVCenter,
                           QString::fromUtf8(row.label).simplified());
        QString shown = text(value);
        if (row.unit)
            shown += QLatin1Char(' ') + QString::fromUtf8(row.unit);
        m_painter.setFont(reportFont(13, true));
        m_painter.drawText(line.adjusted(labelWidth + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
        m_y += rowHeight;
    }

    void gap() { m_y += sectionGap; }

    // A line of running text: as wide as the page, continued on the next
    // line where it is wider.
    void paragraph(const QString& line)
    {
        m_painter.setFont(reportFont(13));
        const QRect room(m_area.left() + 16, m_y, m_area.width() - 16, m_area.bottom() - m_y);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QRect used = m_painter.boundingRect(room, flags, line);
        m_painter.drawText(room, flags, line);
        m_y += std::max(used.height(), rowHeight) + 4;
    }

    // One block of ten slips: the slip headers, then W, n and M, in a grid.
    void tableBlock(const workflow::CharacteristicCells<std::string>& cells, std::size_t firstRow)
    {
        constexpr int columns = 10;
        const double columnWidth = double(m_area.width() - headerColumnWidth) / columns;
        m_painter.setPen(QPen(Qt::black, 0.75));
        for (int r = 0; r < 4; ++r) {
            const int top = m_y + r * tableRowHeight;
            m_painter.setFont(reportFont(12, true));
            m_painter.drawRect(QRectF(m_area.left(), top, headerColumnWidth, tableRowHeight));
            m_painter.drawText(QRectF(m_area.left() + 4, top, headerColumnWidth - 4, tableRowHeight),
                               Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(workflow::reportTableRowNames[r]));
            m_painter.setFont(reportFont(12, r == 0));
            for (int j = 0; j < columns; ++j) {
                const std::size_t row = firstRow + static_cast<std::size_t>(j);
                const QString value = r == 0 ? text(workflow::slipHeader(row))
                                             : text(cells.at(row, static_cast<workflow::Quantity>(r - 1)));
                const QRectF cell(m_area.left() + headerColumnWidth + j * columnWidth, top, columnWidth,
                                  tableRowHeight);
                m_painter.drawRect(cell);
                m_painter.drawText(cell, Qt::AlignCenter, value);
            }
        }
        m_y += 4 * tableRowHeight + 8;
    }

    // The chart scaled to the page's width, as vectors; smaller, in the
    // middle, where a long subtitle leaves less room below.
    void chart(QCustomPlot& plot)
    {
        const QSize size = plot.size();
        const double scale = std::min(double(m_area.width()) / size.width(),
                                      double(m_area.top() + m_area.height() - m_y) / size.height());
        m_painter.save();
        m_painter.translate(m_area.left() + (m_area.width() - size.width() * scale) / 2, m_y);
        m_painter.scale(scale, scale);
        m_painter.setMode(QCPPainter::pmVectorized);
        m_painter.setMode(QCPPainter::pmNoCaching);
        plot.toPainter(&m_painter, size.width(), size.height());
        m_painter.restore();
        m_painter.setPen(QPen(Qt::black, 0.75));
        m_y += int(size.height() * scale) + sectionGap;
    }

private:
    QCPPainter& m_painter;
    QRect m_area;
    int m_y;
};

} // namespace

QPageLayout reportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

void paintReportPage(QCPPainter& painter, const QPageLayout& layout, const workflow::CalculatedMotor& motor,
                     const std::optional<ChartExtras>& extras, const QString& subtitle)
{
    PageWriter page(painter, QRect(QPoint(0, 0), layout.paintRectPixels(reportResolution).size()));
    page.title(reportTitle);
    if (!subtitle.isEmpty())
        page.heading(subtitle, mostSubtitleLines);

    page.heading(QString::fromUtf8(workflow::reportRatingsHeading));
    for (std::size_t i = 0; i < motor.ratings.size(); ++i)
        page.valueRow(workflow::ratingRows[i], motor.ratings[i]);
    page.gap();

    page.heading(QString::fromUtf8(workflow::parametersCaption).trimmed());
    for (std::size_t i = 0; i < motor.parameters.size(); ++i)
        page.valueRow(workflow::parameterRows[i], motor.parameters[i]);
    page.gap();

    page.heading(QString::fromUtf8(workflow::reportTableHeading));
    page.tableBlock(motor.cells, 1);
    page.tableBlock(motor.cells, workflow::tableRows / 2 + 1);
    if (!extras)
        return;
    page.gap();

    // The whole characteristic, whatever the chart window is zoomed to.
    CharacteristicPlot chart;
    chart.showWholeMotor(motor, *extras);
    page.chart(chart);
}

void paintSolutionPage(QCPPainter& painter, const QPageLayout& layout, const workflow::CalculatedMotor& motor)
{
    PageWriter page(painter, QRect(QPoint(0, 0), layout.paintRectPixels(reportResolution).size()));
    page.heading(QString::fromUtf8(workflow::solutionWindowTitle));
    for (const std::string& line : workflow::workedSolution(motor))
        page.paragraph(text(line));
}

bool paintReport(QCPPainter& painter, QPagedPaintDevice& device, const workflow::CalculatedMotor& motor,
                 const std::optional<ChartExtras>& extras, const QString& subtitle)
{
    paintReportPage(painter, device.pageLayout(), motor, extras, subtitle);
    if (!extras)
        return true;
    if (!device.newPage())
        return false;
    paintSolutionPage(painter, device.pageLayout(), motor);
    return true;
}

} // namespace output
