/*
 * Pins the exact text of a lesson map before and after its reveal, both as a string and as a saved
 * file, and the radius that the revealed text works out from the ON marks.
 */
#include "persistence/LessonMap.h"

#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

namespace virelon {
namespace {

TEST(LessonMapFile, MarksBeforeAndAfterTheReveal)
{
    LessonMap map;
    map.Title = "Two\nlines";
    map.Marks = {{0, 5, true}, {-30, 40, true}, {60, 0, false}};
    EXPECT_EQ(MapText(map), "Virelon receptive-field map\nLesson=Two lines\nON 0 5\nON -30 40\nOFF 60 0\n");

    map.Seed = 7;
    map.Marks[1].Right = false;
    map.Marks[0].Right = map.Marks[2].Right = true;
    // The ON marks lie at distances 5 and sqrt(900 + 1600) = 50, so 50 is the marked radius: a
    // mark judged wrong still counts, the OFF mark at 60 does not.
    map.Score = MapScore{2, 3, 37, MarkedCentreRadius(map.Marks)};
    test::TempFolder folder;
    SaveLessonMap(folder.File("m.txt"), map);
    EXPECT_EQ(test::ReadFile(folder.File("m.txt")),
              "Virelon receptive-field map\nLesson=Two lines\nSeed=7\nON 0 5 right\nON -30 40 wrong\nOFF 60 0 right\n"
              "Revealed=1\nRight=2\nMade=3\nTrueCentreRadius=37\nMarkedCentreRadius=50\n");
}

TEST(LessonMapFile, MarkedRadiusIsTheFarthestOnMark)
{
    EXPECT_EQ(MarkedCentreRadius({}), 0);
    EXPECT_EQ(MarkedCentreRadius({{100, 0, false}}), 0); // OFF marks say nothing of the centre
    EXPECT_EQ(MarkedCentreRadius({{3, 4, true}, {100, 0, false}, {-6, -8, true}}), 10);
}

} // namespace
} // namespace virelon
