#include "pictures/Pictures.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace virelon::pictures {

namespace {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Green for a positive weight, red for a negative one; full intensity from |weight| 0.1 on.
Rgb WeightColour(double weight)
{
    if (std::isnan(weight))
        weight = 0;  // a NaN weight would otherwise reach the integer conversion
    double v = 10 * weight;
    if (v > 1)
        v = 1;
    if (v < -1)
        v = -1;
    if (v < 0)
        return {static_cast<int>(std::floor(-255 * v)), 0, 0};
    return {0, static_cast<int>(std::floor(255 * v)), 0};
}

Rgb FieldPixelColour(const Model& m, int x, int y)
{
    const int dx = ImageWidth / 2 - x;
    const int dy = ImageHeight / 2 - y;
    const double r = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    if (std::fabs(r - m.RadiusOfReceptiveField) <= 1)
        return {0, 0, 255};  // the rim
    return WeightColour(m.FieldWeight[static_cast<std::size_t>(PixelIndex(x, y))]);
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
        for (int y = 0; y < ImageHeight; ++y)
            for (int x = 0; x < ImageWidth; ++x) {
                const Rgb c = FieldPixelColour(m, x, y);
                picture.setPixel(x, y, qRgb(c.red, c.green, c.blue));
            }
        return;
    }
    const int bytesPerPixel = picture.depth() / 8;
    for (int y = 0; y < ImageHeight; ++y) {
        uchar* pixel = picture.scanLine(y);
        for (int x = 0; x < ImageWidth; ++x, pixel += bytesPerPixel) {
            const Rgb c = FieldPixelColour(m, x, y);
            pixel[0] = static_cast<uchar>(c.blue);
            pixel[1] = static_cast<uchar>(c.green);
            pixel[2] = static_cast<uchar>(c.red);
            if (bytesPerPixel == 4)
                pixel[3] = 0xFF;
        }
    }
}

void BrightenStimulus(const Model& m, QImage& picture)
{
    EnsureStoredLayout(picture);
    const int add = m.StimulusBrightening;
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
    const int bytesPerPixel = picture.depth() / 8;
    for (int y = 0; y < ImageHeight; ++y) {
        uchar* pixel = picture.scanLine(y);
        for (int x = 0; x < ImageWidth; ++x, pixel += bytesPerPixel) {
            if (!Lit(m, x, y))
                continue;
            pixel[2] = static_cast<uchar>(Brightened(pixel[2], add));
            pixel[1] = static_cast<uchar>(Brightened(pixel[1], add));
            pixel[0] = static_cast<uchar>(Brightened(pixel[0], add));
        }
    }
}

} // namespace virelon::pictures
