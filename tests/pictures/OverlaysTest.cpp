/*
 * Draws the preview disc and the range markers onto pictures of one flat colour, then reads single
 * pixels or counts the changed ones, so that a missing stroke and a stray one both show. Both
 * overlays also get extreme coordinates, which must mark no pixel they do not cover.
 */
#include "PictureTestSupport.h"

#include "pictures/Overlays.h"
#include "pictures/Pictures.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

using namespace virelon;
using namespace virelon::pictures;
using namespace virelon::test;

namespace {

// Green is neither the disc's white nor its outline's black, so untouched pixels stay
// recognisable.
QImage GreenPicture()
{
    QImage picture = MakeStoredPicture();
    picture.fill(QColor(0, 255, 0));
    return picture;
}

} // namespace

TEST(PreviewDisc, WhiteDiscWithBlackOutlineInsideTheBox)
{
    for (int penWidth : {1, 2}) {
        QImage p = GreenPicture();
        // Corners as the stimulus preview gives them: y1 below the centre, y2 above it.
        DrawPreviewDisc(p, 200, 300, 300, 200, penWidth);
        EXPECT_EQ(At(p, 250, 250), kWhite) << penWidth;
        EXPECT_EQ(At(p, 210, 250), kWhite) << penWidth;
        for (auto [x, y] : {std::pair{200, 250}, {300, 250}, {250, 200}, {250, 300}})
            EXPECT_EQ(At(p, x, y), kBlack) << penWidth << " at " << x << "," << y;
        // (205, 205) lies inside the box but about 64 pixels from the centre, beyond the disc's
        // radius of 50.
        for (auto [x, y] : {std::pair{198, 250}, {302, 250}, {250, 198}, {250, 302}, {205, 205}})
            EXPECT_EQ(At(p, x, y), kGreen) << penWidth << " at " << x << "," << y;
    }
}

TEST(PreviewDisc, ExtremeBoxesAreSafe)
{
    QImage p = GreenPicture();
    DrawPreviewDisc(p, 1e9, 1e9, 1e9 + 20, 1e9 + 20, 1);   // wholly outside
    DrawPreviewDisc(p, -1e300, 600, -1e299, 700, 1);
    DrawPreviewDisc(p, NaN, 0, 10, 10, 1);
    EXPECT_EQ(CountOther(p, 0, 0, 499, 499, kGreen), 0);

    // The outline falls far outside the picture, so every pixel must be white.
    DrawPreviewDisc(p, -Inf, -1e300, 1e300, Inf, 2);      // covers the whole picture
    EXPECT_EQ(CountOther(p, 0, 0, 499, 499, kWhite), 0);
}

TEST(RangeMarkers, BlackColumnsAtPlotLeftPlusPoints)
{
    QImage p = MakeStoredPicture();
    FillWhite(p);
    DrawRangeMarkers(p, 35, 10, 100);
    for (int x : {45, 135})
        for (int y : {0, 250, 499})
            EXPECT_EQ(At(p, x, y), kBlack) << x << "," << y;
    EXPECT_EQ(At(p, 90, 250), kWhite);
    EXPECT_EQ(CountOther(p, 0, 0, 499, 499, kWhite), 2 * 2 * 500); // two lines, 2 pixels wide

    QImage q = MakeStoredPicture();
    FillWhite(q);
    // INT_MAX plus INT_MAX does not fit an int; the next call puts its columns at 1035 and -965,
    // off the picture.
    DrawRangeMarkers(q, INT_MAX, INT_MAX, INT_MIN);
    DrawRangeMarkers(q, 35, 1000, -1000);
    EXPECT_EQ(CountOther(q, 0, 0, 499, 499, kWhite), 0);
}
