// The bars drawn straight into the pixels against the painter they stand for: one drawLines call
// with the chart's pen, on the same picture.

#include "pictures/Drawing.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace virelon::pictures {
namespace {

QImage White500()
{
    QImage picture(500, 500, QImage::Format_RGB32);
    picture.fill(White);
    return picture;
}

QImage ByThePainter(const std::vector<QLine>& lines, const QColor& colour)
{
    QImage picture = White500();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(CanvasPen(colour, 1));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    return picture;
}

QImage Direct(const std::vector<QLine>& lines, const QColor& colour)
{
    QImage picture = White500();
    DrawVerticalLines(picture, lines, colour);
    return picture;
}

// Bars from a common baseline in consecutive columns, as the PSTH chart draws them: lengths of 0,
// turns between up and down, ends on and just beyond the picture's border, and clamped
// coordinates far outside.
TEST(VerticalLines, GiveThePixelsOfOnePainterCall)
{
    const std::vector<int> edges{-100000, -3, -2, -1, 0, 1, 2, 35, 250, 497, 498, 499, 500, 501, 502, 100000};
    std::mt19937 random(7);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int run = 0; run < 600; ++run) {
        const int baseline = run % 3 == 0 ? edges[static_cast<std::size_t>(pick(0, 15))] : pick(-5, 505);
        const int firstColumn = pick(-4, 40);
        std::vector<QLine> bars;
        for (int k = 0, n = pick(1, 520); k < n; ++k) {
            int end = 0;
            switch (pick(0, 3)) {
            case 0: end = edges[static_cast<std::size_t>(pick(0, 15))]; break;
            case 1: end = baseline + pick(-2, 2); break;
            case 2: end = pick(-100000, 100000); break;
            default: end = pick(-5, 505);
            }
            bars.emplace_back(firstColumn + k, baseline, firstColumn + k, end);
        }
        ASSERT_TRUE(Direct(bars, Yellow) == ByThePainter(bars, Yellow)) << "run " << run << ", baseline " << baseline;
    }
}

TEST(VerticalLines, OtherLinesAndFormatsGoThroughThePainter)
{
    const std::vector<QLine> slanted{{10, 10, 40, 200}, {50, 400, 60, 20}};
    EXPECT_TRUE(Direct(slanted, Gray) == ByThePainter(slanted, Gray));

    const std::vector<QLine> bars{{10, 100, 10, 300}, {11, 100, 11, 20}};
    QImage argb = White500().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    DrawVerticalLines(argb, bars, Gray);
    EXPECT_TRUE(argb.convertToFormat(QImage::Format_RGB32) == ByThePainter(bars, Gray));
}

} // namespace
} // namespace virelon::pictures
