/*
 * Draws the simulated trials as a raster of spikes above a counted PSTH with the rate curve over
 * it. Paint does the drawing common to both uses, in units of the text height, and leaves the
 * raster's content to a callback. DrawSpikesPicture passes an empty one and writes the ticks into
 * the pixels once the painter is gone, while PaintSpikes renders them into an image of its own and
 * draws that into the frame. LayoutOf places the plots for Paint and for the stored geometry
 * functions alike, so the ticks land inside the painted frame. DrawRasterTicks counts spikes per
 * pixel column, then turns the counts into greys.
 */
#include "pictures/SpikesPicture.h"

#include "model/NumberText.h"
#include "pictures/Figure.h"
#include "spikes/WorkerPool.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainterPath>

#include <cstdint>
#include <functional>
#include <vector>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace virelon::pictures {

namespace {

QString Number(double v, int decimals) { return QString::fromStdString(FloatToText(LabelRound(v, decimals))); }

constexpr QRgb Silver = qRgb(192, 192, 192);
constexpr QRgb Black = qRgb(0, 0, 0);

// The phase colour of time t, as the PSTH colours its bars.
QRgb PhaseColour(double t, const SpikesPictureInput& in, const Palette& palette)
{
    return t <= in.SignalOnDuration ? palette.signalOn : palette.signalOff;
}

// The three rectangles share Left and Right, so one time-to-x mapping holds for the raster, the
// phase strip and the counted PSTH.
struct Layout {
    double Left, Right;
    QRectF Raster, Strip, Counted;
};

// Both plots in `area` with text `u` high.
Layout LayoutOf(const QRectF& area, double u)
{
    // The raster takes 40 percent of the height and the counted plot what is left. The 2.6 lines
    // between strip and counted plot hold the phase times and the legend, and the 2.6 below it the
    // time labels and the axis title.
    Layout l;
    l.Left = area.left() + 4.2 * u;
    l.Right = area.right() - 0.8 * u;
    l.Raster = QRectF(l.Left, area.top() + 1.6 * u, l.Right - l.Left, area.height() * 0.40);
    l.Strip = QRectF(l.Left, l.Raster.bottom() + 0.25 * u, l.Right - l.Left, 0.45 * u);
    const double countedTop = l.Strip.bottom() + 2.6 * u;
    l.Counted = QRectF(l.Left, countedTop, l.Right - l.Left, area.bottom() - 2.6 * u - countedTop);
    return l;
}

// The stored picture's layout: 11-pixel text over the whole picture but a thin margin.
const QRectF StoredArea(0, 4, ImageWidth, ImageHeight - 6);
// Must be the same value for painting and for the stored geometry, because the whole layout scales
// with it.
constexpr double StoredText = 11;

// The pixels inside a plot's frame.
QRect Inside(const QRectF& frame)
{
    // Rounds inward and leaves one more pixel for the frame's line: a left edge at 46.2 gives 48.
    // Both corners belong to the QRect.
    const int left = static_cast<int>(std::ceil(frame.left())) + 1, top = static_cast<int>(std::ceil(frame.top())) + 1;
    const int right = static_cast<int>(std::floor(frame.right())) - 1;
    const int bottom = static_cast<int>(std::floor(frame.bottom())) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The kept runs that have a counted PSTH.
std::vector<const KeptCurveView*> WithCounted(const SpikesPictureInput& in)
{
    // The pointers lead into in.Kept.Curves and hold as long as that list is left unchanged.
    std::vector<const KeptCurveView*> kept;
    for (const KeptCurveView& v : in.Kept.Curves)
        if (v.Run && v.Run->Counted)
            kept.push_back(&v);
    return kept;
}

// Each kept counted PSTH as steps over its bins (those that begin within the time axis), with a
// legend in the counted plot's top right corner.
void PaintKeptCounted(QPainter& p, const std::vector<const KeptCurveView*>& kept, const QRectF& counted,
                      double duration, const std::function<double(double)>& x, const std::function<double(double)>& y,
                      double u)
{
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const KeptCounted& c = *kept[i]->Run->Counted;
        // A kept run's bins are evaluated with its own duration, which may differ from that of the
        // current trials.
        const double keptDuration = kept[i]->Run->PsthDuration();
        QPainterPath steps;
        // A last bin that begins in time but ends later is drawn up to the right edge, because the
        // x passed in by Paint clamps.
        for (int j = 0; j < c.BinCount() && c.BinStart(j) < duration; ++j) {
            const double v = y(c.Frequency(j, keptDuration));
            const QPointF from(x(c.BinStart(j)), v), to(x(c.BinEnd(j, keptDuration)), v);
            // From the second bin on, the line to the bin's start is the vertical riser between
            // two steps.
            if (j == 0)
                steps.moveTo(from);
            else
                steps.lineTo(from);
            steps.lineTo(to);
        }
        // The style follows the run's slot, but the legend row follows its position in this list,
        // so runs without a counted PSTH leave no gap in the legend.
        const KeptStyle style = KeptCurveStyle(kept[i]->Slot);
        const QPen pen(style.Colour, std::max(1.0, 0.12 * u), style.Line);
        p.setPen(pen);
        p.drawPath(steps);
        const double row = counted.top() + 0.2 * u + static_cast<double>(i) * 1.1 * u;
        const double sample = counted.right() - 13 * u;
        p.drawLine(QPointF(sample, row + 0.55 * u), QPointF(sample + 1.4 * u, row + 0.55 * u));
        p.setPen(QColor(Black));
        const QRectF text(sample + 1.7 * u, row, counted.right() - sample - 1.9 * u, 1.1 * u);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(QString::fromStdString(kept[i]->Label), Qt::ElideRight,
                                              static_cast<int>(text.width())));
    }
}

// Lays out both plots in `area` and draws them; `raster` draws the ticks into their rectangle.
void Paint(QPainter& p, const QRectF& area, const SpikesPictureInput& in, const Palette& palette, double fontSize,
           const QFont& font, const std::function<void(const QRectF&)>& raster)
{
    const double u = fontSize; // the layout's unit: one line of text
    p.setFont(font);
    const Layout l = LayoutOf(area, u);
    const double left = l.Left, right = l.Right;
    const QRectF rasterArea = l.Raster, strip = l.Strip, counted = l.Counted;
    // Keeps the division in x from dividing by zero when the trials have no duration.
    const double duration = std::max(in.Trains.Duration, 1e-300);
    // Times before 0 or after the end land on the plot's edges, so nothing placed through x leaves
    // the plot sideways.
    auto x = [&](double t) { return left + (right - left) * std::clamp(t / duration, 0.0, 1.0); };

    p.setPen(QColor(Black));
    const spikes::TrialSettings& s = in.Trains.Settings;
    p.drawText(QRectF(area.left(), area.top(), area.width(), 1.5 * u), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("SpikesPicture", "Raster: %1 trials, seed %2, refractory period %3").arg(in.Trains.TrialCount()).arg(s.Seed)
                   .arg(Number(s.Refractory, 4)));
    // Runs before the frame is stroked, so that an image filling the rectangle does not cover the
    // frame.
    raster(rasterArea);
    // A pen of width 0 is one device pixel wide at any scale.
    p.setPen(QPen(QColor(Black), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rasterArea);
    p.drawText(QRectF(area.left(), rasterArea.top(), left - area.left() - 0.3 * u, u), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("1"));
    p.drawText(QRectF(area.left(), rasterArea.bottom() - u, left - area.left() - 0.3 * u, u),
               Qt::AlignRight | Qt::AlignBottom, QString::number(in.Trains.TrialCount()));
    p.save();
    p.translate(area.left() + 0.9 * u, rasterArea.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-rasterArea.height() / 2, -0.8 * u, rasterArea.height(), 1.6 * u), Qt::AlignCenter, QCoreApplication::translate("SpikesPicture", "trial"));
    p.restore();

    // The phases: the strip in the PSTH's bar colours, up to the end of the PSTH.
    p.setPen(Qt::NoPen);
    // The outline is off, so the two colours meet without a line between them. The counted bars
    // below are drawn with the same pen setting.
    p.setBrush(QColor(palette.signalOn));
    p.drawRect(QRectF(x(0), strip.top(), x(in.SignalOnDuration) - x(0), strip.height()));
    p.setBrush(QColor(palette.signalOff));
    p.drawRect(QRectF(x(in.SignalOnDuration), strip.top(), x(in.PSTHDuration) - x(in.SignalOnDuration), strip.height()));

    // The counted PSTH's bars over the rate.
    const spikes::CountedPsth& c = in.Counted;
    // One value scale for the bars, the rate and the kept runs, so that their heights can be
    // compared directly.
    double top = 0;
    for (double f : c.Frequency)
        top = std::max(top, f);
    for (double r : in.Rate)
        top = std::max(top, spikes::FlooredRate(r));
    const std::vector<const KeptCurveView*> kept = WithCounted(in);
    // Counts the same bins that PaintKeptCounted draws; a peak beyond the time axis must not
    // flatten the visible part.
    for (const KeptCurveView* v : kept)
        for (int j = 0; j < v->Run->Counted->BinCount(); ++j)
            if (v->Run->Counted->BinStart(j) < duration)
                top = std::max(top, v->Run->Counted->Frequency(j, v->Run->PsthDuration()));
    // Without spikes or rate, or with a value that is not finite, the scale becomes 0..1, since y
    // divides by top.
    if (!(top > 0) || !std::isfinite(top))
        top = 1;
    auto y = [&](double v) { return counted.bottom() - counted.height() * std::clamp(v / top, 0.0, 1.0); };
    for (int j = 0; j < c.BinCount(); ++j) {
        // A bin takes the colour of the phase it begins in. With the signal on for 100 and bins of
        // 30, the bin from 90 to 120 is wholly in the ON colour.
        p.setBrush(QColor(PhaseColour(c.BinStart(j), in, palette)));
        // A bin wholly beyond the axis has both ends clamped to the right edge and so gets no
        // width.
        const double x0 = x(c.BinStart(j)), x1 = x(c.BinEnd(j));
        p.drawRect(QRectF(x0, y(c.Frequency[static_cast<std::size_t>(j)]), std::max(x1 - x0, 0.0),
                          counted.bottom() - y(c.Frequency[static_cast<std::size_t>(j)])));
    }
    // Rate value k holds from k to k + 1 time steps, so the curve is a staircase and not a line
    // through points. With a time step of 0.5, value 10 covers 5 to 5.5.
    QPainterPath rate;
    const double ts = in.Trains.TimeScale;
    for (std::size_t k = 0; k < in.Rate.size(); ++k) {
        const double v = y(spikes::FlooredRate(in.Rate[k]));
        const QPointF from(x(static_cast<double>(k) * ts), v), to(x(static_cast<double>(k + 1) * ts), v);
        if (k == 0)
            rate.moveTo(from);
        else
            rate.lineTo(from);
        rate.lineTo(to);
    }
    // The brush of the last bar is still set and would fill the area under the path.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(Black), std::max(1.0, 0.1 * u)));
    p.drawPath(rate);
    if (!kept.empty())
        PaintKeptCounted(p, kept, counted, duration, x, y, u);

    // The phase lines from the strip through the counted PSTH, labelled with their times as on the
    // PSTH; the raster keeps only its ticks.
    p.setPen(QPen(QColor(Silver), 0));
    // A time at 0 or at the end of the axis gets no line, as it would lie on the plot's edge. The
    // labels below use the same condition, so line and time appear together.
    for (double t : {in.SignalOnDuration, in.PSTHDuration})
        if (t > 0 && t < duration)
            p.drawLine(QPointF(x(t), strip.top()), QPointF(x(t), counted.bottom()));
    // Drawn after the silver lines, so the black axes stay whole where they meet.
    p.setPen(QPen(QColor(Black), 0));
    p.drawLine(QPointF(left, counted.bottom()), QPointF(right, counted.bottom()));
    p.drawLine(QPointF(left, counted.top()), QPointF(left, counted.bottom()));
    for (double t : {in.SignalOnDuration, in.PSTHDuration})
        if (t > 0 && t < duration)
            p.drawText(QRectF(x(t) - 3 * u, strip.bottom(), 6 * u, 1.2 * u), Qt::AlignCenter, Number(t, 2));
    const QRectF timeLabels(left, counted.bottom() + 0.1 * u, right - left, 1.2 * u);
    p.drawText(timeLabels, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"));
    p.drawText(timeLabels, Qt::AlignRight | Qt::AlignTop, Number(duration, 2));
    p.drawText(QRectF(left, counted.bottom() + 1.2 * u, right - left, 1.2 * u), Qt::AlignCenter,
               QCoreApplication::translate("SpikesPicture", "time from the signal's onset [time units]"));
    p.drawText(QRectF(area.left(), counted.top() - 0.5 * u, left - area.left() - 0.3 * u, u), Qt::AlignRight | Qt::AlignTop,
               Number(top, 2));
    p.drawText(QRectF(area.left(), counted.bottom() - u, left - area.left() - 0.3 * u, u), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("0"));
    p.save();
    p.translate(area.left() + 0.9 * u, counted.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-counted.height() / 2, -0.8 * u, counted.height(), 1.6 * u), Qt::AlignCenter,
               QCoreApplication::translate("SpikesPicture", "spikes per time unit"));
    p.restore();

    // Legend above the counted PSTH.
    const double ly = counted.top() - 1.4 * u;
    // Two touching squares for one entry, because the counted bars come in both phase colours.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(palette.signalOn));
    p.drawRect(QRectF(left, ly + 0.25 * u, 0.7 * u, 0.7 * u));
    p.setBrush(QColor(palette.signalOff));
    p.drawRect(QRectF(left + 0.7 * u, ly + 0.25 * u, 0.7 * u, 0.7 * u));
    p.setPen(QColor(Black));
    p.drawText(QRectF(left + 1.7 * u, ly, 13 * u, 1.2 * u), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("SpikesPicture", "counted, bins of %1").arg(Number(c.Width, 4)));
    const double lx = left + (right - left) * 0.55;
    // The same width as the rate curve, so that the sample looks like it.
    p.setPen(QPen(QColor(Black), std::max(1.0, 0.1 * u)));
    p.drawLine(QPointF(lx, ly + 0.6 * u), QPointF(lx + 1.4 * u, ly + 0.6 * u));
    p.drawText(QRectF(lx + 1.7 * u, ly, right - lx - 1.7 * u, 1.2 * u), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("SpikesPicture", "rate, floored at 0"));
}

} // namespace

int RasterGeometry::RowTop(int i) const
{
    // Multiplying before dividing spreads the remainder over the rows: 3 trials in 200 pixels
    // begin at 0, 66 and 133. With more trials than pixels neighbours share a row, as 400 trials
    // in 200 pixels do in pairs. The product is taken in 64 bits so that it cannot overflow an
    // int.
    return Area.top() + static_cast<int>(static_cast<long long>(i) * Area.height() / Trials);
}

int RasterGeometry::RowBottom(int i) const
{
    // The top of the next row; the bottom returned is exclusive. In 200 pixels, 50 trials have 4
    // each and give one up as the gap, while 51 trials have a quotient of 3 and no gap.
    const int next = Area.top() + static_cast<int>(static_cast<long long>(i + 1) * Area.height() / Trials);
    // A little gap between rows while they are tall enough to show one.
    const int bottom = Area.height() / Trials >= 4 ? next - 1 : next;
    // Where several trials fall on one pixel row, the bottom would equal the top and the trial
    // would vanish; each keeps at least one pixel.
    return std::max(bottom, RowTop(i) + 1);
}

RasterGeometry StoredRasterGeometry(const spikes::SpikeTrains& trains)
{
    // Without trials or duration both become 1, because the geometry divides by them.
    return {Inside(LayoutOf(StoredArea, StoredText).Raster), std::max(1, trains.TrialCount()),
            trains.Duration > 0 ? trains.Duration : 1};
}

QRect StoredCountedArea() { return Inside(LayoutOf(StoredArea, StoredText).Counted); }

void DrawRasterTicks(QImage& image, const RasterGeometry& g, const spikes::SpikeTrains& trains)
{
    const int width = g.Area.width(), trials = trains.TrialCount();
    // Without trials there would be no worker either, and the search for the highest count below
    // would have no element to read.
    if (width <= 0 || trials == 0)
        return;
    // The spikes per pixel column of each trial, the trials counted side by side.
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(trials) * static_cast<std::size_t>(width), 0);
    // Trials are handed out whole, so more workers than trials would find nothing to do.
    const int workers = std::min(spikes::WorkersFor(0, static_cast<double>(trains.Times.size()), 100000), trials);
    std::vector<std::uint32_t> most(static_cast<std::size_t>(workers), 0);
    // Hands each trial index to exactly one worker. Relaxed order is enough, since a worker writes
    // only the rows of its own trials and its own slot in most, and the results are read after
    // Run, which must not return before the workers are done.
    std::atomic<int> next{0};
    spikes::WorkerPool::Shared().Run(workers, [&](int w) {
        const RasterGeometry at{QRect(0, g.Area.top(), width, g.Area.height()), g.Trials, g.Duration}; // a copy the counts cannot alias
        std::uint32_t mine = 0;
        for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < trials;) {
            std::uint32_t* row = &counts[static_cast<std::size_t>(i) * static_cast<std::size_t>(width)];
            // A trial's times ascend, so its spikes come column by column: counted in a register
            // and stored when the column changes (an increment in memory per spike would wait for
            // the one before).
            int column = -1;
            // Starting at 0 keeps the first column change from storing anything at column -1. For
            // columns 5, 5, 5, 6 the change to 6 stores 3 in column 5.
            std::uint32_t run = 0;
            for (double t : trains.Trial(i)) {
                const int x = at.X(t);
                if (x != column) {
                    if (run > 0)
                        mine = std::max(mine, row[column] += run);
                    column = x;
                    run = 0;
                }
                ++run;
            }
            // The last column sees no further change, so its count is stored here.
            if (run > 0)
                mine = std::max(mine, row[column] += run);
        }
        // Written once at the end of the worker's share, so that the workers do not compete for
        // this memory while counting.
        most[static_cast<std::size_t>(w)] = mine;
    });
    // One maximum for all trials, so that the same grey means the same count in every row.
    const std::uint32_t highest = *std::max_element(most.begin(), most.end());
    // Leaves the image untouched when there are no spikes; the greys below divide by this count.
    if (highest == 0)
        return;
    // The grey of each count: the square root spreads the few spikes of a low rate over the greys.
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(highest) + 1, 255);
    // With a highest count of 16, one spike gives 191, four give 128 and sixteen give 0. The cap
    // at 254 keeps a single spike darker than white even beside a very high count.
    for (std::uint32_t n = 1; n <= highest; ++n)
        grey[n] = static_cast<std::uint8_t>(std::min(254L, std::lround(255 * (1 - std::sqrt(double(n) / highest)))));
    // The rows side by side too, each worker in a band of pixel rows of its own.
    QRgb* const bits = reinterpret_cast<QRgb*>(image.bits()); // detached here, before the workers write
    // The row length in pixels, since bits is stepped in QRgb units; the image must therefore have
    // 32 bits per pixel.
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const int top = g.Area.top(), height = g.Area.height();
    // About 8 pixel rows to a band at least, so 200 rows are split into 25 bands at most.
    const int bands = std::min(workers, std::max(1, height / 8));
    spikes::WorkerPool::Shared().Run(bands, [&](int band) {
        // A band ends where the next begins, so no pixel row has two writers. Three bands over 200
        // rows are 0 to 66, 66 to 133 and 133 to 200.
        const int from = top + height * band / bands, to = top + height * (band + 1) / bands;
        for (int i = 0; i < trials; ++i) {
            const std::uint32_t* row = &counts[static_cast<std::size_t>(i) * static_cast<std::size_t>(width)];
            // Every band goes through all trials and cuts their rows to its own range; a trial
            // lying across a border is drawn in parts by the bands it touches.
            for (int y = std::max(g.RowTop(i), from); y < std::min(g.RowBottom(i), to); ++y) {
                QRgb* line = bits + y * stride + g.Area.left();
                for (int x = 0; x < width; ++x)
                    if (row[x] > 0) {
                        // The red channel stands for the pixel's grey, which requires the area to
                        // be white or grey before the call. The result then does not depend on the
                        // order of the trials.
                        const int level = grey[row[x]];
                        // Where trials share a pixel row the darker one stays.
                        if (qRed(line[x]) > level)
                            line[x] = qRgb(level, level, level);
                    }
            }
        }
    });
}

void DrawSpikesPicture(const SpikesPictureInput& in, const Palette& palette, QImage& picture)
{
    // A picture that already has the right size and format keeps its memory from one drawing to
    // the next.
    if (picture.size() != QSize(ImageWidth, ImageHeight) || picture.format() != QImage::Format_RGB32)
        picture = QImage(ImageWidth, ImageHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const RasterGeometry g = StoredRasterGeometry(in.Trains);
    {
        // The inner block ends the painter before DrawRasterTicks takes the image's pixels for
        // writing, which must not happen while a painter is active on it.
        QPainter p(&picture);
        QFont font = p.font();
        font.setPixelSize(static_cast<int>(StoredText));
        Paint(p, StoredArea, in, palette, StoredText, font, [](const QRectF&) {});
    }
    // The ticks' area excludes the frame's line, so drawing them last does not damage the frame.
    DrawRasterTicks(picture, g, in.Trains);
}

void PaintSpikes(QPainter& p, const QRectF& area, const SpikesPictureInput& in, const Palette& palette, double fontSize,
                 int rasterPixels)
{
    Paint(p, area, in, palette, fontSize, FigureFont(static_cast<int>(std::lround(fontSize))), [&](const QRectF& r) {
        const int width = std::max(1, rasterPixels);
        // At least one pixel row per trial, otherwise the plot's proportions. For a plot of 300 x
        // 100 and 1200 pixels across that is 400 rows, but 1000 with 1000 trials; drawImage then
        // scales the image into the plot.
        const int height = std::max(in.Trains.TrialCount(), static_cast<int>(std::lround(width * r.height() / r.width())));
        QImage raster(width, height, QImage::Format_RGB32);
        raster.fill(Qt::white);
        // The image holds nothing but the ticks, so its whole area is used; Paint strokes the
        // frame over its edge afterwards.
        DrawRasterTicks(raster, {QRect(0, 0, width, height), std::max(1, in.Trains.TrialCount()), in.Trains.Duration},
                        in.Trains);
        p.drawImage(r, raster);
    });
}

} // namespace virelon::pictures
