/*
 * Turns probe results into pictures: a response curve with axes and legend, and a heat map with a
 * colour bar. Both Paint functions lay themselves out from the size they are given, draw back to
 * front and leave the painter's state as they found it, and the two Draw functions wrap them
 * around a white image. The curve first gathers the drawable points of the current and kept runs,
 * then derives one range from them, then maps and strokes. The map takes its largest deviation
 * from the spontaneous activity as the scale, and its cells and colour bar go through the same
 * DivergingColour, so the bar reads true for the cells.
 */
#include "pictures/ProbeCharts.h"


#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace virelon::pictures {

namespace {

// Axis and colour-bar labels: four significant digits are enough to read a picture by.
QString Number(double v) { return QString::number(std::abs(v) < 1e-12 ? 0.0 : v, 'g', 4); }

// About five round values covering lo..hi.
std::vector<double> Ticks(double lo, double hi)
{
    std::vector<double> ticks;
    // The negated comparison also catches NaN. An empty, reversed or infinite range gives the
    // single tick lo, as no logarithm of its step could be used.
    if (!(hi > lo) || !std::isfinite(hi - lo))
        return {lo};
    // The raw step is a fifth of the range, raised to the next 1, 2, 5 or 10 times a power of ten.
    // For -12.5..12.5 it is 5, the power is 1 and the step 5, which gives -10, -5, 0, 5 and 10.
    const double raw = (hi - lo) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (const double f : {1.0, 2.0, 5.0, 10.0})
        if (f * power >= raw) {
            step = f * power;
            break;
        }
    // Starts at the first multiple of the step not below lo. The small allowance keeps a last tick
    // that rounding has pushed just past hi, and rebuilding the value from its multiple keeps the
    // error of the repeated additions out of the labels.
    for (double t = std::ceil(lo / step) * step; t <= hi + step * 1e-9; t += step)
        ticks.push_back(std::round(t / step) * step);
    return ticks;
}


// The end colour for responses above the spontaneous activity; the curve's crossing marks use it
// too.
constexpr QRgb Excited = qRgb(179, 88, 6);
// The kept runs: the Okabe-Ito colours, apart under every common colour-vision deficiency, each
// with a dash of its own for grey print.
constexpr QRgb KeptColours[8] = {qRgb(0, 114, 178),   qRgb(213, 94, 0),  qRgb(0, 158, 115),  qRgb(204, 121, 167),
                                 qRgb(230, 159, 0),   qRgb(86, 180, 233), qRgb(100, 100, 100), qRgb(160, 130, 0)};
constexpr Qt::PenStyle KeptDashes[4] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
// Both indices wrap, so a ninth run would repeat the first pen instead of reading past the tables.
// Runs 0 and 4 share a dash and differ in colour.
QPen KeptPen(std::size_t i) { return QPen(QColor(KeptColours[i % 8]), 1.5, KeptDashes[i % 4]); }
constexpr QRgb Suppressed = qRgb(33, 102, 172);

} // namespace

QRgb DivergingColour(double t)
{
    // NaN and both infinities become 0, hence white, before the clamp, which would let NaN through
    // to the rounding below.
    t = std::clamp(std::isfinite(t) ? t : 0.0, -1.0, 1.0);
    const QRgb end = t < 0 ? Suppressed : Excited;
    const double a = std::abs(t);
    // Mixes linearly from white to the end colour, channel by channel. At t = 0.5 the end (179,
    // 88, 6) gives (217, 172, 131).
    const auto mix = [a](int e) { return static_cast<int>(std::lround(255 + (e - 255) * a)); };
    return qRgb(mix(qRed(end)), mix(qGreen(end)), mix(qBlue(end)));
}

void PaintProbeCurve(QPainter& p, const QSizeF& size, const ProbeCurve& c)
{
    const double width = size.width(), height = size.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A logarithmic axis has a second row of tick labels and a title above the frame, hence the
    // larger top margin.
    const double top = c.LogX ? 60 : 30;
    // The margins hold the value labels and turned title on the left, and the tick labels, axis
    // title and legend below. A 600 x 400 linear chart leaves a plot of 522 x 278.
    const QRectF plot(62, top, width - 62 - 16, height - top - 92);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 4, width, 18), Qt::AlignHCenter, c.Title);

    // The points that can be drawn, on the drawn x scale.
    const auto drawable = [&](const std::vector<double>& x, const std::vector<double>& y, std::vector<double>& xs,
                              std::vector<double>& ys) {
        // Lists of unequal length are read up to the shorter one. A point left out makes no gap:
        // the curve joins its neighbours by a straight line.
        for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
            if (std::isfinite(x[i]) && std::isfinite(y[i]) && (!c.LogX || x[i] > 0)) {
                // From here on the x values are already logarithms, so px must not be handed a raw
                // bar width.
                xs.push_back(c.LogX ? std::log2(x[i]) : x[i]);
                ys.push_back(y[i]);
            }
    };
    std::vector<double> xs, ys;
    drawable(c.X, c.Y, xs, ys);
    // Holds an entry for each kept run, even one without a drawable point, so that index k picks
    // the same pen for the curve and for its legend entry.
    std::vector<std::pair<std::vector<double>, std::vector<double>>> kept(c.Kept.size());
    for (std::size_t k = 0; k < c.Kept.size(); ++k)
        drawable(c.Kept[k].X, c.Kept[k].Y, kept[k].first, kept[k].second);
    // The ranges take in the kept runs as well, so a kept curve that reaches further than the
    // current one is not cut off.
    std::vector<double> allX = xs, allY = ys;
    for (const auto& [kx, ky] : kept) {
        allX.insert(allX.end(), kx.begin(), kx.end());
        allY.insert(allY.end(), ky.begin(), ky.end());
    }
    double x0 = allX.empty() ? 0 : *std::min_element(allX.begin(), allX.end());
    double x1 = allX.empty() ? 1 : *std::max_element(allX.begin(), allX.end());
    // A single x value would make px divide by zero. It is widened by one to both sides: a lone
    // bar width of 8 on the logarithmic scale is 3 and gets the range 2..4.
    if (!(x1 > x0))
        x0 -= 1, x1 += 1;
    // Starting from the spontaneous activity keeps its line inside the plot and gives a range even
    // when there are no points.
    double y0 = c.Spontaneous, y1 = c.Spontaneous;
    for (const double y : allY)
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    // Five percent of air above and below, or 1 when all values are equal, so that py never
    // divides by zero. Values from 10 to 30 are drawn on 9..31.
    const double pad = (y1 - y0) > 0 ? (y1 - y0) * 0.05 : 1;
    y0 -= pad, y1 += pad;
    const auto px = [&](double x) { return plot.left() + (x - x0) / (x1 - x0) * plot.width(); };
    // Subtracted from the bottom because the painter's y grows downward.
    const auto py = [&](double y) { return plot.bottom() - (y - y0) / (y1 - y0) * plot.height(); };

    // Axes, ticks and their values.
    p.drawRect(plot);
    // Measured for the device painted on, so that the legend's widths are in the units of this
    // drawing.
    const QFontMetricsF fm(p.font(), p.device());
    for (const double t : Ticks(y0, y1)) {
        p.drawLine(QPointF(plot.left() - 4, py(t)), QPointF(plot.left(), py(t)));
        p.drawText(QRectF(0, py(t) - 8, plot.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter, Number(t));
    }
    if (c.LogX) {
        // Bar widths at powers of two below, cycles per 100 pixels above.
        for (double e = std::ceil(x0); e <= x1 + 1e-9; e += 1) {
            // The position e is the exponent, the label the width itself. A cycle is two bars, so
            // width 4 is marked 4 below and 100 / 8 = 12.5 above.
            const double w = std::exp2(e);
            p.drawLine(QPointF(px(e), plot.bottom()), QPointF(px(e), plot.bottom() + 4));
            p.drawText(QRectF(px(e) - 30, plot.bottom() + 5, 60, 16), Qt::AlignHCenter, Number(w));
            p.drawLine(QPointF(px(e), plot.top() - 4), QPointF(px(e), plot.top()));
            p.drawText(QRectF(px(e) - 30, plot.top() - 19, 60, 16), Qt::AlignHCenter, Number(100 / (2 * w)));
        }
        p.drawText(QRectF(0, 20, width, 16), Qt::AlignHCenter, QCoreApplication::translate("ProbeCharts", "spatial frequency (cycles per 100 pixels)"));
    } else {
        for (const double t : Ticks(x0, x1)) {
            p.drawLine(QPointF(px(t), plot.bottom()), QPointF(px(t), plot.bottom() + 4));
            p.drawText(QRectF(px(t) - 30, plot.bottom() + 5, 60, 16), Qt::AlignHCenter, Number(t));
        }
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 22, plot.width(), 16), Qt::AlignHCenter, c.XTitle);
    // The turned title needs its own origin and axes; the inner restore brings the plot's
    // coordinates back for the curves. After the rotation the plot's height is the width the text
    // is centred in.
    p.save();
    p.translate(12, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, -8, plot.height(), 16), Qt::AlignHCenter, c.YTitle);
    p.restore();

    // The spontaneous activity, the curve and the crossings.
    p.setClipRect(plot);
    // This pen is used again for the legend, so that the sample matches the line.
    QPen dashed(QColor(110, 110, 110), 1, Qt::DashLine);
    p.setPen(dashed);
    p.drawLine(QPointF(plot.left(), py(c.Spontaneous)), QPointF(plot.right(), py(c.Spontaneous)));
    const auto pathOf = [&](const std::vector<double>& x, const std::vector<double>& y) {
        QPainterPath path;
        for (std::size_t i = 0; i < x.size(); ++i)
            i == 0 ? path.moveTo(px(x[i]), py(y[i])) : path.lineTo(px(x[i]), py(y[i]));
        return path;
    };
    // Kept runs come before the current curve, which therefore stays on top where they overlap.
    for (std::size_t k = 0; k < kept.size(); ++k) {
        p.setPen(KeptPen(k));
        p.drawPath(pathOf(kept[k].first, kept[k].second));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(pathOf(xs, ys));
    p.setPen(QPen(QColor(Excited), 2));
    // Crossings arrive in the units of X, not on the drawn scale, so the logarithm is taken here.
    for (const double x : c.Crossings) {
        const double at = px(c.LogX ? std::log2(x) : x);
        p.drawLine(QPointF(at, py(c.Spontaneous) - 6), QPointF(at, py(c.Spontaneous) + 6));
    }
    // The legend lies outside the plot and would be cut away if the clipping stayed on.
    p.setClipping(false);

    // Legend under the axis title, going on in a second row.
    double ly = height - 38;
    double lx = plot.left();
    // lx and ly carry over from call to call, so the order of the calls is the order of the
    // legend.
    const auto entry = [&](const QPen& pen, const QString& text, bool tick) {
        // An entry that would pass the right edge starts a new row, unless it is already the first
        // of its row: a text too long for any row would gain nothing from moving down.
        if (lx + 24 + fm.horizontalAdvance(text) > width - 4 && lx > plot.left()) {
            lx = plot.left();
            ly += 16;
        }
        p.setPen(pen);
        if (tick)
            p.drawLine(QPointF(lx + 9, ly - 6), QPointF(lx + 9, ly + 6));
        else
            p.drawLine(QPointF(lx, ly), QPointF(lx + 18, ly));
        p.setPen(Qt::black);
        p.drawText(QPointF(lx + 24, ly + 5), text);
        lx += 24 + fm.horizontalAdvance(text) + 16;
    };
    entry(QPen(Qt::black, 1.5), QCoreApplication::translate("ProbeCharts", "mean response"), false);
    entry(dashed, QCoreApplication::translate("ProbeCharts", "spontaneous activity"), false);
    if (!c.Crossings.empty())
        entry(QPen(QColor(Excited), 2), QCoreApplication::translate("ProbeCharts", "crossings"), true);
    for (std::size_t k = 0; k < c.Kept.size(); ++k)
        entry(KeptPen(k), c.Kept[k].Label, false);
    p.restore();
}

QImage DrawProbeCurve(const ProbeCurve& curve, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background has to be filled before painting.
    image.fill(Qt::white);
    QPainter p(&image);
    PaintProbeCurve(p, QSizeF(width, height), curve);
    return image;
}

namespace {

// One pixel a cell, enlarged to whole pixels of at least 512 so that a figure's viewer, which
// smooths a scaled image, keeps the cells' edges sharp.
QImage CellsImage(const ProbeMap& m, double spread)
{
    // The caller must have checked that Side is above 0 and that Means holds Side * Side values,
    // as nothing is checked here.
    QImage cells(m.Side, m.Side, QImage::Format_RGB32);
    for (int j = 0; j < m.Side; ++j) {
        auto* line = reinterpret_cast<QRgb*>(cells.scanLine(j));
        for (int i = 0; i < m.Side; ++i) {
            const double v = m.Means[static_cast<std::size_t>(j) * m.Side + i];
            // With no spread, where no finite mean differs from the spontaneous activity, the
            // cells are white instead of dividing by zero. A mean that is not finite is white too,
            // through DivergingColour.
            line[i] = DivergingColour(spread > 0 ? (v - m.Spontaneous) / spread : 0);
        }
    }
    // The smallest whole factor that reaches 512 pixels: 25 cells give 536 / 25 = 21, an image of
    // 525. From 512 cells on the factor is 1 and the image stays as it is.
    const int k = (512 + m.Side - 1) / m.Side;
    return k > 1 ? cells.scaled(m.Side * k, m.Side * k, Qt::IgnoreAspectRatio, Qt::FastTransformation) : cells;
}

// The part of `marked` that covers `pixels` square pixels around its middle, drawn into `area`;
// black where the crop reaches beyond the picture, as the field picture is black outside the field.
void PaintMarked(QPainter& p, const QRectF& area, const QImage& marked, double pixels)
{
    p.fillRect(area, Qt::black);
    // The field centre is the middle pixel's centre.
    const QPointF centre(marked.width() / 2 + 0.5, marked.height() / 2 + 0.5);
    // The crop may reach beyond the picture on any side, so only its overlap is drawn, moved and
    // sized to keep the scale. With 600 pixels asked of a 500-pixel picture in an area 300 wide,
    // the scale is 0.5, the crop begins at -49.5 and the picture 24.75 into the area.
    const QRectF crop(centre.x() - pixels / 2, centre.y() - pixels / 2, pixels, pixels);
    const QRectF inside = crop.intersected(QRectF(marked.rect()));
    if (inside.isEmpty())
        return;
    const double scale = area.width() / pixels;
    const QRectF target(area.left() + (inside.left() - crop.left()) * scale,
                        area.top() + (inside.top() - crop.top()) * scale, inside.width() * scale,
                        inside.height() * scale);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform); // the marks' thin arms stay visible
    p.drawImage(target, marked, inside);
    p.restore();
}

} // namespace

void PaintProbeMap(QPainter& p, const QSizeF& size, const ProbeMap& m)
{
    const double width = size.width(), height = size.height();
    p.save();
    p.setPen(Qt::black);
    const bool beside = !m.Marked.isNull();
    // Room on the right for the colour bar, its values and its units.
    constexpr double Left = 40, Gap = 14, Right = 104;
    const double top = beside ? 44 : 28;
    // The largest square that fits both ways once the labels have their room. At 800 x 400 with
    // two panels the width allows 321 and the height 322, so the side is 321.
    const double side = beside ? std::min((width - Left - Gap - Right) / 2, height - top - 34)
                               : std::min(width - 120, height - 64);
    const QRectF area(beside ? Left + side + Gap : Left, top, side, side);
    // One spread serves both directions, which puts white exactly on the spontaneous activity.
    // With that at 10 and means from 4 to 13 the spread is 6: 4 maps to -1 and 13 to 0.5.
    double spread = 0;
    for (const double v : m.Means)
        if (std::isfinite(v))
            spread = std::max(spread, std::abs(v - m.Spontaneous));
    // Too few means would be read past their end by CellsImage. In that case an empty frame is
    // drawn, still with the colour bar and title.
    if (m.Side > 0 && m.Means.size() >= static_cast<std::size_t>(m.Side) * m.Side) {
        p.drawImage(area, CellsImage(m, spread));
        // The grid spans Side steps, centred; the axes in pixels right and up from the centre.
        const double pixels = m.Side * m.Step;
        // Drawing units per picture pixel, shared by the field outline and the ticks.
        const double scale = side / pixels;
        // Kept in order from left to right: front carries the vertical axis and back ends the row,
        // whether there is one panel or two.
        std::vector<QRectF> panels{area};
        if (beside) {
            const QRectF marked(Left, top, side, side);
            PaintMarked(p, marked, m.Marked, pixels);
            panels.insert(panels.begin(), marked);
            p.drawText(QRectF(marked.left(), 24, side, 16), Qt::AlignHCenter,
                       QCoreApplication::translate("ProbeCharts", "Marked map"));
            p.drawText(QRectF(area.left(), 24, side, 16), Qt::AlignHCenter,
                       QCoreApplication::translate("ProbeCharts", "Automatic map"));
        }
        if (m.FieldRadius && *m.FieldRadius > 0) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 1, Qt::DashLine));
            const double r = *m.FieldRadius * scale;
            p.drawEllipse(area.center(), r, r);
            // Smoothing is for the circle alone; the ticks and frames after it stay crisp.
            p.setRenderHint(QPainter::Antialiasing, false);
        }
        p.setPen(Qt::black);
        // Symmetric about 0, so one list serves both axes. A map 100 pixels wide gets -40, -20, 0,
        // 20 and 40.
        const std::vector<double> ticks = Ticks(-pixels / 2, pixels / 2);
        for (const QRectF& panel : panels)
            for (const double t : ticks) {
                const double x = panel.center().x() + t * scale;
                p.drawLine(QPointF(x, panel.bottom()), QPointF(x, panel.bottom() + 4));
                p.drawText(QRectF(x - 30, panel.bottom() + 4, 60, 14), Qt::AlignHCenter, Number(t));
            }
        for (const double t : ticks) {
            const double y = area.center().y() - t * scale;
            p.drawLine(QPointF(panels.front().left() - 4, y), QPointF(panels.front().left(), y));
            p.drawText(QRectF(0, y - 7, panels.front().left() - 6, 14), Qt::AlignRight | Qt::AlignVCenter, Number(t));
        }
        // Under the squares, from the picture's left edge to the colour bar; a translation too long
        // for that in a smaller font.
        const QString axes = QCoreApplication::translate("ProbeCharts", "x, y: pixels right and up from the centre");
        // Twice the smaller distance from the panels' middle to either limit, since the text is
        // centred there. One panel from 40 to 376 has 208 to its left and 182 to its right, so the
        // room is 364.
        const double room = 2 * std::min(panels.front().left() + (panels.back().right() - panels.front().left()) / 2,
                                         area.right() + 14 - (panels.back().right() + panels.front().left()) / 2);
        p.save();
        QFont font = p.font();
        const double wide = QFontMetricsF(font, p.device()).horizontalAdvance(axes);
        // A font has either a pixel size or a point size, and the other reads as not positive; the
        // one in use is scaled, down to 6 pixels or 5 points at the least.
        if (wide > room) {
            if (font.pixelSize() > 0)
                font.setPixelSize(std::max(6, static_cast<int>(font.pixelSize() * room / wide)));
            else
                font.setPointSizeF(std::max(5.0, font.pointSizeF() * room / wide));
            p.setFont(font);
        }
        const double middle = (panels.front().left() + panels.back().right()) / 2;
        p.drawText(QRectF(middle - room / 2, area.bottom() + 18, room, 16), Qt::AlignHCenter, axes);
        // Brings the full font size back for the colour bar's labels and the title.
        p.restore();
        for (const QRectF& panel : panels)
            p.drawRect(panel);
    } else {
        p.drawRect(area);
    }
    // The colour bar with its units.
    const QRectF bar(area.right() + 16, area.top(), 16, side);
    // Row 0 is the top and the most excitatory end. Sampling at the middle of the rows runs from
    // 0.996 down to -0.996.
    QImage scaleImage(1, 256, QImage::Format_RGB32);
    for (int k = 0; k < 256; ++k)
        scaleImage.setPixel(0, k, DivergingColour(1 - 2.0 * (k + 0.5) / 256));
    p.drawImage(bar, scaleImage);
    p.drawRect(bar);
    const QFontMetricsF fm(p.font(), p.device());
    double labelWidth = 0;
    // With a spread of 0 the three values are equal and their labels fall on one another at the
    // middle of the bar, showing one number.
    for (const double value : {m.Spontaneous + spread, m.Spontaneous, m.Spontaneous - spread}) {
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(Number(value)));
        const double y = value == m.Spontaneous ? bar.center().y() : value > m.Spontaneous ? bar.top() : bar.bottom();
        p.drawText(QRectF(bar.right() + 4, y - 8, width - bar.right() - 4, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   Number(value));
    }
    // The units along the bar, on a second line where the bar is too short for one.
    const QString units = QCoreApplication::translate("ProbeCharts", "mean spike frequency (spikes per time unit)");
    const double lines = fm.horizontalAdvance(units) > side + 40 ? 2 : 1;
    const double unitsAt = bar.right() + 8 + labelWidth + 4;
    // The title over the drawing, which need not fill the width.
    p.drawText(QRectF(0, 4, std::min(width, unitsAt + fm.height() * lines), 18), Qt::AlignHCenter, m.Title);
    // Needs no save of its own, as nothing is drawn after the units and the restore below undoes
    // it.
    p.translate(unitsAt, bar.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-side / 2 - 20, 0, side + 40, fm.height() * lines + 2), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               units);
    p.restore();
}

QImage DrawProbeMap(const ProbeMap& map, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintProbeMap(p, QSizeF(width, height), map);
    return image;
}

} // namespace virelon::pictures
