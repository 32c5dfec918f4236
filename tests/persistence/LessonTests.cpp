/*
 * Checks the lesson file from both sides: a Lesson is written into a [Lesson] section behind the
 * neuron's parameters and must read back equal, while loading and saving the parameters must leave
 * that section alone. Hand-edited switches and lists are read leniently, but unknown names and
 * ranges a draw cannot honour are refused. The last tests draw a neuron from such ranges and a
 * seed, which has to repeat exactly, and read the seed from text. The file tests work in a
 * TempFolder, and Lesson's == decides whether a round trip lost something.
 */
#include "persistence/Lesson.h"

#include "model/Errors.h"
#include "persistence/Settings.h"
#include "support/FileTestSupport.h"
#include "support/ParameterFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace virelon {
namespace {

using test::ParameterFileText;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

Lesson FullLesson()
{
    Lesson l;
    l.Title = "Mapping an ON-centre cell";
    // Holds real line breaks, an empty line and, in the path, a backslash followed by n as plain
    // text. An escape that left the backslash alone would read that path back with a line break in
    // it.
    l.Instructions = "Move the stimulus.\nWatch the PSTH.\n\nMark C:\\points\\n as ON or OFF.";
    l.HideReceptiveField = true;
    l.Locked = {"RadiusOfStimulus", "InvertedStimulus"};
    l.AllowReveal = true;
    l.RandomSeedAsked = true;
    l.RandomRanges = {{Param::DistanceToSoma, 5, 30}, {Param::Speed, 4, 12}};
    return l;
}

TEST(LessonFile, RoundTripKeepsEveryFieldAndTheParameters)
{
    TempFolder folder;
    const std::string path = folder.File("lab.vlesson");
    const std::string parameters = ParameterFileText({{"Parameter1", "7"}});
    WriteFile(path, parameters);
    // The file already holds parameters, and WriteLesson must add its section to them, not replace
    // the file. A line break becomes a backslash and an n, and a backslash is doubled, so reading
    // can tell the two apart.
    WriteLesson(path, FullLesson());
    EXPECT_EQ(ReadLesson(path), FullLesson());
    // The parameters stay as they were, the lesson follows them, each instruction on one line.
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.substr(0, parameters.size()), parameters);
    EXPECT_NE(text.find("Instructions=Move the stimulus.\\nWatch the PSTH.\\n\\nMark C:\\\\points\\\\n as ON"),
              std::string::npos);
    EXPECT_NE(text.find("Locked=RadiusOfStimulus,InvertedStimulus\n"), std::string::npos);
    EXPECT_NE(text.find("RandomDistanceToSoma=5,30\n"), std::string::npos);
}

TEST(LessonFile, LoadingAsParametersIgnoresTheLessonAndKeepsIt)
{
    TempFolder folder;
    const std::string plain = folder.File("plain.txt"), lesson = folder.File("lab.vlesson");
    WriteFile(plain, ParameterFileText({{"DistanceToSoma", "25"}}));
    WriteFile(lesson, ParameterFileText({{"DistanceToSoma", "25"}}));
    WriteLesson(lesson, FullLesson());
    Model fromPlain, fromLesson;
    LoadParameterFile(fromPlain, plain);
    LoadParameterFile(fromLesson, lesson);
    EXPECT_EQ(fromLesson.DistanceToSoma, 25);
    EXPECT_EQ(fromLesson.Speed, fromPlain.Speed);
    EXPECT_EQ(fromLesson.RadiusOfStimulus, fromPlain.RadiusOfStimulus);
    // Saving parameters into the lesson file keeps its [Lesson] section.
    ParameterTexts texts{"106", "0.05", "18", "9", "13", true, false, "36", "0", "30", "0", false, "30", "0.3"};
    // Now the parameter writer runs over the file: it puts in its own values and must carry the
    // section over.
    SaveParameterFile(lesson, texts);
    EXPECT_EQ(ReadLesson(lesson), FullLesson());
}

TEST(LessonFile, PlainParameterFileIsNoLesson)
{
    TempFolder folder;
    const std::string path = folder.File("plain.txt");
    WriteFile(path, ParameterFileText());
    EXPECT_FALSE(IsLessonFile(path));
    EXPECT_THROW(ReadLesson(path), VirelonError);
    EXPECT_THROW(ReadLesson(folder.File("absent.vlesson")), VirelonError);
}

TEST(LessonFile, HandEditedValuesAreReadOrRefused)
{
    struct Case {
        const char* lines;
        bool refused;
    };
    // Speed runs from 0 to 26, so 27 is just past its end. Empty names in Locked are dropped and
    // blanks trimmed, but an unknown name refuses the lesson, as does a range that is reversed,
    // not finite or without its second number.
    const Case cases[] = {
        {"Title=T\nHideReceptiveField=yes\nAllowReveal=2\n", false}, // not 0/1: "yes" off, 2 on
        {"Locked= Speed , ,Period,\n", false},
        {"Locked=Speed,Colour\n", true},
        {"RandomSpeed=12,4\n", true},
        {"RandomSpeed=nan,4\n", true},
        {"RandomSpeed=1e308,inf\n", true},
        {"RandomSpeed=-1e308,1e308\n", true}, // the draw would reach infinity
        {"RandomSpeed=0,27\n", true},          // beyond the bar: a clamped draw is another neuron
        {"RandomExponentialDecay=-0.001,0.5\n", true},
        {"RandomTimeScale=0.0009,0.5\n", true},
        {"RandomSpeed=3\n", true},
        {"RandomRadiusOfReceptiveField=1,2\nTitle=x\n", false}, // a result: not drawn, ignored
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string path = folder.File("l.vlesson");
        WriteFile(path, ParameterFileText() + "[Lesson]\n" + c.lines);
        if (c.refused) {
            EXPECT_THROW(ReadLesson(path), VirelonError);
            continue;
        }
        const Lesson l = ReadLesson(path);
        // Holds for all three accepted cases: two name no range, and the third names a result,
        // which is not drawn.
        EXPECT_TRUE(l.RandomRanges.empty());
        // The title picks out the first case; the last one is titled x.
        if (l.Title == "T") {
            EXPECT_FALSE(l.HideReceptiveField);
            EXPECT_TRUE(l.AllowReveal);
        }
        if (!l.Locked.empty()) {
            EXPECT_EQ(l.Locked, (std::vector<std::string>{"Speed", "Period"}));
        }
    }
}

// What "Save as lesson..." writes opens again as the same lesson with the same neuron, also over
// a file that held another lesson.
TEST(LessonFile, SavedLessonOpensAgainAsTheSameLesson)
{
    // Even with nothing set the save must leave a mark in the file, since IsLessonFile has to know
    // it again.
    Lesson empty;
    Lesson texts;
    texts.Title = "Ön- und Aus-Zentren: 50% \\ [ON]=1";
    texts.Instructions = "First line.\n\n  Indented third line;\nC:\\n is no break.\n";
    texts.Locked = LockableNames();
    Lesson everyRange = FullLesson();
    everyRange.RandomRanges.clear();
    // Min and Max are divided by Scale as doubles, as an integer division would cut the fraction.
    // For Speed, from 0 to 26, the bounds become 26 / 3 = 8.67 and 26 x 6 / 7 = 22.29, in order
    // and inside the range.
    for (const ParameterRange& p : ParameterRanges)
        if (IsDrawable(p.Id)) {
            // Bounds that 15 digits do not give back, inside the bar's range.
            const double low = p.Min / double(p.Scale), span = (p.Max - p.Min) / double(p.Scale);
            everyRange.RandomRanges.push_back({p.Id, low + span / 3, low + span * 6 / 7});
        }
    Lesson noRanges = FullLesson();
    noRanges.RandomSeedAsked = false;
    noRanges.RandomRanges.clear();
    struct Case {
        const char* name;
        std::string before; // the file's text before the save; empty: no file
        Lesson lesson;
    };
    // Holds three ranges that the new lesson lacks. Were one of these lines left in the file, the
    // lesson read back would have a range too many and the comparison would fail.
    const std::string otherLesson = ParameterFileText() + "\n[Lesson]\nTitle=Old\nRandomSpeed=1,2\nRandomPeriod=3,4\n"
                                    "Locked=Speed\nRandomTimeScale=0.1,0.2\n";
    const Case cases[] = {
        {"full", "", FullLesson()},
        {"nothing set", "", empty},
        {"texts and every name locked", "", texts},
        {"every drawable parameter", "", everyRange},
        {"over another lesson", otherLesson, noRanges},
        {"over a parameter file with notes", "; the class of 2026\n" + ParameterFileText({{"Parameter1", "3"}}),
         FullLesson()},
    };
    const ParameterTexts values{"106", "0.025", "12", "7", "9", false, true, "20", "-15", "40", "45", true, "12", "0.5"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File("lab.vlesson");
        if (!c.before.empty())
            WriteFile(path, c.before);
        SaveLessonFile(path, values, c.lesson);
        EXPECT_TRUE(IsLessonFile(path));
        EXPECT_EQ(ReadLesson(path), c.lesson);
        Model m;
        LoadParameterFile(m, path);
        EXPECT_EQ(m.ExponentialDecay, 0.025);
        EXPECT_EQ(m.DistanceToSoma, 12);
        EXPECT_EQ(m.Speed, 7);
        EXPECT_EQ(m.Period, 9);
        EXPECT_EQ(m.StimulusType, 2);
        EXPECT_EQ(m.StimulusXOffset, -15);
        EXPECT_EQ(m.RotationOfStimulus, 45);
        EXPECT_EQ(m.InvertedStimulus, 1);
        EXPECT_EQ(m.TimeScale, 0.5);
        // rfind from position 0 can match at the start alone, so this asks whether the file still
        // begins with the note.
        if (c.before.find("; the class") == 0) {
            EXPECT_EQ(ReadFile(path).rfind("; the class of 2026\n", 0), 0u) << "the teacher's note stays";
        }
    }
}

TEST(LessonFile, SaveThatFailsLeavesTheFileAsItWas)
{
    TempFolder folder;
    const std::string path = folder.File("lab.vlesson");
    const std::string before = ParameterFileText() + "\n[Lesson]\nTitle=Kept\n";
    WriteFile(path, before);
    // The speed "fast" is no number. The save has to refuse it and leave the old lesson unchanged,
    // byte for byte.
    ParameterTexts bad{"106", "0.05", "18", "fast", "13", true, false, "36", "0", "30", "0", false, "30", "0.3"};
    EXPECT_THROW(SaveLessonFile(path, bad, FullLesson()), VirelonError);
    EXPECT_EQ(ReadFile(path), before);
    const ParameterTexts good{"106", "0.05", "18", "9", "13", true, false, "36", "0", "30", "0", false, "30", "0.3"};
    EXPECT_THROW(SaveLessonFile(folder.File("no folder/lab.vlesson"), good, FullLesson()), VirelonError);
}

TEST(LessonRandomNeuron, SameSeedSameNeuronInsideTheRanges)
{
    // Period's range has equal ends, which is allowed and must give exactly 13.
    Lesson l;
    l.RandomRanges = {{Param::ExponentialDecay, 0.01, 0.09}, {Param::DistanceToSoma, 5, 30}, {Param::Speed, 4, 12},
                      {Param::Period, 13, 13}};
    std::set<double> distances;
    for (std::uint32_t seed : {0u, 1u, 42u, 4294967295u}) {
        Model a, b;
        DrawRandomNeuron(a, l, seed);
        DrawRandomNeuron(b, l, seed);
        EXPECT_EQ(a.DistanceToSoma, b.DistanceToSoma);
        EXPECT_EQ(a.ExponentialDecay, b.ExponentialDecay);
        EXPECT_GE(a.ExponentialDecay, 0.01);
        EXPECT_LE(a.ExponentialDecay, 0.09);
        EXPECT_GE(a.DistanceToSoma, 5);
        EXPECT_LE(a.DistanceToSoma, 30);
        EXPECT_EQ(a.DistanceToSoma, std::floor(a.DistanceToSoma)); // on the bar's step
        EXPECT_GE(a.Speed, 4);
        EXPECT_LE(a.Speed, 12);
        EXPECT_EQ(a.Period, 13);
        EXPECT_EQ(a.RadiusOfStimulus, Model{}.RadiusOfStimulus); // no range, not drawn
        // Collected across the seeds: without this a draw that ignored the seed would pass every
        // check above.
        distances.insert(a.DistanceToSoma);
    }
    EXPECT_GT(distances.size(), 1u) << "different seeds should give different neurons";
    // The draw is pinned, so a teacher's copy recreates a student's neuron on any machine: the
    // second 53-bit number of MT19937 seeded with 42 is 0.9507143064099162 (the same generator
    // and bits as NumPy's RandomState(42)), and 5 + 0.9507... * 25 = 28.77 lies on the step 29.
    Model pinned;
    DrawRandomNeuron(pinned, l, 42);
    EXPECT_EQ(pinned.DistanceToSoma, 29);
}

TEST(LessonRandomNeuron, SeedText)
{
    EXPECT_EQ(SeedFromText(" 42 "), 42u);
    EXPECT_EQ(SeedFromText("4294967295"), 4294967295u);
    EXPECT_EQ(SeedFromText("0"), 0u); // the range's other end
    // 4294967296 is one past the 32-bit end, and 18446744073709551616 is 2 to the 64th, which a
    // 64-bit sum without an overflow check would wrap to the valid 0. Blanks around a seed are
    // taken, between digits they are not; a sign, a fraction or a hex prefix is refused.
    for (const char* bad : {"", "-1", "4294967296", "18446744073709551616", "12a", "1.5", "+5", "0x10", "1 2"})
        EXPECT_THROW(SeedFromText(bad), VirelonError) << bad;
}

} // namespace
} // namespace virelon
