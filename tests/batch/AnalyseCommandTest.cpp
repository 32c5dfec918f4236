// The analyse command from the outside: its names and order, its measures checked against the
// experiment data the companion prints for the same file and range, the fit's R-squared on the
// program's own curves, the range options and the hint.

#include "support/BatchProcess.h"
#include "support/FileTestSupport.h"
#include "support/ParameterFiles.h"

#include "model/NumberText.h"

#include "persistence/CsvText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace virelon::test {
namespace {

// Splits each line at its first equals sign, so a value may hold more of them: "FitWs=undefined:
// no surround in this curve (Ks = 0)" gives the name "FitWs" and keeps "(Ks = 0)" in the value.
// The result is a list rather than a map because the tests compare the printed order, and a map
// would sort the names and drop repeats.
std::vector<std::pair<std::string, std::string>> NamedLines(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t eq = line.find('=');
        // The check doesn't stop the loop. For a line without an equals sign, eq + 1 wraps to 0,
        // so the whole line becomes both name and value.
        EXPECT_NE(eq, std::string::npos) << line;
        lines.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return lines;
}

// Looks a measure up and reads it as a number. A missing name or a text that is no number, such as
// "undefined: ...", fails the test without ending it and yields 0, so the comparisons after it
// still run and may report follow-on failures.
double Number(const std::map<std::string, std::string>& values, const std::string& name)
{
    const auto it = values.find(name);
    if (it == values.end()) {
        ADD_FAILURE() << "no " << name;
        return 0;
    }
    const auto v = ReadFloat(it->second);
    EXPECT_TRUE(v) << name << "=" << it->second;
    return v.value_or(0);
}

// "radius, value" lines with CR LF.
std::vector<std::pair<int, double>> ExperimentLines(const std::string& text)
{
    std::vector<std::pair<int, double>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t comma = line.find(", ");
        // getline takes off the LF but leaves the CR, so the length drops the comma, the space and
        // the CR. For "12, 34.5" plus CR the size is 9 and the comma is at 2: the value starts at
        // 4 and has 9 - 2 - 3 = 4 characters, "34.5".
        lines.emplace_back(TextToInt(line.substr(0, comma)), TextToFloat(line.substr(comma + 2, line.size() - comma - 3)));
    }
    return lines;
}

// Every test gets its own folder with good.txt, written from the default parameters. Run passes
// that folder along, so the tests name their files relative to it.
class AnalyseCommand : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override { WriteFile(folder.File("good.txt"), ParameterFileText()); }
    BatchRun Run(const std::vector<std::string>& arguments) const { return RunBatch(arguments, folder.Path()); }
};

// The names in the exact order the command prints them. A measure that is added, removed or moved
// must change here too: one test compares the whole sequence, another the count.
const std::vector<std::string> Names{
    "PreferredRadius", "PeakResponse", "LargestRadiusResponse", "SuppressionIndex", "Radius95", "FitR0", "FitKc",
    "FitWc", "FitKs", "FitWs", "FitRSquared", "FitKcStandardError", "FitWcStandardError", "FitKsStandardError",
    "FitWsStandardError", "SummationFieldDiameter", "SurroundSuppressionDiameter", "SuppressionIndexFloored",
    "PreferredBarWidth", "BarWidth95", "FitOutcome", "FitCentreExtent", "FitSurroundExtent", "FitAIC",
    "RatioOutcome", "RatioKc", "RatioWc", "RatioKs", "RatioWs", "RatioCentreExtent", "RatioSurroundExtent",
    "RatioRSquared", "RatioAIC", "BetterModel"};

// The measures follow from the curve the experiment command prints for the same file and range;
// the fit describes the program's curve closely.
TEST_F(AnalyseCommand, MeasuresOfTheExperimentsCurve)
{
    // One parameter file and range given to both commands; hint says whether the warning about a
    // rising-only curve is expected.
    struct Case {
        const char* name;
        std::map<std::string, std::string> values;
        std::vector<std::string> range;
        bool hint;
    };
    const Case cases[] = {
        {"defaults, the whole signal-on phase after the last arrival", {}, {"--begin", "100", "--end", "195"}, false},
        {"defaults, the file's range", {}, {}, true},
        {"largest field", {{"DistanceToSoma", "50"}, {"Parameter1", "26"}, {"Parameter2", "13"}},
         {"--begin", "150", "--end", "195"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder.File("params.txt"), ParameterFileText(c.values));
        std::vector<std::string> analyse{"analyse", "params.txt"}, experiment{"experiment", "params.txt"};
        // Both commands must get the same range, or the measures would be checked against a
        // different curve.
        analyse.insert(analyse.end(), c.range.begin(), c.range.end());
        experiment.insert(experiment.end(), c.range.begin(), c.range.end());
        const BatchRun run = Run(analyse);
        ASSERT_EQ(run.status, 0) << run.err;
        // Compares two truth values, so the test also fails when the warning appears in a case
        // that should have none.
        EXPECT_EQ(run.err.find("the curve shows only the rising response") != std::string::npos, c.hint) << run.err;
        const auto lines = NamedLines(run.out);
        std::vector<std::string> names;
        for (const auto& [name, value] : lines)
            names.push_back(name);
        // Order is checked on the list, before the map below sorts the names.
        EXPECT_EQ(names, Names);
        const std::map<std::string, std::string> values(lines.begin(), lines.end());

        const auto curve = ExperimentLines(Run(experiment).out);
        // Stops here on a short curve, as the peak and the last line are dereferenced below.
        ASSERT_GE(curve.size(), 4u);
        // Of several equal maxima max_element returns the earliest line, so PreferredRadius has to
        // be the first radius that reaches the peak.
        const auto peak = std::max_element(curve.begin(), curve.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        // 30 is the spontaneous activity of the default file. No case here overrides it; one that
        // did would need its own value, here and in the FitR0 check.
        const double spontaneous = 30, last = curve.back().second;
        // Relative tolerance with an absolute floor: an expected 200 allows a difference of 0.002,
        // an expected 0.3 allows 0.00001.
        const auto close = [](double printed, double expected) {
            return std::fabs(printed - expected) <= 1e-5 * std::max(1.0, std::fabs(expected));
        };
        EXPECT_EQ(Number(values, "PreferredRadius"), peak->first);
        EXPECT_PRED2(close, Number(values, "PeakResponse"), peak->second);
        EXPECT_PRED2(close, Number(values, "LargestRadiusResponse"), last);
        // The fall after the peak as a share of the rise above the spontaneous activity. With a
        // peak of 80 and a last value of 60 this is 20 / 50 = 0.4. The cases need a curve that
        // rises above 30, or the divisor is 0.
        const double suppression = (peak->second - last) / (peak->second - spontaneous);
        EXPECT_PRED2(close, Number(values, "SuppressionIndex"), suppression);
        EXPECT_GT(suppression, 0);
        // First radius whose rise reaches 95 % of the peak's rise, measured from the spontaneous
        // activity and not from 0: with a peak of 80 the threshold is 30 + 47.5 = 77.5. The peak
        // itself meets the condition, so the search finds a line whenever the curve rises above
        // 30.
        const auto reaching = std::find_if(curve.begin(), curve.end(), [&](const auto& p) {
            return p.second - spontaneous >= 0.95 * (peak->second - spontaneous);
        });
        EXPECT_EQ(Number(values, "Radius95"), reaching->first);
        // Compared as text, so the formatting counts as well: "30.0" would fail.
        EXPECT_EQ(values.at("FitR0"), "30");
        const double rSquared = Number(values, "FitRSquared");
        // Puts the printed value into the test report, so a drift towards the limit below can be
        // seen while the test still passes.
        RecordProperty(std::string("FitRSquared ") + c.name, values.at("FitRSquared"));
        EXPECT_GT(rSquared, 0.96);
        EXPECT_LT(Number(values, "FitWc"), Number(values, "FitWs"));
        for (const char* name : {"FitKcStandardError", "FitWcStandardError", "FitKsStandardError", "FitWsStandardError"})
            EXPECT_GT(Number(values, name), 0) << name;
    }
}

// A curve the signal has not reached yet within the range: every value says why it is undefined,
// and the hint explains the flat curve.
TEST_F(AnalyseCommand, UndefinedValuesSayWhy)
{
    // With this file's own range the sweep ends at 8.7 and the last arrival is at 11.4, as the
    // warning below states.
    WriteFile(folder.File("slow.txt"), ParameterFileText({{"Parameter1", "2"}, {"Parameter2", "3"}}));
    const BatchRun run = Run({"analyse", "slow.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Every line has to carry the reason, including the outcomes and FitR0, which is a plain
    // number for the other curves.
    for (const auto& [name, value] : NamedLines(run.out))
        EXPECT_EQ(value, "undefined: the curve is flat") << name;
    // The whole error output is compared, so a second message would fail the test. The warning
    // leaves the exit status at 0.
    EXPECT_EQ(run.err, "virelon-batch: slow.txt: warning: the range ends at time 8.7, before the last arrival at "
                       "11.4: the curve shows only the rising response\n");
}

// The kinds of curve the program makes, each with the outcome its fit has: a finite best point
// inside the constraints, one on a bound, or none, with the reason; no curve without a finite best
// point is reported as a fit.
TEST_F(AnalyseCommand, EachKindOfCurveHasItsOutcome)
{
    const std::string notSeparable = "undefined: no finite best fit: centre and surround are not separable";
    // outcome is matched as a prefix, while the texts in expected must match completely.
    struct Case {
        const char* name;
        std::map<std::string, std::string> values;
        std::vector<std::string> range;
        std::string outcome; // how FitOutcome starts
        std::map<std::string, std::string> expected;
    };
    // The cases cover the three forms an outcome takes: "converged", "on a bound" and "undefined".
    // The checks in the loop below depend on these opening words.
    const Case cases[] = {
        {"defaults, the whole signal-on phase", {}, {"--begin", "100", "--end", "195"}, "converged", {}},
        {"the largest field", {{"DistanceToSoma", "50"}, {"Parameter1", "26"}, {"Parameter2", "13"}},
         {"--begin", "150", "--end", "195"}, "converged", {{"RatioOutcome", "converged"}}},
        {"Distance to soma 30", {{"DistanceToSoma", "30"}}, {"--begin", "0", "--end", "30"}, notSeparable, {}},
        {"Period 8", {{"Parameter2", "8"}}, {"--end", "60"}, notSeparable, {}},
        {"Speed 5, Period 15", {{"Parameter1", "5"}, {"Parameter2", "15"}}, {"--end", "100"}, notSeparable, {}},
        {"no attenuation", {{"ExponentialDecay", "0"}}, {}, notSeparable, {}},
        {"a small field", {{"Parameter1", "3"}, {"Parameter2", "3"}}, {}, notSeparable, {}},
        {"strong attenuation: no surround", {{"ExponentialDecay", "0.5"}}, {}, "on a bound: no surround in this curve",
         {{"FitKs", "0"}, {"FitWs", "undefined: no surround in this curve (Ks = 0)"}}},
        {"a fall within rounding is no fall", {{"ExponentialDecay", "1"}}, {"--begin", "0", "--end", "195"},
         "on a bound: no surround in this curve",
         {{"SuppressionIndex", "0"}, {"SuppressionIndexFloored", "0"},
          {"SurroundSuppressionDiameter", "undefined: the curve does not fall after its peak"}}},
        {"a turned grating", {{"CircularStimulus", "0"}, {"GratingStimulus", "1"}, {"RotationOfStimulus", "30"}},
         {"--begin", "0", "--end", "195"}, "undefined: a grating fills the field at every step",
         {{"SummationFieldDiameter", "undefined: a grating sweep varies the bar width, not a disc's diameter"},
          {"RatioOutcome", "undefined: a grating fills the field at every step: the disc models do not apply"}}},
        {"an OFF centre never rises", {{"DistanceToSoma", "50"}}, {},
         "undefined: the curve never rises above the spontaneous activity", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder.File("params.txt"), ParameterFileText(c.values));
        std::vector<std::string> analyse{"analyse", "params.txt"};
        analyse.insert(analyse.end(), c.range.begin(), c.range.end());
        const BatchRun run = Run(analyse);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = NamedLines(run.out);
        const std::map<std::string, std::string> values(lines.begin(), lines.end());
        EXPECT_TRUE(values.at("FitOutcome").starts_with(c.outcome)) << values.at("FitOutcome");
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(values.at(name), value) << name;
        // Both models print the same set of names under their own prefix, so "Fit" and "Ratio" go
        // through the same checks. Each model is judged by its own outcome, which may differ from
        // the other's on the same curve.
        for (const char* model : {"Fit", "Ratio"}) {
            const std::string prefix = model;
            // A converged fit must lie strictly inside the constraints: both strengths above 0 and
            // the two widths in order.
            if (values.at(prefix + "Outcome") == "converged") {
                EXPECT_GT(Number(values, prefix + "Kc"), 0) << model;
                EXPECT_GT(Number(values, prefix + "Ks"), 0) << model;
                EXPECT_LT(Number(values, prefix + "Wc"), Number(values, prefix + "Ws")) << model;
            } else if (!values.at(prefix + "Outcome").starts_with("on a bound")) {
                // Without a best point the parameters must give a reason instead of a number, so
                // that no leftover value of the search passes for a result.
                EXPECT_TRUE(values.at(prefix + "Kc").starts_with("undefined: ")) << model;
                EXPECT_TRUE(values.at(prefix + "Ks").starts_with("undefined: ")) << model;
            }
        }
        // On a bound a parameter may be exactly 0, as FitKs is in the case of strong attenuation,
        // hence the weaker comparison. Number also fails if the text is no number.
        if (values.at("FitOutcome").starts_with("on a bound"))
            EXPECT_GE(Number(values, "FitKc"), 0);
    }
}

TEST_F(AnalyseCommand, SeveralFilesGoToOneResultEach)
{
    // A different spontaneous activity makes the two results distinguishable through FitR0.
    WriteFile(folder.File("other.txt"), ParameterFileText({{"SpontaneousActivity", "10"}}));
    // One range serves both files. Each result is named after its input: good.txt becomes
    // results/good-analyse.txt. The test doesn't create the results folder itself.
    const BatchRun run = Run({"analyse", "good.txt", "other.txt", "--begin", "100", "--end", "195", "-o", "results"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string good = ReadFile(folder.File("results/good-analyse.txt"));
    const std::string other = ReadFile(folder.File("results/other-analyse.txt"));
    EXPECT_TRUE(good.starts_with("PreferredRadius=")) << good;
    // The line end belongs to the search text, as "FitR0=30" alone would also match 300 or 30.5.
    EXPECT_NE(good.find("FitR0=30\n"), std::string::npos);
    EXPECT_NE(other.find("FitR0=10\n"), std::string::npos);
}

// The experiment's CSV carries the measures and the fit of its own curve in its block, after the
// parameters and before the header row, with the texts `analyse` prints.
TEST_F(AnalyseCommand, TheExperimentsCsvCarriesTheAnalysis)
{
    const BatchRun analysed = Run({"analyse", "good.txt", "--begin", "100", "--end", "195"});
    const BatchRun csv = Run({"experiment", "--csv", "good.txt", "--begin", "100", "--end", "195"});
    ASSERT_EQ(analysed.status, 0) << analysed.err;
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::string expected;
    // CsvField gets the complete text with its "# analysis: " marker, so any quoting encloses the
    // marker too. Rows end in CR LF, unlike the LF lines of the analyse output.
    for (const auto& [name, value] : NamedLines(analysed.out))
        expected += CsvField("# analysis: " + name + " = " + value) + "\r\n";
    // Without this count an empty analysis would leave expected empty, and the comparison of the
    // tail would pass without testing anything.
    ASSERT_EQ(NamedLines(analysed.out).size(), Names.size());
    // The table first, the notes after it, the analysis last.
    EXPECT_TRUE(csv.out.starts_with("radius [pixels],")) << csv.out;
    // Keeps the unsigned subtraction below from wrapping, which would make substr throw.
    ASSERT_GE(csv.out.size(), expected.size());
    // Comparing the tail exactly also proves that nothing follows the last analysis row.
    EXPECT_EQ(csv.out.substr(csv.out.size() - expected.size()), expected);
}

} // namespace
} // namespace virelon::test
