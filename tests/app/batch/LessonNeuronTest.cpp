// The window and the companion give a student the same neuron for the same lesson and seed, over a
// table of ranges and seeds that takes in both ends of the seeds' range.

#include "support/AppFixture.h"
#include "support/BatchProcess.h"
#include "support/ParameterFiles.h"
#include "support/WindowParts.h"

#include "model/NumberText.h"
#include "persistence/CsvText.h"
#include "persistence/Lesson.h"

#include <QAction>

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

} // namespace
} // namespace virelon::test
