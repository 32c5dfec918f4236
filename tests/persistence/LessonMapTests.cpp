#include "persistence/LessonMap.h"

#include "model/Errors.h"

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

// What the window writes reads back whole, before and after the reveal, with and without name and
// seed, and at the ends of the ranges a mark and a seed may hold.
TEST(LessonMapFile, ReadsBackWhatItWrites)
{
    LessonMap before;
    before.Title = "Map it";
    before.Marks = {{0, 5, true}, {-2147483647 - 1, 2147483647, false}};
    LessonMap after = before;
    after.Name = "Ann Lee";
    after.Seed = 4294967295u;
    after.Marks[0].Right = true;
    after.Score = MapScore{1, 2, 37, 5};
    LessonMap empty;
    empty.Seed = 0;
    test::TempFolder folder;
    for (const LessonMap& map : {before, after, empty}) {
        SCOPED_TRACE(MapText(map));
        SaveLessonMap(folder.File("m.txt"), map);
        const LessonMap read = ReadLessonMap(folder.File("m.txt"));
        EXPECT_EQ(read.Title, map.Title);
        EXPECT_EQ(read.Name, map.Name);
        EXPECT_EQ(read.Seed, map.Seed);
        EXPECT_EQ(read.Marks, map.Marks);
        ASSERT_EQ(read.Score.has_value(), map.Score.has_value());
        if (map.Score) {
            EXPECT_EQ(read.Score->Right, map.Score->Right);
            EXPECT_EQ(read.Score->Made, map.Score->Made);
            EXPECT_EQ(read.Score->TrueCentreRadius, map.Score->TrueCentreRadius);
            EXPECT_EQ(read.Score->MarkedCentreRadius, map.Score->MarkedCentreRadius);
        }
    }
    // A carriage return the line end does not take is a blank, as the writer makes it: the title
    // then reads the same after a write.
    const LessonMap cr = LessonMapOfText("Virelon receptive-field map\r\nLesson=x\r\r\nName=A\rB\nSeed=00\n", "cr.txt");
    EXPECT_EQ(cr.Title, "x ");
    EXPECT_EQ(cr.Name, "A B");
    EXPECT_EQ(cr.Seed, 0u);
    EXPECT_EQ(LessonMapOfText(MapText(cr), "cr.txt").Title, "x ");
    EXPECT_THROW(ReadLessonMap(folder.File("none.txt")), VirelonError);
    // Too big to be a map: refused without reading it all.
    test::WriteFile(folder.File("big.txt"), std::string(17u << 20, 'x'));
    EXPECT_THROW(ReadLessonMap(folder.File("big.txt")), VirelonError);
}

} // namespace
} // namespace virelon
