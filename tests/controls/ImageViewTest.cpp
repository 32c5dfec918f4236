/*
 * Draws a known picture through an ImageView into an off-screen image and compares the pixels,
 * then sends mouse events and reads the positions the view signals. The drawing tests share two
 * helpers: one makes a picture in which blending would show, the other plays a screen of a chosen
 * pixel ratio. The pointer test needs no drawing, only a view as large as its picture.
 */
#include "controls/ImageView.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace virelon {
namespace {

// A picture whose neighbouring pixels all differ, so any blending between them shows.
QImage Checkerboard(int size)
{
    QImage picture(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(0, 255, 0) : qRgb(255, 0, 0));
    return picture;
}

// A view of `picture`, drawn as a screen of the given device pixel ratio would show it.
QImage Shown(const QImage& picture, qreal ratio)
{
    ImageView view;
    view.resize(picture.size());
    view.Assign(picture);
    // In device pixels: 500 at ratio 1.5 gives 750.
    QImage screen(view.size() * ratio, QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    // Black is not in the checkerboard, so any part the view leaves unpainted fails both drawing
    // tests.
    screen.fill(Qt::black);
    view.render(&screen);
    screen.setDevicePixelRatio(1);
    return screen;
}

TEST(ImageView, EveryPicturePixelBecomesASharpBlockAtRatioTwo)
{
    const QImage picture = Checkerboard(500);
    const QImage screen = Shown(picture, 2);
    ASSERT_EQ(screen.size(), QSize(1000, 1000));
    // Halving maps each two-by-two block to one picture pixel: columns 6 and 7 both show column 3.
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x)
            if (screen.pixel(x, y) != picture.pixel(x / 2, y / 2))
                FAIL() << "screen pixel " << x << "," << y << " is " << std::hex << screen.pixel(x, y);
}

TEST(ImageView, FractionalRatioShowsOnlyThePicturesColours)
{
    const QImage screen = Shown(Checkerboard(500), 1.5);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            // At 1.5 the blocks cannot all be equally wide, so only the colours are checked, not
            // where they fall.
            const QRgb c = screen.pixel(x, y);
            if (c != qRgb(0, 255, 0) && c != qRgb(255, 0, 0))
                FAIL() << "blended pixel at " << x << "," << y << ": " << std::hex << c;
        }
}

TEST(ImageView, PointerPositionsAreInPicturePixels)
{
    ImageView view;
    view.resize(500, 500);
    view.Assign(Checkerboard(500));
    view.show();
    QSignalSpy moved(&view, &ImageView::MouseMoved);
    QSignalSpy released(&view, &ImageView::MouseReleased);
    QTest::mouseMove(&view, QPoint(123, 456));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(499, 7));
    // More than one move may be signalled, so the last one counts; the release must come exactly
    // once.
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.last().at(0).toInt(), 123);
    EXPECT_EQ(moved.last().at(1).toInt(), 456);
    ASSERT_EQ(released.size(), 1);
    EXPECT_EQ(released.last().at(0).toInt(), 499);
    EXPECT_EQ(released.last().at(1).toInt(), 7);
}

} // namespace
} // namespace virelon
