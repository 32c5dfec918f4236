#include "pictures/Pictures.h"

#include "pictures/Palette.h"

#include "simulation/FieldGeometry.h"
#include "simulation/FieldTable.h"

#include <QColor>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace virelon::pictures {

namespace {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The palette's ON colour for a positive weight, its OFF colour for a negative one, each channel
// scaled by |weight|; full intensity from |weight| 0.1 on.
Rgb WeightColour(double weight, const Palette& palette)
{
    if (std::isnan(weight))
        weight = 0;  // a NaN weight would otherwise reach the integer conversion
    double v = 10 * weight;
    if (v > 1)
        v = 1;
    if (v < -1)
        v = -1;
    // -v, not v times -1: the standard palette's red is then floor(-255 * v) exactly as before.
    const QRgb full = v < 0 ? palette.offField : palette.onField;
    const double share = v < 0 ? -v : v;
    // share is 0 to 1 and never NaN here, so the product is never below 0 and the conversion,
    // which cuts towards 0, is the floor without a call.
    const auto scaled = [share](int channel) { return static_cast<int>(channel * share); };
    return {scaled(qRed(full)), scaled(qGreen(full)), scaled(qBlue(full))};
}

Rgb RimColour(const Palette& palette) { return {qRed(palette.rim), qGreen(palette.rim), qBlue(palette.rim)}; }

Rgb FieldPixelColour(const Model& m, const sim::FieldWeights& weights, int x, int y)
{
    const int dx = ImageWidth / 2 - x;
    const int dy = ImageHeight / 2 - y;
    const double r = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    const Palette& palette = PaletteOf(m);
    if (std::fabs(r - m.RadiusOfReceptiveField) <= 1)
        return RimColour(palette);
    return WeightColour(weights[PixelIndex(x, y)], palette);
}

int Brightened(int channel, int brightening)
{
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{channel} + brightening, 0, 255));
}

bool Lit(const Model& m, int x, int y) { return m.StimulusMask[static_cast<std::size_t>(PixelIndex(x, y))] > 0; }

// The pixel loops below rely on the stored layout; anything else is brought to it first.
void EnsureStoredLayout(QImage& picture)
{
    if (picture.width() != ImageWidth || picture.height() != ImageHeight)
        picture = MakeStoredPicture();
    else if (picture.format() != QImage::Format_RGB32)
        picture.convertTo(QImage::Format_RGB32);
}

bool OnRim(const Model& m, std::int32_t squaredDistance)
{
    return std::fabs(std::sqrt(static_cast<double>(squaredDistance)) - m.RadiusOfReceptiveField) <= 1;
}

// The planes hold the field build's table: each distance's colour once, then the picture row by
// row. A row of the picture is a column of the planes mirrored over the diagonal, and the mirror
// keeps the distance from the centre, so the distance ids are read in memory order too.
void DrawFieldFromTable(const Model& m, const std::vector<sim::FieldPoint>& table, QImage& picture)
{
    static_assert(ImageWidth == ImageHeight && ImageWidth % 2 == 0);
    const sim::FieldGeometry& g = sim::Geometry();
    const Palette& palette = PaletteOf(m);
    thread_local std::vector<QRgb> colour;
    colour.resize(table.size());
    const auto colourOf = [&](std::size_t id) {
        const Rgb rgb =
            OnRim(m, g.DistinctSquares[id]) ? RimColour(palette) : WeightColour(table[id].FieldWeight, palette);
        return qRgb(rgb.red, rgb.green, rgb.blue);
    };
    // Outside the field every weight is 0, and the distance to the radius grows with the distance
    // from the centre: past the rim just outside, every distance has the colour of weight 0.
    const auto inside = static_cast<std::size_t>(sim::InsideDistanceCount(m.RadiusOfReceptiveField));
    std::size_t id = 0;
    for (; id < std::min(inside, table.size()); ++id)
        colour[id] = colourOf(id);
    for (; id < table.size() && OnRim(m, g.DistinctSquares[id]); ++id)
        colour[id] = colourOf(id);
    if (id < table.size())
        std::fill(colour.begin() + static_cast<std::ptrdiff_t>(id), colour.end(), colourOf(id));
    for (int y = 0; y < ImageHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const sim::DistanceIdType* id = &g.DistanceId[static_cast<std::size_t>(PixelIndex(y, 0))];
        for (int x = 0; x < ImageWidth; ++x)
            row[x] = colour[static_cast<std::size_t>(id[x])];
    }
}

} // namespace

QImage MakeStoredPicture()
{
    QImage picture(ImageWidth, ImageHeight, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 0));
    return picture;
}

void FillWhite(QImage& picture) { picture.fill(QColor(255, 255, 255)); }

void DrawReceptiveField(const Model& m, QImage& picture)
{
    EnsureStoredLayout(picture);
    if (m.GraphicsEngine == 2) {
        const sim::FieldWeights weights(m);
        for (int y = 0; y < ImageHeight; ++y)
            for (int x = 0; x < ImageWidth; ++x) {
                const Rgb c = FieldPixelColour(m, weights, x, y);
                picture.setPixel(x, y, qRgb(c.red, c.green, c.blue));
            }
        return;
    }
    // Both the rim and the colour depend on a pixel only through its distance from the centre
    // and its weight, and the pixels at one distance share their weight after a field build: the
    // colour is worked out once per distance and weight, and the planes are read in memory order.
    const sim::FieldGeometry& g = sim::Geometry();
    if (const std::vector<sim::FieldPoint>* table = sim::HeldFieldTable(m)) {
        DrawFieldFromTable(m, *table, picture);
        return;
    }
    const std::size_t ids = g.DistinctSquares.size();
    thread_local std::vector<std::uint8_t> rim;
    thread_local std::vector<std::uint64_t> known; // the weight's bits the colour was worked out for
    thread_local std::vector<QRgb> colour;
    rim.resize(ids);
    known.assign(ids, 0);
    colour.assign(ids, 0); // 0 (no alpha) is never a stored colour: nothing worked out yet
    for (std::size_t id = 0; id < ids; ++id)
        rim[id] = OnRim(m, g.DistinctSquares[id]);
    const Palette& palette = PaletteOf(m);
    uchar* bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    for (int x = 0; x < ImageWidth; ++x)
        for (int y = 0; y < ImageHeight; ++y) {
            const int p = PixelIndex(x, y);
            const std::size_t id = static_cast<std::size_t>(g.DistanceId[static_cast<std::size_t>(p)]);
            QRgb c = palette.rim;
            if (!rim[id]) {
                const double weight = m.FieldWeight[static_cast<std::size_t>(p)];
                const std::uint64_t w = std::bit_cast<std::uint64_t>(weight);
                if (colour[id] == 0 || known[id] != w) {
                    const Rgb rgb = WeightColour(weight, palette);
                    known[id] = w;
                    colour[id] = qRgb(rgb.red, rgb.green, rgb.blue);
                }
                c = colour[id];
            }
            std::memcpy(bits + y * bytesPerLine + x * 4, &c, sizeof c);
        }
}

void BrightenStimulus(const Model& m, QImage& picture)
{
    EnsureStoredLayout(picture);
    const int add = static_cast<int>(std::int64_t{m.StimulusBrightening} * PaletteOf(m).brighteningPercent / 100);
    if (m.GraphicsEngine == 2) {
        for (int y = 0; y < ImageHeight; ++y)
            for (int x = 0; x < ImageWidth; ++x) {
                if (!Lit(m, x, y))
                    continue;
                // Channel by channel through the single-pixel access, re-reading each time.
                QRgb c = picture.pixel(x, y);
                picture.setPixel(x, y, qRgb(Brightened(qRed(c), add), qGreen(c), qBlue(c)));
                c = picture.pixel(x, y);
                picture.setPixel(x, y, qRgb(qRed(c), Brightened(qGreen(c), add), qBlue(c)));
                c = picture.pixel(x, y);
                picture.setPixel(x, y, qRgb(qRed(c), qGreen(c), Brightened(qBlue(c), add)));
            }
        return;
    }
    // The mask is stored column after column and the picture row after row. A band of columns at
    // a time reads each of the band's mask columns in its memory order while each row of the band
    // is one cache line of the picture, so both stream through the cache once. The band goes down
    // in blocks of rows: a block's mask values are first tested a vector of two at a time, and only
    // a block with a lit pixel is walked pixel by pixel.
    constexpr int Band = 16;
    constexpr int Block = 20;
    static_assert(ImageHeight % Block == 0 && Block % 2 == 0);
    using Doubles = double __attribute__((vector_size(16)));
    using Longs = std::int64_t __attribute__((vector_size(16)));
    const int bytesPerPixel = picture.depth() / 8;
    const qsizetype bytesPerLine = picture.bytesPerLine();
    uchar* bits = picture.bits();
    const double* mask = m.StimulusMask.data();
    for (int x0 = 0; x0 < ImageWidth; x0 += Band) {
        const int x1 = std::min(x0 + Band, ImageWidth);
        for (int y0 = 0; y0 < ImageHeight; y0 += Block) {
            Longs lit = {0, 0};
            for (int x = x0; x < x1; ++x)
                for (int y = y0; y < y0 + Block; y += 2) {
                    Doubles v;
                    std::memcpy(&v, &mask[PixelIndex(x, y)], sizeof v);
                    lit |= v > 0;
                }
            if ((lit[0] | lit[1]) == 0)
                continue;
            uchar* row = bits + y0 * bytesPerLine + static_cast<qsizetype>(x0) * bytesPerPixel;
            for (int y = y0; y < y0 + Block; ++y, row += bytesPerLine) {
                uchar* pixel = row;
                for (int x = x0; x < x1; ++x, pixel += bytesPerPixel) {
                    if (!(mask[PixelIndex(x, y)] > 0))
                        continue;
                    pixel[2] = static_cast<uchar>(Brightened(pixel[2], add));
                    pixel[1] = static_cast<uchar>(Brightened(pixel[1], add));
                    pixel[0] = static_cast<uchar>(Brightened(pixel[0], add));
                }
            }
        }
    }
}

} // namespace virelon::pictures
