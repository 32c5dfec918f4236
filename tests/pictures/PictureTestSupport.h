#pragma once
// Pixel checks for the picture tests: colours by name, the colour at a pixel, and the pixels that
// differ from a background.

#include "support/NonFinite.h"

#include <QImage>

#include <ostream>

namespace virelon::test {

struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
    return os << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

inline Rgb At(const QImage& picture, int x, int y)
{
    const QRgb c = picture.pixel(x, y);
    return {qRed(c), qGreen(c), qBlue(c)};
}

inline const Rgb kBlack{0, 0, 0};
inline const Rgb kWhite{255, 255, 255};
inline const Rgb kRed{255, 0, 0};
inline const Rgb kGreen{0, 255, 0};
inline const Rgb kBlue{0, 0, 255};
inline const Rgb kYellow{255, 255, 0};
inline const Rgb kGray{128, 128, 128};
inline const Rgb kSilver{192, 192, 192};

// Pixels in the rectangle [x0, x1] x [y0, y1] that differ from `background`.
inline int CountOther(const QImage& picture, int x0, int y0, int x1, int y1, Rgb background)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += At(picture, x, y) == background ? 0 : 1;
    return n;
}

} // namespace virelon::test
