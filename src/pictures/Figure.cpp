/*
 * Lays out and paints one page, measured in points: a chart or a field picture, with its legend or
 * key and a caption listing the parameters that differ from their defaults. The constructor does
 * the measuring: title, curve fits, number of legend rows, body height and wrapped caption height.
 * Paint then draws within those sizes, choosing the histogram, the sweep or the picture by kind
 * and adding the caption below. For the charts, both passes build the legend and axes through the
 * same plan functions and wrap the legend with the same layout function, so the reserved space
 * fits what is drawn as long as both see the same model values.
 */
#include "pictures/Figure.h"

#include "model/ExperimentRadii.h"
#include "model/NumberText.h"
#include "model/ParameterLabels.h"
#include "pictures/FigureAxis.h"
#include "pictures/Palette.h"
#include "pictures/Translated.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace virelon::pictures {

namespace {

// Sizes in points.
constexpr int TextPt = 8;
constexpr int TitlePt = 9;
constexpr double TickLength = 4;
constexpr double LegendRow = 13;
// A minimum rather than a limit: the constructor reserves more rows when the legend needs them,
// and a shorter legend still gets this many, so the plot starts at the same height.
constexpr int LegendRows = 2; // the legend wraps into these above the plot
constexpr double LinePt = 0.8;

const QColor OnFill{255, 225, 40};   // the window's yellow, a little deeper so it shows on paper
const QColor OffFill{175, 175, 175}; // the window's gray, lighter so the dashed curve stays visible
const QColor Ink{0, 0, 0};

// Coordinates that stay finite and near the figure whatever the numbers are.
double Tame(double v) { return std::isfinite(v) ? std::clamp(v, -1E5, 1E5) : (v > 0 ? 1E5 : -1E5); }

// Maps values to page positions. The divisions need high and low to differ on each axis; a
// quotient that is not finite still ends at plus or minus 1E5 through Tame, with NaN going to the
// negative side.
struct Plot {
    QRectF area;
    FigureAxis x, y;
    double X(double v) const { return Tame(area.left() + (v - x.low) / (x.high - x.low) * area.width()); }
    // Page coordinates grow downwards, so the value is subtracted from the bottom edge: with
    // bottom 250, height 200 and an axis from 0 to 50, the value 20 lands at 250 - 0.4 * 200 =
    // 170.
    double Y(double v) const { return Tame(area.bottom() - (v - y.low) / (y.high - y.low) * area.height()); }
};

// One legend entry: a small sample drawn with the same pen and brush as the curve or fill it
// stands for, and its full text, which the layout may shorten. Dots stands for a pair of vertical
// lines, as the averaging range is drawn.
struct LegendItem {
    enum class Sample { Patch, Line, Dots } sample;
    QBrush brush;
    QPen pen;
    QString text;
};

// Widths are in points, like all other sizes here. The flat cap ends a line exactly at its end
// points, so axes and ticks do not stick out by half a pen width.
QPen InkPen(double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(Ink, width, style, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

double TextWidth(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

// Where each legend item goes, from the legend's top left corner: items wrap into rows of
// `width`, and a text too wide for a row of its own is shortened to fit.
struct LegendPlace {
    QPointF at;
    // The whole slot: 22 for the sample and its gap, the shortened text, and 14 before the next
    // item.
    double width;
    QString text;
};

// Gives one place per item, in the same order, so that PaintLegend can use one index for both
// lists. Counting and painting must pass the same width, or the rows reserved differ from the rows
// drawn.
std::vector<LegendPlace> LegendLayout(const std::vector<LegendItem>& items, double width)
{
    const QFontMetricsF metrics(FigureFont(TextPt));
    std::vector<LegendPlace> places;
    double x = 0, y = 0;
    for (const LegendItem& item : items) {
        // The 36 is the 22 before the text plus the 14 after it, so a shortened item just fills a
        // row: at width 300 the text gets at most 264. The lower bound of 20 keeps the room for
        // the text positive in a very narrow legend.
        const QString text = metrics.elidedText(item.text, Qt::ElideRight, std::max(width - 36, 20.0));
        const double w = 22 + metrics.horizontalAdvance(text) + 14;
        // The first item of a row is placed whatever its width; without the x > 0 test, one that
        // is too wide would leave an empty row above it. With width 300 and items of 120, 130 and
        // 90, the third would end at 340 and so starts the next row.
        if (x > 0 && x + w > width) {
            x = 0;
            y += LegendRow;
        }
        places.push_back({QPointF(x, y), w, text});
        x += w;
    }
    return places;
}

int LegendRowCount(const std::vector<LegendItem>& items, double width)
{
    const std::vector<LegendPlace> places = LegendLayout(items, width);
    // Items are placed top to bottom, so the last one is in the last row: y = 26 gives 26 / 13 + 1
    // = 3 rows. An empty legend has no last item and is answered before back() is called.
    return places.empty() ? 0 : static_cast<int>(std::lround(places.back().at.y() / LegendRow)) + 1;
}

void PaintLegend(QPainter& p, const std::vector<LegendItem>& items, double left, double top, double width)
{
    p.setFont(FigureFont(TextPt));
    const std::vector<LegendPlace> places = LegendLayout(items, width);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LegendItem& item = items[i];
        const double x = left + places[i].at.x(), y = top + places[i].at.y();
        // The sample is 18 wide in its slot of 22, which leaves 4 before the text, and it is lower
        // than the row so that patches in adjacent rows do not touch.
        const QRectF sample(x, y + 2, 18, LegendRow - 5);
        p.setBrush(item.brush);
        p.setPen(item.pen);
        switch (item.sample) {
        case LegendItem::Sample::Patch:
            p.drawRect(sample);
            break;
        case LegendItem::Sample::Line:
            p.drawLine(QPointF(sample.left(), sample.center().y()), QPointF(sample.right(), sample.center().y()));
            break;
        case LegendItem::Sample::Dots:
            p.drawLine(QPointF(sample.left() + 4, sample.top()), QPointF(sample.left() + 4, sample.bottom()));
            p.drawLine(QPointF(sample.right() - 4, sample.top()), QPointF(sample.right() - 4, sample.bottom()));
            break;
        }
        // Text takes the painter's pen colour, so the sample's pen, which may be coloured, has to
        // be replaced first.
        p.setPen(InkPen(LinePt));
        p.drawText(QRectF(x + 22, y, places[i].width, LegendRow), Qt::AlignLeft | Qt::AlignVCenter, places[i].text);
    }
}

// Left margin that holds the value axis's title and its widest tick label.
double LeftMargin(const FigureAxis& y)
{
    const QFont font = FigureFont(TextPt);
    double widest = 0;
    for (const std::string& label : y.labels)
        widest = std::max(widest, TextWidth(font, QString::fromStdString(label)));
    // From the page edge inwards: the rotated title with its gap, the widest label, the tick and a
    // small gap. A widest label of 20 gives 9 + 8 + 20 + 4 + 3 = 44. PaintAxes places its texts to
    // fit this sum, so the two change together.
    return TitlePt + 8 + widest + TickLength + 3;
}

// Comes to 33. PaintAxes ends the box of the time or radius title 32 below the plot, so a change
// to its offsets needs the same change here, or the title runs into the caption.
constexpr double BelowPlot = TickLength + 2 + TextPt + 6 + TitlePt + 4;

// Ticks, labels and titles lie outside the plot area, so the callers lift their clip before
// calling this. Pen, brush and font are left changed.
void PaintAxes(QPainter& p, const Plot& plot, const QString& xTitle, const QString& yTitle)
{
    const QRectF& a = plot.area;
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen(LinePt));
    p.drawLine(a.bottomLeft(), a.bottomRight());
    p.drawLine(a.bottomLeft(), a.topLeft());
    const QFont tickFont = FigureFont(TextPt);
    p.setFont(tickFont);
    const double labelHeight = TextPt + 3;
    for (std::size_t i = 0; i < plot.x.ticks.size(); ++i) {
        const double x = plot.X(plot.x.ticks[i]);
        p.drawLine(QPointF(x, a.bottom()), QPointF(x, a.bottom() + TickLength));
        p.drawText(QRectF(x - 40, a.bottom() + TickLength + 1, 80, labelHeight), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(plot.x.labels[i]));
    }
    for (std::size_t i = 0; i < plot.y.ticks.size(); ++i) {
        const double y = plot.Y(plot.y.ticks[i]);
        p.drawLine(QPointF(a.left() - TickLength, y), QPointF(a.left(), y));
        // The box ends 2 points left of the tick and is far wider than a usual label; with right
        // alignment the labels line up at the axis whatever their length.
        p.drawText(QRectF(a.left() - TickLength - 2 - 200, y - labelHeight / 2, 200, labelHeight),
                   Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(plot.y.labels[i]));
    }
    p.setFont(FigureFont(TitlePt));
    p.drawText(QRectF(a.left(), a.bottom() + TickLength + 2 + labelHeight + 2, a.width(), TitlePt + 4),
               Qt::AlignHCenter | Qt::AlignTop, xTitle);
    p.save();
    // After moving to the plot's middle height and turning by -90 degrees, x runs up the page and
    // y runs to the right. The rectangle is therefore a strip along the left page edge, as long as
    // the plot is high, with the title centred in it and read from bottom to top.
    p.translate(0, a.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-a.height() / 2, 0, a.height(), TitlePt + 4), Qt::AlignHCenter | Qt::AlignTop, yTitle);
    p.restore();
}

// The value range of a chart: the finite values, always with 0.
void Extend(double& low, double& high, double v)
{
    // Callers start low and high at 0, which is what keeps 0 in the range. Skipping NaN and
    // infinities stops one bad point from ruining the scale for the rest.
    if (std::isfinite(v)) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
}

// The PSTH points the figure shows: those of the last run, the point after its end included, or
// all of them before a run has set its end.
int ShownPsthPoints(const Model& m)
{
    // The + 1 turns the last point's index into a count: an end point of 100 shows points 0 to
    // 100, 101 in all. The cap keeps the loops that use this count within PSTHPointCount.
    return m.PSTHEndPoint >= 2 ? std::min(m.PSTHEndPoint + 1, PSTHPointCount) : PSTHPointCount;
}

QString Number(double v) { return QString::fromStdString(FloatToText(v)); }

QString AveragedPoints(const Model& m)
{
    // PSTHend is exclusive, so the text names the point before it: begin 40 and end 60 read as "40
    // to 59". The subtraction is done in 64 bits, so a narrower PSTHend at its lowest value cannot
    // overflow.
    return QCoreApplication::translate("Figure", "PSTH points %1 to %2").arg(m.PSTHbegin).arg(static_cast<std::int64_t>(m.PSTHend) - 1);
}

// "Parameters changed from the defaults: Caption (CodeName) = value unit; ..."
QString ChangedParameters(const Model& m, bool leaveOutSwept)
{
    QStringList changed, hidden;
    for (const LabelledValue& v : LabelledValues(m)) {
        // Listed whether changed or not: leaving one out would tell it is at its default.
        if (v.Hidden) {
            // The value's place is taken by the hidden word, so the number itself does not reach
            // the caption. The continue also keeps a hidden value out of the list of changed ones.
            hidden << QStringLiteral("%1 (%2) = %3").arg(ParameterText(v.Label.Caption),
                                                        QString::fromUtf8(v.Label.CodeName), HiddenWord());
            continue;
        }
        // leaveOutSwept is set for the sweep chart: entries marked Swept are then skipped even if
        // they differ from their defaults.
        if (!Changed(v) || (leaveOutSwept && v.Swept))
            continue;
        const QString unit = ParameterText(v.Label.Unit);
        // For a choice, the unit text goes in parentheses after the number. Passing all texts to
        // one arg call fills the places in a single pass, so a percent sign followed by a digit in
        // a caption is not taken for another place.
        changed << QStringLiteral("%1 (%2) = %3 %4")
                       .arg(ParameterText(v.Label.Caption), QString::fromUtf8(v.Label.CodeName), Number(v.Value),
                            v.Choice ? '(' + unit + ')' : unit);
    }
    const QString hiddenText = hidden.isEmpty() ? QString()
                                                : QLatin1Char(' ') + QCoreApplication::translate("Figure", "Hidden by the lesson: %1.")
                                                                         .arg(hidden.join(QStringLiteral("; ")));
    // With hidden parameters the sentence says "All other parameters", because "All parameters"
    // would claim that the hidden ones are at their defaults too.
    if (changed.isEmpty())
        return (hidden.isEmpty() ? QCoreApplication::translate("Figure", "All parameters at their defaults.")
                                 : QCoreApplication::translate("Figure", "All other parameters at their defaults."))
               + hiddenText;
    return QCoreApplication::translate("Figure", "Parameters changed from the defaults: ") + changed.join(QStringLiteral("; ")) + '.' + hiddenText;
}

constexpr double KeptLinePt = 1.2;

// The legend and the curve both take their pen from here, so a slot's colour and dash pattern
// match in the two places.
QPen KeptPen(int slot)
{
    const KeptStyle style = KeptCurveStyle(slot);
    return QPen(style.Colour, KeptLinePt, style.Line, Qt::FlatCap, Qt::RoundJoin);
}

void AddKeptLegend(std::vector<LegendItem>& legend, const Comparison& kept)
{
    for (const KeptCurveView& curve : kept.Curves)
        legend.push_back(
            {LegendItem::Sample::Line, Qt::NoBrush, KeptPen(curve.Slot), QString::fromStdString(curve.Label)});
}

// The points of a kept run the figure shows: those in [first, end) it holds.
std::pair<int, int> ShownKeptPoints(const KeptRun& run, int first, int end)
{
    // The result is empty, with first at or beyond end, when the run lies outside the range; loops
    // that test i < end then do nothing. A run holding points 20 to 79, asked for 0 to 60, gives
    // {20, 60}; one starting at 70 gives {70, 60}.
    return {std::max(run.FirstPoint, first), std::min(run.EndPoint(), end)};
}

// The legend and the axes of a chart, which the figure's layout and its drawing share.
struct ChartPlan {
    std::vector<LegendItem> legend;
    FigureAxis x, y;
    double low = 0; // the least value shown, or 0
};

// The value range covers the current run and the shown part of the kept runs together, so they can
// be compared on one scale. Called for measuring and again for painting.
ChartPlan PsthPlan(const Model& m, const Comparison& kept)
{
    const int n = ShownPsthPoints(m);
    const double ts = m.TimeScale;
    double low = 0, high = 0;
    for (int i = 0; i < n; ++i)
        Extend(low, high, m.PSTHOutput[static_cast<std::size_t>(i)]);
    for (const KeptCurveView& curve : kept.Curves) {
        const auto [first, end] = ShownKeptPoints(*curve.Run, 0, n);
        for (int i = first; i < end; ++i)
            Extend(low, high, curve.Run->At(i));
    }
    // A bar reaches half a time step to each side of its point, so the axis needs that much beyond
    // the last one: 101 points with a step of 2 give 100 * 2 + 1 = 201.
    const double half = std::isfinite(ts) ? ts / 2 : 0;
    const QString current = kept.Empty() ? QString() : QCoreApplication::translate("Figure", "current run, ");
    ChartPlan plan;
    plan.legend = {
        {LegendItem::Sample::Patch, OnFill, InkPen(LinePt), current + QCoreApplication::translate("Figure", "signal on")},
        {LegendItem::Sample::Patch, OffFill, InkPen(LinePt, Qt::DashLine), current + QCoreApplication::translate("Figure", "signal off")}};
    // The same condition as rangeShown in PaintPsth: an empty averaging range has neither lines in
    // the plot nor an entry here.
    if (m.PSTHend > m.PSTHbegin)
        plan.legend.push_back({LegendItem::Sample::Dots, Qt::NoBrush, InkPen(LinePt, Qt::DotLine),
                               QCoreApplication::translate("Figure", "averaging range of the experiment, ") + AveragedPoints(m)});
    AddKeptLegend(plan.legend, kept);
    plan.x = MakeFigureAxis(0, (n - 1) * ts + half);
    plan.y = MakeFigureAxis(low, high, 5);
    plan.low = low;
    return plan;
}

ChartPlan ExperimentPlan(const Model& m, const Comparison& kept, const std::vector<DrawnFit>& fits)
{
    const RadiusRange radii = ComputedRadii(m);
    double low = 0, high = 0;
    for (int r = radii.first; r < radii.end; ++r)
        Extend(low, high, m.ExperimentResults[static_cast<std::size_t>(r)]);
    // The spontaneous activity is drawn as a line across the plot, so it must count towards the
    // range even if no computed point comes near it.
    Extend(low, high, m.SpontaneousActivity);
    // The axis reaches at least to the field's radius, so the curve can be read against it, and to
    // the last computed radius. The 1.0 keeps the axis from shrinking to nothing when no radius
    // has been computed and the field radius is 0.
    double lastRadius = std::max({m.RadiusOfReceptiveField, static_cast<double>(radii.end - 1), 1.0});
    for (const KeptCurveView& curve : kept.Curves) {
        const auto [first, end] = ShownKeptPoints(*curve.Run, 0, ExperimentPointCount);
        for (int r = first; r < end; ++r)
            Extend(low, high, curve.Run->At(r));
        // A kept sweep that went further than the current one widens the axis instead of being cut
        // off.
        lastRadius = std::max(lastRadius, static_cast<double>(end - 1));
    }
    ChartPlan plan;
    plan.legend = {{LegendItem::Sample::Line, Qt::NoBrush, InkPen(1.0),
                    (kept.Empty() ? QString() : QCoreApplication::translate("Figure", "current run: ")) +
                        QCoreApplication::translate("Figure", "mean spike frequency over ") + AveragedPoints(m)},
                   {LegendItem::Sample::Line, Qt::NoBrush, InkPen(LinePt, Qt::DashLine),
                    QCoreApplication::translate("Figure", "spontaneous activity")}};
    AddKeptLegend(plan.legend, kept);
    // The fits add legend entries but do not widen the value range: the scale follows the data,
    // and a fit that leaves it is cut by the plot's clip.
    for (const DrawnFit& fit : fits)
        plan.legend.push_back({LegendItem::Sample::Line, Qt::NoBrush, FitPen(fit.Model, KeptLinePt), FitLabel(fit.Model)});
    plan.x = MakeFigureAxis(0, lastRadius);
    plan.y = MakeFigureAxis(low, high, 5);
    return plan;
}

// The kept runs as lines, point k at x(k), each broken where a value is not finite; `halo`: a
// white line beneath, so that a run stays visible over the histogram's fills.
void PaintKeptRuns(QPainter& p, const Plot& plot, const Comparison& kept, int first, int end,
                   const std::function<double(int)>& x, bool halo)
{
    p.setBrush(Qt::NoBrush);
    for (const KeptCurveView& curve : kept.Curves) {
        const QPainterPath path = KeptRunPath(*curve.Run, first, end, [&](int k, double v) -> std::optional<QPointF> {
            if (!std::isfinite(v))
                return std::nullopt;
            return QPointF(x(k), plot.Y(v));
        });
        if (halo) {
            // The halo is 2.4 wide under a line of 1.2, which leaves 0.6 of white on each side.
            // Each run paints its halo just before its own line, so where two runs cross, the
            // later one stays on top.
            p.setPen(QPen(Qt::white, KeptLinePt + 1.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            p.drawPath(path);
        }
        p.setPen(KeptPen(curve.Slot));
        p.drawPath(path);
    }
}

constexpr double PictureShare = 0.58; // of the width, for the field and stimulus pictures
constexpr double ChartShare = 0.5;    // plot height against the width

// The chart's axes and area below the legend of `rows` rows, which it paints.
Plot PlaceChart(QPainter& p, const ChartPlan& plan, double width, int rows)
{
    Plot plot;
    plot.x = plan.x;
    plot.y = plan.y;
    const double left = LeftMargin(plot.y);
    // The constructor's body height repeats this sum: rows, gap of 6 and plot height. For two
    // rows, width 450 and a left margin of 44, the plot starts at 32 and is 396 wide and 225 high.
    plot.area = QRectF(left, rows * LegendRow + 6, width - left - 10, width * ChartShare);
    // This width must equal the one the constructor counted rows with, width_ minus the left
    // margin; otherwise the legend could wrap into more rows than were reserved and run into the
    // plot.
    PaintLegend(p, plan.legend, left, 0, width - left);
    return plot;
}

} // namespace

QFont FigureFont(int sizePt, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // The painter draws in points, so a pixel here is a point on paper.
    font.setPixelSize(sizePt);
    font.setBold(bold);
    // Without hinting, glyph widths are not fitted to the pixel grid of a device, so texts
    // measured in the constructor keep their widths when painted at another resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// Numbers outside 1 to 4 have no figure, so the caller has to test the result before using it.
std::optional<FigureKind> FigureKindOf(int shownImage)
{
    switch (shownImage) {
    case 1: return FigureKind::ReceptiveField;
    case 2: return FigureKind::Stimulus;
    case 3: return FigureKind::Psth;
    case 4: return FigureKind::Experiment;
    default: return std::nullopt;
    }
}

Figure::Figure(const Model& m, FigureKind kind, const QImage& picture, const QString& program, Comparison kept,
               double widthPt)
    : m_(m), kind_(kind), picture_(picture), kept_(std::move(kept)), width_(widthPt)
{
    bool leaveOutSwept = false;
    // The fits must be ready before the plan below, since they add legend entries. With the
    // analysis off or no radius computed, fits_ stays empty, and the plan and the painting need no
    // further test.
    if (kind == FigureKind::Experiment && m.ShowAnalysis != 0 && ComputedRadii(m).end > ComputedRadii(m).first)
        fits_ = DrawnFits(sim::AnalyseCurve(sim::SweptCurve(m)));
    switch (kind) {
    case FigureKind::ReceptiveField:
        title_ = QCoreApplication::translate("Figure", "Receptive field (radius %1 pixels)").arg(Number(m.RadiusOfReceptiveField));
        // The 24 holds the scale bar and its label, whose box ends 17 below the picture's side
        // length.
        bodyHeight_ = width_ * PictureShare + 24;
        break;
    case FigureKind::Stimulus:
        title_ = QCoreApplication::translate("Figure", "Stimulus over the receptive field");
        bodyHeight_ = width_ * PictureShare + 24;
        break;
    case FigureKind::Psth:
        title_ = QCoreApplication::translate("Figure", "Peri-stimulus time histogram");
        break;
    case FigureKind::Experiment:
        title_ = QCoreApplication::translate("Figure", "Variable-radius experiment: mean spike frequency over %1 against the radius of a "
                                "centred stimulus")
                     .arg(AveragedPoints(m));
        leaveOutSwept = true;
        break;
    }
    if (kind == FigureKind::Psth || kind == FigureKind::Experiment) {
        const ChartPlan plan = kind == FigureKind::Psth ? PsthPlan(m, kept_) : ExperimentPlan(m, kept_, fits_);
        // A long legend, with many kept runs or fits, gets the rows it needs. The count is stored
        // because PaintPsth and PaintExperiment must place the plot below the same number of rows.
        legendRows_ = std::max(LegendRows, LegendRowCount(plan.legend, width_ - LeftMargin(plan.y)));
        bodyHeight_ = legendRows_ * LegendRow + 6 + width_ * ChartShare + BelowPlot;
    }
    caption_ = title_ + QStringLiteral(". ") + program + QStringLiteral(". ") + ChangedParameters(m, leaveOutSwept);
    // Font, width and wrapping flags must match those in PaintCaption, or the caption could need
    // more lines than the page has room for. The height of 1E6 just means that there is no limit
    // while measuring.
    const QRectF bounds = QFontMetricsF(FigureFont(TextPt))
                              .boundingRect(QRectF(0, 0, width_, 1E6), Qt::TextWordWrap | Qt::AlignLeft, caption_);
    // Rounded up to whole points, with 6 above the caption and 4 below: a body of 300 and a
    // caption of 30.5 give 340.5, so 341.
    height_ = std::ceil(bodyHeight_ + 6 + bounds.height() + 4);
}

// Expects a painter whose units are points with the page's corner at the origin. Save and restore
// give the caller its painter state back.
void Figure::Paint(QPainter& p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(QRectF(0, 0, width_, height_), Qt::white);
    switch (kind_) {
    case FigureKind::Psth: PaintPsth(p); break;
    case FigureKind::Experiment: PaintExperiment(p); break;
    default: PaintPicture(p); break;
    }
    PaintCaption(p);
    p.restore();
}

void Figure::PaintCaption(QPainter& p) const
{
    p.setPen(InkPen(LinePt));
    p.setFont(FigureFont(TextPt));
    p.drawText(QRectF(0, bodyHeight_ + 6, width_, height_ - bodyHeight_ - 6), Qt::TextWordWrap | Qt::AlignLeft,
               caption_);
}

void Figure::PaintPsth(QPainter& p) const
{
    const int n = ShownPsthPoints(m_);
    const double ts = m_.TimeScale;
    const double half = std::isfinite(ts) ? ts / 2 : 0;
    const bool rangeShown = m_.PSTHend > m_.PSTHbegin;
    const ChartPlan plan = PsthPlan(m_, kept_);

    const Plot plot = PlaceChart(p, plan, width_, legendRows_);
    const double low = plan.low;

    // The histogram's bars as one outline per phase: each point covers its time +- half a step.
    QPolygonF on, off;
    const double zero = plot.Y(0);
    for (int i = 0; i < n; ++i) {
        const double v = m_.PSTHOutput[static_cast<std::size_t>(i)];
        // A NaN point adds no corners, so the outline runs straight from the bar before it to the
        // bar after it. An infinite value stays in: Plot limits its position and the clip cuts it
        // off.
        if (std::isnan(v))
            continue;
        const double t = i * ts;
        // A point exactly at the end of the signal still counts as on: with a step of 2 and a
        // duration of 50, point 25 is on and point 26 is off.
        QPolygonF& phase = t <= m_.SignalOnDuration ? on : off;
        // Each phase starts with a corner on the zero line, which the fill needs and the drawn
        // outline leaves out again with mid(1).
        if (phase.isEmpty())
            phase << QPointF(plot.X(std::max(0.0, t - half)), zero);
        // Two corners per bar, its top left and top right; joining them in order gives the steps.
        // With a step of 2, point 3 covers 5 to 7, while point 0 is cut at time 0 and covers 0 to
        // 1.
        phase << QPointF(plot.X(std::max(0.0, t - half)), plot.Y(v)) << QPointF(plot.X(t + half), plot.Y(v));
    }
    p.save();
    // One point more at the top and right keeps the full pen width of a line lying on those edges.
    p.setClipRect(plot.area.adjusted(0, -1, 1, 0));
    for (auto [outline, fill, style] : {std::tuple{&on, OnFill, Qt::SolidLine}, std::tuple{&off, OffFill, Qt::DashLine}}) {
        if (outline->isEmpty())
            continue;
        QPolygonF area = *outline;
        // Leads the shape back to the zero line under the last bar, so that the fill covers just
        // the area between the bars' tops and zero.
        area << QPointF(area.last().x(), zero);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPolygon(area, Qt::OddEvenFill);
        // With kept runs the outline has to wait: their white halos, drawn next, would otherwise
        // cover it.
        if (kept_.Empty()) {
            p.setBrush(Qt::NoBrush);
            p.setPen(InkPen(LinePt, style));
            p.drawPolyline(outline->mid(1));
        }
    }
    if (!kept_.Empty()) {
        // Kept runs over the fills, under the current run's outline.
        PaintKeptRuns(p, plot, kept_, 0, n, [&](int i) { return plot.X(i * ts); }, true);
        for (auto [outline, style] : {std::pair{&on, Qt::SolidLine}, std::pair{&off, Qt::DashLine}}) {
            if (outline->isEmpty())
                continue;
            p.setPen(InkPen(LinePt, style));
            p.drawPolyline(outline->mid(1));
        }
    }
    // With negative values the plot reaches below 0, so the level the bars start from needs a line
    // of its own.
    if (low < 0) {
        p.setPen(InkPen(0.4));
        p.drawLine(QPointF(plot.area.left(), zero), QPointF(plot.area.right(), zero));
    }
    if (rangeShown) {
        p.setPen(InkPen(LinePt, Qt::DotLine));
        // The lines stand at the outer edges of the first and last averaged bars, not at their
        // centres: begin 40, end 60 and a step of 2 give 79 and 119.
        const double x0 = plot.X(std::max(0.0, m_.PSTHbegin * ts - half));
        const double x1 = plot.X((static_cast<double>(m_.PSTHend) - 1) * ts + half);
        p.drawLine(QPointF(x0, plot.area.top()), QPointF(x0, plot.area.bottom()));
        p.drawLine(QPointF(x1, plot.area.top()), QPointF(x1, plot.area.bottom()));
    }
    p.restore();
    PaintAxes(p, plot, QCoreApplication::translate("Figure", "time (time units; one PSTH point every %1)").arg(Number(ts)),
              QCoreApplication::translate("Figure", "spike frequency (spikes per time unit)"));
}

// Painted from back to front: spontaneous activity, kept sweeps, fits, then the current curve with
// its markers, so the current data is not covered by anything it is compared with.
void Figure::PaintExperiment(QPainter& p) const
{
    const RadiusRange radii = ComputedRadii(m_);
    const QPen curvePen = InkPen(1.0);
    const ChartPlan plan = ExperimentPlan(m_, kept_, fits_);

    const Plot plot = PlaceChart(p, plan, width_, legendRows_);

    p.save();
    // The margin of 3 leaves room for the round markers, which reach 1.6 beyond a point lying on
    // the plot's edge.
    p.setClipRect(plot.area.adjusted(-3, -3, 3, 3));
    p.setPen(InkPen(LinePt, Qt::DashLine));
    const double spontaneous = plot.Y(m_.SpontaneousActivity);
    p.drawLine(QPointF(plot.area.left(), spontaneous), QPointF(plot.area.right(), spontaneous));
    if (!kept_.Empty())
        PaintKeptRuns(p, plot, kept_, 0, ExperimentPointCount, [&](int r) { return plot.X(r); }, false);
    QPolygonF curve;
    for (int r = radii.first; r < radii.end; ++r) {
        const double v = m_.ExperimentResults[static_cast<std::size_t>(r)];
        // Skipping NaN joins the neighbouring points with a straight line, unlike the kept runs,
        // which break there.
        if (!std::isnan(v))
            curve << QPointF(plot.X(r), plot.Y(v));
    }
    for (const DrawnFit& fit : fits_) {
        p.setPen(FitPen(fit.Model, KeptLinePt));
        p.setBrush(Qt::NoBrush);
        p.drawPath(FitPath(fit, plot.x.high, 400, [&](double r, double v) { return QPointF(plot.X(r), plot.Y(v)); }));
    }
    p.setPen(curvePen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(curve);
    // Markers are drawn for up to 60 points, since on a denser curve they would run into each
    // other. Their white filling hides the line inside the circle.
    if (curve.size() <= 60) {
        p.setBrush(Qt::white);
        for (const QPointF& point : curve)
            p.drawEllipse(point, 1.6, 1.6);
    }
    if (curve.isEmpty()) {
        p.setFont(FigureFont(TextPt));
        p.drawText(plot.area, Qt::AlignCenter, QCoreApplication::translate("Figure", "No sweep has been run yet."));
    }
    p.restore();
    PaintAxes(p, plot, QCoreApplication::translate("Figure", "radius of the stimulus (pixels)"),
              QCoreApplication::translate("Figure", "mean spike frequency (spikes per time unit)"));
}

void Figure::PaintPicture(QPainter& p) const
{
    const double side = width_ * PictureShare;
    const double inset = 1; // keeps the frame's and the scale bar's outer half on the page
    const QRectF target(inset, inset, side, side);
    // Without a picture, the frame, scale bar and key are still drawn, so the layout stays the
    // same.
    if (!picture_.isNull()) {
        // Each field pixel stays a crisp square.
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(target, picture_);
        p.restore();
    }
    p.setPen(InkPen(0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(target);

    // Scale bar: 100 field pixels, under the picture's left corner.
    const double fieldPixels = 100;
    // The picture's full width stands for ImageWidth field pixels: on a page 450 wide the side is
    // 261, and with 500 pixels across the bar is 261 * 100 / 500 = 52.2 long.
    const double bar = side * fieldPixels / ImageWidth;
    const double y = side + 10;
    p.setPen(InkPen(1.2));
    p.drawLine(QPointF(inset, y), QPointF(inset + bar, y));
    p.drawLine(QPointF(inset, y - 3), QPointF(inset, y + 3));
    p.drawLine(QPointF(inset + bar, y - 3), QPointF(inset + bar, y + 3));
    p.setFont(FigureFont(TextPt));
    p.drawText(QRectF(inset + bar + 6, y - 7, 300, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Figure", "100 field pixels (the picture is %1 x %2 pixels)").arg(ImageWidth).arg(ImageHeight));

    // The colours of the picture beside the key: the palette's, or a hidden field's.
    const Palette& palette = PaletteOf(m_);
    // For a hidden field one neutral entry replaces the ON and OFF ones, so the key does not tell
    // what the picture conceals.
    std::vector<std::pair<QColor, QString>> keys;
    if (m_.Hidden.Derived)
        keys = {{QColor(HiddenFieldColour), QCoreApplication::translate("Figure", "the field: hidden until the reveal")},
                {QColor(palette.rim), QCoreApplication::translate("Figure", "rim: the field ends")}};
    else
        keys = {{QColor(palette.onField), QCoreApplication::translate("Figure", "ON field: light raises the firing")},
                {QColor(palette.offField), QCoreApplication::translate("Figure", "OFF field: light lowers the firing")},
                {QColor(palette.rim), QCoreApplication::translate("Figure", "rim: the field ends")}};
    // The stimulus is painted by raising the colours beneath it, so it has no single colour; a
    // light gray stands for it in the key.
    if (kind_ == FigureKind::Stimulus)
        keys.push_back({QColor(235, 235, 235), QCoreApplication::translate("Figure", "brightened: under the stimulus")});
    const double x = side + 14;
    double top = 4;
    p.setFont(FigureFont(TitlePt, true));
    p.drawText(QRectF(x, top, width_ - x, LegendRow + 2), Qt::AlignLeft | Qt::AlignVCenter, title_);
    top += LegendRow + 8;
    p.setFont(FigureFont(TextPt));
    for (const auto& [colour, text] : keys) {
        p.setPen(InkPen(0.5));
        p.setBrush(colour);
        p.drawRect(QRectF(x, top + 2, 14, LegendRow - 4));
        p.drawText(QRectF(x + 20, top, width_ - x - 20, LegendRow), Qt::AlignLeft | Qt::AlignVCenter, text);
        top += LegendRow + 2;
    }
    top += 8;
    // The soma distance follows the caption's rule: while it is hidden, the hidden word appears
    // here instead of the number.
    const QString placement = QCoreApplication::translate("Figure", "Field centre at pixel (250, 250); the soma lies %1 pixels beneath it.")
                                  .arg(IsHidden(m_.Hidden, Param::DistanceToSoma) ? HiddenWord()
                                                                                  : Number(m_.DistanceToSoma));
    // This column is not measured; the body height comes from the picture alone. With four keys
    // the box ends at 25 + 4 * 15 + 8 + 60 = 153, which fits on pages at least 223 wide, so more
    // keys need a wider page or a new height.
    p.drawText(QRectF(x, top, width_ - x, 60), Qt::TextWordWrap | Qt::AlignLeft, placement);
}

} // namespace virelon::pictures
