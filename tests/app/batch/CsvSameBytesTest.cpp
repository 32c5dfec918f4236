// The companion's --csv gives, byte for byte, the window's "CSV with header" for the same
// parameter file, for the PSTH and for the experiment.

#include "support/AppFixture.h"
#include "support/BatchProcess.h"
#include "support/ParameterFiles.h"

#include <map>
#include <string>

namespace virelon::test {
namespace {

class CsvSameBytes : public AppFixture {};

TEST_F(CsvSameBytes, PsthAndExperimentEqualTheWindows)
{
    // A small field keeps the sweep short; the off-step values show the full precision.
    const std::map<std::string, std::string> values{
        {"Parameter1", "2"}, {"Parameter2", "3"}, {"StimulusYOffset", "1"}, {"TimeScale", "0.3004"},
        {"SpontaneousActivity", "30.43"}};
    WriteFile(folder.File("params.txt"), ParameterFileText(values));
    Started();
    dialogs.OpenAnswers.push_back(QString::fromStdString(folder.File("params.txt")));
    Action(*form, "menuLoadNeuronParameters")->trigger();
    ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join("\n").toStdString();

    dialogs.NextSaveFilterIndex = 2; // "CSV with header"
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("window-psth")));
    Action(*form, "MenuSavePSTHdata")->trigger();
    Button(*form, "CircularStimulusOfVariableRadiusExperimentButton")->click();
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("window-sweep")));
    Action(*form, "MenuSaveExperimentData")->trigger(); // the entry stays on the CSV for the data saves
    ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join("\n").toStdString();

    const std::pair<const char*, const char*> runs[] = {{"psth", "window-psth.csv"}, {"experiment", "window-sweep.csv"}};
    for (auto [command, windowFile] : runs) {
        SCOPED_TRACE(command);
        const std::string window = ReadFile(folder.File(windowFile));
        ASSERT_NE(window.find("\r\n# Parameter #1 (Speed) [pixels per time unit] = 2\r\n"), std::string::npos);
        const BatchRun run = RunBatch({command, "--csv", "params.txt"}, folder.Path());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.out == window) << "the CSV texts differ";
    }
    // In a folder of results the files are named for what they hold.
    const BatchRun toFolder = RunBatch({"psth", "--csv", "-o", "out/", "params.txt"}, folder.Path());
    EXPECT_EQ(toFolder.status, 0) << toFolder.err;
    EXPECT_EQ(ReadFile(folder.File("out/params-psth.csv")), ReadFile(folder.File("window-psth.csv")));
    const BatchRun derived = RunBatch({"derived", "--csv", "params.txt"}, folder.Path());
    EXPECT_EQ(derived.status, 2);
}

} // namespace
} // namespace virelon::test
