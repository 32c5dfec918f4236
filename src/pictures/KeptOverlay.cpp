/*
 * Overlays kept runs on a chart of the current run and names them in a legend. ComparisonOf gives
 * each run a slot, and KeptCurveStyle turns that slot into a pen style for both the curves and the
 * legend, which keeps the two in agreement. FrameValues feeds the kept values into the chart's
 * scaling, and KeptRunPath builds the line through a placing callback that may refuse points.
 */
#include "pictures/KeptOverlay.h"

#include "pictures/Drawing.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace virelon::pictures {

namespace {
// The Okabe-Ito colours without black (the current run) and yellow (too light on white).
const QColor KeptColours[] = {{0, 114, 178}, {213, 94, 0}, {0, 158, 115}, {204, 121, 167}, {86, 180, 233}, {230, 159, 0}};
constexpr Qt::PenStyle KeptLines[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
constexpr int KeptLineWidth = 2;
constexpr int LegendMargin = 6;
constexpr int LegendSample = 24;
constexpr int LegendLabelWidth = 190;
} // namespace

Comparison ComparisonOf(const KeptRuns& runs, const std::vector<std::string>& labels)
{
    Comparison c;
    // Stops at the shorter of the two lists. Each curve points into the runs rather than copying
    // them, so they must stay alive and in place while the comparison is used.
    for (std::size_t i = 0; i < runs.Size() && i < labels.size(); ++i)
        c.Curves.push_back({&runs.Runs()[i], labels[i], static_cast<int>(i)});
    return c;
}

KeptStyle KeptCurveStyle(int slot)
{
    // Colours repeat after six slots and line styles after four, so a pair recurs only after
    // twelve: slot 6 has the first colour again, but dotted instead of solid. Negative slots count
    // as 0.
    const auto s = static_cast<std::size_t>(std::max(slot, 0));
    return {KeptColours[s % std::size(KeptColours)], KeptLines[s % std::size(KeptLines)]};
}

std::vector<double> FrameValues(const std::vector<double>& current, const Comparison& kept)
{
    std::vector<double> values = current;
    for (const KeptCurveView& curve : kept.Curves)
        for (double v : curve.Run->Values)
            if (std::isfinite(v))
                values.push_back(v);
    return values;
}

QPainterPath KeptRunPath(const KeptRun& run, int first, int end,
                         const std::function<std::optional<QPointF>(int, double)>& place)
{
    QPainterPath path;
    bool drawing = false;
    // Visits only the overlap of the run and the range, with the end exclusive: a run of points 3
    // to 9 asked for 1 up to 8 gives 3 to 7.
    for (int k = std::max(run.FirstPoint, first); k < std::min(run.EndPoint(), end); ++k) {
        const std::optional<QPointF> point = place(k, run.At(k));
        if (!point) {
            drawing = false;
            continue;
        }
        if (drawing)
            path.lineTo(*point);
        else
            path.moveTo(*point);
        drawing = true;
    }
    return path;
}

void DrawKeptCurves(QPainter& painter, const ChartFrame& frame, const Comparison& kept,
                    const std::function<double(int)>& xOf, bool halo)
{
    for (const KeptCurveView& curve : kept.Curves) {
        auto place = [&](int k, double v) -> std::optional<QPointF> {
            const double x = xOf(k);
            // A finite value can still overflow once scaled, so the product is tested too. A
            // refused point breaks the line.
            if (x > 500 + KeptLineWidth || !std::isfinite(v) || !std::isfinite(frame.scale * v))
                return std::nullopt;
            return QPointF(SafeCoordinate(x), SafeCoordinate(frame.Y(v)));
        };
        const QPainterPath path = KeptRunPath(*curve.Run, 1, curve.Run->EndPoint(), place);
        // The white line is 4 wide under a curve of 2, leaving a rim of 1 on each side that also
        // cuts through curves drawn earlier.
        if (halo) {
            painter.setPen(QPen(White, KeptLineWidth + 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            painter.drawPath(path);
        }
        const KeptStyle style = KeptCurveStyle(curve.Slot);
        painter.setPen(QPen(style.Colour, KeptLineWidth, style.Line, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
}

void DrawKeptLegend(QPainter& painter, const Comparison& kept, const std::vector<LegendLine>& more)
{
    // Text is measured in the painter's current font, so the caller must set it beforehand.
    const QFontMetrics metrics(painter.font());
    const int rowHeight = metrics.height();
    struct Row {
        QString text;
        QPen pen;
    };
    std::vector<Row> rows{{QCoreApplication::translate("KeptOverlay", "current run"), CanvasPen(Black, 1)}};
    for (const KeptCurveView& curve : kept.Curves) {
        const KeptStyle style = KeptCurveStyle(curve.Slot);
        rows.push_back({metrics.elidedText(QString::fromStdString(curve.Label), Qt::ElideRight, LegendLabelWidth),
                        QPen(style.Colour, KeptLineWidth, style.Line, Qt::FlatCap)});
    }
    for (const LegendLine& line : more)
        rows.push_back({line.Text, line.Pen});
    int textWidth = 0;
    for (const Row& row : rows)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(row.text));
    // A widest text of 190 gives 18 + 24 + 190 = 232, which puts the box's left edge at 500 - 6 -
    // 232 = 262.
    const int width = LegendMargin * 3 + LegendSample + textWidth;
    const int height = LegendMargin * 2 + rowHeight * static_cast<int>(rows.size());
    const QRect box(500 - LegendMargin - width, LegendMargin, width, height);
    painter.setPen(CanvasPen(Silver, 1));
    painter.setBrush(White);
    painter.drawRect(box);
    painter.setBrush(Qt::NoBrush);
    painter.setBackgroundMode(Qt::TransparentMode);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int top = box.top() + LegendMargin + rowHeight * static_cast<int>(i);
        const int middle = top + rowHeight / 2;
        const int left = box.left() + LegendMargin;
        painter.setPen(rows[i].pen);
        painter.drawLine(left, middle, left + LegendSample, middle);
        painter.setPen(CanvasPen(Black, 1));
        // drawText takes the baseline, hence the ascent added to the row's top.
        painter.drawText(left + LegendSample + LegendMargin, top + metrics.ascent(), rows[i].text);
    }
}

} // namespace virelon::pictures
