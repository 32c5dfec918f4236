/*
 * Judges points of the field by the sign of the model's weight there; single marks and the ON
 * centre's radius both go through the same table lookup. Points come in relative to the field
 * centre with y up, and are turned into picture pixels with y down before the table is read.
 */
#include "lesson/LessonScore.h"

#include "simulation/FieldGeometry.h"
#include "simulation/FieldTable.h"

#include <cmath>

namespace virelon::lesson {

namespace {
// Picture coordinates of a point given from the centre, x right and y up.
int PictureX(int x) { return ImageWidth / 2 + x; }
int PictureY(int y) { return ImageHeight / 2 - y; }

Region RegionOfWeight(double w)
{
    if (w > 0)
        return Region::On;
    if (w < 0)
        return Region::Off;
    return Region::Neither; // 0 and NaN
}

double WeightAt(const std::vector<sim::FieldPoint>& table, int px, int py)
{
    // The pixel gives a distance index and that index gives the weight. Neither is checked here,
    // so callers test the picture's bounds first.
    const auto pixel = static_cast<std::size_t>(PixelIndex(px, py));
    return table[static_cast<std::size_t>(sim::Geometry().DistanceId[pixel])].FieldWeight;
}

bool InPicture(int px, int py) { return px >= 0 && px < ImageWidth && py >= 0 && py < ImageHeight; }
} // namespace

Region RegionAt(const Model& m, int x, int y)
{
    const std::vector<sim::FieldPoint>& table = sim::FieldTableFor(m);
    // Compared in wide integers: a mark read from a file may hold any int.
    const long long px = ImageWidth / 2 + static_cast<long long>(x);
    const long long py = ImageHeight / 2 - static_cast<long long>(y);
    if (px < 0 || px >= ImageWidth || py < 0 || py >= ImageHeight)
        return Region::Neither;
    return RegionOfWeight(WeightAt(table, static_cast<int>(px), static_cast<int>(py)));
}

double TrueCentreRadius(const Model& m)
{
    const std::vector<sim::FieldPoint>& table = sim::FieldTableFor(m);
    int x = 0;
    // The bounds test must stay first, since it stops the walk before a column past the right edge
    // is looked up. Weights above 0 at x = 0 to 4 but not at 5 give a radius of 5.
    while (InPicture(PictureX(x), PictureY(0)) && RegionOfWeight(WeightAt(table, PictureX(x), PictureY(0))) == Region::On)
        ++x;
    return x;
}

MapScore ScoreMarks(const Model& m, std::vector<MapMark>& marks)
{
    MapScore score;
    for (MapMark& mark : marks) {
        const Region r = RegionAt(m, mark.X, mark.Y);
        // Over Neither both comparisons fail, so such a mark is wrong whether it is ON or OFF.
        mark.Right = mark.On ? r == Region::On : r == Region::Off;
        score.Right += mark.Right ? 1 : 0;
    }
    score.Made = static_cast<int>(marks.size());
    score.TrueCentreRadius = TrueCentreRadius(m);
    score.MarkedCentreRadius = MarkedCentreRadius(marks);
    return score;
}

} // namespace virelon::lesson
