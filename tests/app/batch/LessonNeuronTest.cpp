// The window and the companion give a student the same neuron for the same lesson and seed, over a
// table of ranges and seeds that takes in both ends of the seeds' range.

#include "support/AppFixture.h"
#include "support/BatchProcess.h"
#include "support/ParameterFiles.h"
#include "support/WindowParts.h"
#include "support/WindowSteps.h"

#include "model/NumberText.h"
#include "persistence/CsvText.h"
#include "persistence/Lesson.h"
#include "app/lesson/LessonSession.h"

#include <QAction>
#include <QTest>

#include <sstream>
#include <string>
#include <vector>

namespace virelon::test {
namespace {

const std::vector<std::vector<LessonRange>> RangeSets = {
    {{Param::DistanceToSoma, 5, 30}, {Param::Speed, 4, 12}},
    {{Param::ExponentialDecay, 0.01, 0.09}, {Param::Period, 5, 15}, {Param::SpontaneousActivity, 0, 60},
     {Param::RadiusOfStimulus, 5, 80}, {Param::StimulusXOffset, -50, 50}},
    // Ends between the bars' steps: a value near an end may lie off the steps.
    {{Param::DistanceToSoma, 10.3, 12.6}, {Param::TimeScale, 0.1234, 0.5678}},
};
const std::vector<std::uint32_t> Seeds = {0, 1, 42, 2024, 4294967294u, 4294967295u};

class LessonNeuron : public AppFixture {};

TEST_F(LessonNeuron, IsTheSameInTheWindowAndTheCompanion)
{
    Started();
    const std::string path = folder.File("lab.vlesson");
    for (const std::vector<LessonRange>& ranges : RangeSets) {
        Lesson lesson;
        lesson.Title = "Map it";
        lesson.HideReceptiveField = true;
        lesson.RandomSeedAsked = true;
        lesson.RandomRanges = ranges;
        WriteFile(path, ParameterFileText());
        WriteLesson(path, lesson);
        std::string seeds;
        for (std::uint32_t seed : Seeds)
            seeds += (seeds.empty() ? "" : ",") + std::to_string(seed);
        const BatchRun key = RunBatch({"neurons", "lab.vlesson", "--seeds", seeds}, folder.Path());
        ASSERT_EQ(key.status, 0) << key.err;
        std::istringstream rows(key.out);
        std::string header;
        std::getline(rows, header);
        for (std::uint32_t seed : Seeds) {
            SCOPED_TRACE(::testing::PrintToString(seed) + " " + header);
            dialogs.OpenAnswers.push_back(QString::fromStdString(path));
            dialogs.TextAnswers.push_back(QString::number(seed));
            Action(*form, "menuOpenLesson")->trigger();
            ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join("\n").toStdString();
            const Model& m = form->model();
            std::string expected = std::to_string(seed);
            for (const LessonRange& r : ReadLesson(path).RandomRanges) { // the columns' order: the table's
                const double v = m.*RangeOf(r.Id).Value;
                EXPECT_GE(v, r.Low);
                EXPECT_LE(v, r.High);
                expected += "," + ExactNumberText(v);
            }
            expected += "," + ExactNumberText(m.RadiusOfReceptiveField);
            std::string row;
            std::getline(rows, row);
            ASSERT_FALSE(row.empty());
            // The row up to the ON-centre radius and the sharing count, which the window does not show.
            std::string shown = row.substr(0, row.rfind(','));
            shown = shown.substr(0, shown.rfind(','));
            EXPECT_EQ(shown, expected);
            Action(*form, "menuCloseLesson")->trigger();
        }
    }
}

// A map the window saves after its reveal is scored the same by the companion, which finds its
// score lines in agreement; before the reveal the companion scores it all the same.
TEST_F(LessonNeuron, AMapTheWindowSavesScoresTheSameInTheCompanion)
{
    const std::string path = folder.File("lab.vlesson");
    Lesson lesson;
    lesson.Title = "Map it";
    lesson.HideReceptiveField = true;
    lesson.AllowReveal = true;
    lesson.RandomSeedAsked = true;
    lesson.RandomRanges = {{Param::DistanceToSoma, 5, 30}, {Param::Speed, 4, 12}};
    WriteFile(path, ParameterFileText());
    WriteLesson(path, lesson);
    Started();
    dialogs.OpenAnswers.push_back(QString::fromStdString(path));
    dialogs.TextAnswers.push_back(QStringLiteral("4294967295"));
    dialogs.NameAnswers.push_back(QStringLiteral("Ann, Lee"));
    Action(*form, "menuOpenLesson")->trigger();
    ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join("\n").toStdString();
    ClickTab(*form, Page(*form, "ReceptiveFieldTabSheet"));
    // Marks across the centre, the surround and beyond the field.
    for (int x : {250, 262, 280, 310, 360, 420})
        QTest::mouseClick(Picture(*form), Qt::LeftButton, {}, QPoint(x, 250));
    for (int y : {270, 300, 330, 380})
        QTest::mouseClick(Picture(*form), Qt::RightButton, {}, QPoint(250, y));
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("before")));
    Action(*form, "menuSaveMap")->trigger();
    Action(*form, "menuRevealField")->trigger();
    const LessonSession* session = form->OpenLessonSession();
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->Map.Score.has_value());
    const MapScore score = *session->Map.Score;
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("after")));
    Action(*form, "menuSaveMap")->trigger();
    ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join("\n").toStdString();

    const BatchRun run = RunBatch({"maps", "lab.vlesson", "before.txt", "after.txt"}, folder.Path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string cells = "\"Ann, Lee\",4294967295," + std::to_string(score.Made) + "," + std::to_string(score.Right) + ","
                              + ExactNumberText(score.TrueCentreRadius) + "," + ExactNumberText(score.MarkedCentreRadius);
    EXPECT_EQ(run.out, "File,Name,Seed,Made,Right,TrueCentreRadius,MarkedCentreRadius,Revealed,OwnScoreLines\r\n"
                       "before.txt," + cells + ",0,none\r\n"
                       "after.txt," + cells + ",1,agree\r\n");
    EXPECT_EQ(score.Made, 10);
    EXPECT_GT(score.Right, 0);
    EXPECT_LT(score.Right, score.Made);
}

} // namespace
} // namespace virelon::test
