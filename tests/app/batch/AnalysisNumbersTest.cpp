// The analysis the window shows after a sweep against what the console companion prints for the
// same parameter file and range.

#include "support/AppFixture.h"
#include "support/BatchProcess.h"
#include "support/ParameterFiles.h"

#include "model/NumberText.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextDocumentFragment>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace virelon::test {
namespace {

// Flattens the analysis panel's rich text into lines, reads the companion's output as key=value
// pairs and compares the two as strings, so a difference in rounding or format fails just as a
// wrong number does. PanelCells makes the list and After looks up a value by its caption. The
// range reaches the two sides by different routes: the window loads it from a section added to
// window.txt, while the companion gets --begin and --end beside a plain params.txt. Each case ends
// by destroying its window.
class AnalysisNumbers : public AppFixture {};

// The panel's table as plain text: one cell per line.
std::vector<std::string> PanelCells(const QLabel* panel)
{
    std::vector<std::string> cells;
    std::istringstream in(QTextDocumentFragment::fromHtml(panel->text()).toPlainText().toStdString());
    for (std::string line; std::getline(in, line);)
        cells.push_back(line);
    return cells;
}

// The cell after `caption`, or "" when there is none.
std::string After(const std::vector<std::string>& cells, const std::string& caption)
{
    // Writing the bound as i + 1 < size() keeps the read of the next cell inside the list and also
    // holds for an empty one, where size() - 1 would wrap. The first match wins, so a caption that
    // occurs under several headings needs a list that starts at the right heading.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i)
        if (cells[i] == caption)
            return cells[i + 1];
    return {};
}

TEST_F(AnalysisNumbers, TheWindowShowsWhatTheCompanionPrints)
{
    struct Case {
        const char* name;
        std::map<std::string, std::string> values;
        std::string begin, end;
    };
    const Case cases[] = {
        {"defaults, range 100 to 195", {}, "100", "195"},
        {"defaults, the default range", {}, "0", "30"},
        {"largest field", {{"DistanceToSoma", "50"}, {"Parameter1", "26"}, {"Parameter2", "13"}}, "150", "195"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder.File("params.txt"), ParameterFileText(c.values));
        WriteFile(folder.File("window.txt"),
                  ParameterFileText(c.values) + "\n[CircularStimulusExperiment]\n"
                                                "begin_PSTH_circular_stimulus_of_variable_radius_experiment="
                      + c.begin + "\nend_PSTH_circular_stimulus_of_variable_radius_experiment=" + c.end + "\n");
        Started();
        dialogs.OpenAnswers.push_back(QString::fromStdString(folder.File("window.txt")));
        Action(*form, "menuLoadNeuronParameters")->trigger();
        Named<QCheckBox>(*form, "ShowAnalysisCheckBox")->setChecked(true);
        Button(*form, "CircularStimulusOfVariableRadiusExperimentButton")->click();
        const std::vector<std::string> cells = PanelCells(Named<QLabel>(*form, "AnalysisPanel"));

        const BatchRun run = RunBatch({"analyse", "params.txt", "--begin", c.begin, "--end", c.end}, folder.Path());
        ASSERT_EQ(run.status, 0) << run.err;
        std::map<std::string, std::string> printed;
        std::istringstream in(run.out);
        // Splits at the first '=': "FitR0=1.5" gives key FitR0 and value 1.5. A line without '='
        // becomes both key and value, because npos + 1 wraps to 0.
        for (std::string line; std::getline(in, line);)
            printed[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        // A missing key read through printed[...] gives "", and so does After for a missing
        // caption, so two absences would compare equal. The count stops the test first if a line
        // is dropped or a key is repeated.
        ASSERT_EQ(printed.size(), 34u) << run.out;

        EXPECT_EQ(After(cells, "Preferred radius"), printed["PreferredRadius"]);
        EXPECT_EQ(After(cells, "Peak response"), printed["PeakResponse"]);
        EXPECT_EQ(After(cells, "Largest-radius response"), printed["LargestRadiusResponse"]);
        EXPECT_EQ(After(cells, "Suppression index"), printed["SuppressionIndex"]);
        EXPECT_EQ(After(cells, "Suppression index of rates floored at 0"), printed["SuppressionIndexFloored"]);
        EXPECT_EQ(After(cells, "Radius at 95 % of peak"), printed["Radius95"]);
        EXPECT_EQ(After(cells, "Summation field diameter (GSF)"), printed["SummationFieldDiameter"]);
        EXPECT_GT(ReadFloat(After(cells, "Suppression index")).value_or(0), 0);
        // The difference of Gaussians' rows: each value with its standard error.
        const auto dog = std::find(cells.begin(), cells.end(), "Difference of Gaussians");
        ASSERT_NE(dog, cells.end());
        // Runs to the end of the panel, not to the next heading; After's first match picks this
        // model's row as long as it is there.
        const std::vector<std::string> fit(dog, cells.end());
        EXPECT_EQ(After(fit, "Fit"), printed["FitOutcome"]);
        EXPECT_EQ(After(fit, "R0 (held)"), printed["FitR0"]);
        for (const char* p : {"Kc", "Wc", "Ks", "Ws"}) {
            std::string caption = p;
            // The panel's captions have a small w where the printed keys have a capital: "Wc" is
            // looked up as "wc" but compared with FitWc, while "Kc" stays as it is.
            caption[0] = caption[0] == 'W' ? 'w' : caption[0];
            EXPECT_EQ(After(fit, caption), printed["Fit" + std::string(p)] + " \u00b1 "
                                               + printed["Fit" + std::string(p) + "StandardError"])
                << caption;
        }
        EXPECT_EQ(After(fit, "AIC"), printed["FitAIC"]);
        const auto ratio = std::find(cells.begin(), cells.end(), "Ratio of Gaussians");
        ASSERT_NE(ratio, cells.end());
        EXPECT_EQ(After(std::vector<std::string>(ratio, cells.end()), "Better model (smaller AIC)"),
                  printed["BetterModel"]);
        form->close();
        form.reset();
    }
}

} // namespace
} // namespace virelon::test
