// The CSV with header: the parameter block names every parameter once with caption, code name
// and unit, the header names the columns, and every number reads back to the same bits.

#include "persistence/CsvText.h"

#include "model/NumberText.h"
#include "model/ParameterRanges.h"
#include "model/ParameterSet.h"
#include "support/NonFinite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace virelon::test {
namespace {

// Splits at CR LF only, so a lone LF stays inside its line. Text behind the last pair is not
// returned but fails the check below: for "a\r\nb\r\n" at ends at 6, the size; for "a\r\nb" it
// ends at 3 of 4.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    EXPECT_EQ(at, text.size()) << "the text ends with CR LF";
    return lines;
}

// A plain split at commas that knows no quotes, so it suits the comma form's rows of numbers.
// Nothing comes after a final comma: "1,2," yields two fields, so the callers check the count
// before they index.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');)
        fields.push_back(f);
    return fields;
}

// from_chars depends on no locale and skips no leading blank. The end pointer must reach the end
// of the text, or "1.5x" would pass as 1.5. A failure is recorded and the test goes on with v.
double Parse(const std::string& text)
{
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == text.data() + text.size()) << text;
    return v;
}

// Compares the patterns, because == takes 0.0 and -0.0 for equal and a NaN for unequal to itself.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Values that a 15-digit text would not give back.
std::unique_ptr<Model> Awkward()
{
    auto m = std::make_unique<Model>();
    for (int i = 0; i < PSTHPointCount; ++i)
        m->PSTHOutput[i] = 30 + i / 3.0 - 1E-7 * i * i;
    m->PSTHOutput[7] = 1E-300;
    m->PSTHOutput[8] = -0.1;
    m->TimeScale = 0.30000000000000004;
    // The sum is 0.30000000000000004 in doubles; 15 digits would print 0.3, which is another
    // double.
    m->ExponentialDecay = 0.1 + 0.2;
    m->ExperimentFirstRadius = 1;
    // ExperimentResults is indexed by the radius itself, so 12 radii from 1 fill slots 1 to 12.
    // The sweep test counts on these limits for its rows.
    m->ExperimentRadiiComputed = 12;
    for (int r = 1; r < 13; ++r)
        m->ExperimentResults[r] = 30 + r / 7.0;
    return m;
}

// Where the header row is and where the block begins.
constexpr std::size_t BlockLines = 2 + ParamCount + 2;

TEST(CsvText, TheHeaderComesFirstAndTheBlockAfterTheRowsNamesEveryParameterOnce)
{
    const Model m;
    const std::vector<std::string> lines = Lines(PsthCsvText(m, "Virelon 2.6"));
    // Reviewed by hand: the header and rows a spreadsheet takes as a table, then after an empty
    // row the notes: captions as the window shows them, code names, units, the defaults.
    const std::vector<std::string> head = {
        "point,time [time units],spike frequency [spikes per time unit]",
        "0,0,0",
        "1,0.3,0",
    };
    const std::vector<std::string> block = {
        "",
        "# Data = PSTH: spike frequency at each output point",
        "# Program = Virelon 2.6",
        "# Radius of receptive field (RadiusOfReceptiveField) [pixels] = 106",
        "# Dendritic attenuation (exponential decay constant) (ExponentialDecay) [per pixel of path] = 0.05",
        "# Distance to soma (DistanceToSoma) [pixels] = 18",
        "# Parameter #1 (Speed) [pixels per time unit] = 11",
        "# Parameter #2 (Period) [time units] = 13",
        "# Size of stimulus (RadiusOfStimulus) [pixels] = 36",
        "# Stimulus X offset (StimulusXOffset) [pixels] = 0",
        "# Stimulus Y offset (StimulusYOffset) [pixels] = 30",
        "# Rotation of stimulus (degrees) (RotationOfStimulus) [degrees] = 0",
        "# Spontaneous activity (SpontaneousActivity) [spikes per time unit] = 30",
        "# Time scale (TimeScale) [time units] = 0.3",
        "# begin from (PSTH output starting point) (PSTHbegin) [PSTH points] = 0",
        "# end at (PSTH output ending point) (PSTHend) [PSTH points] = 30",
        "# Stimulus type (StimulusType) [1 circular or 2 grating] = 1",
        "# Inverted stimulus (InvertedStimulus) [1 yes or 0 no] = 0",
    };
    // One header, one row per output point, then the block with its empty row. This must hold
    // before the iterators below step in from both ends, or they could leave the vector.
    ASSERT_EQ(lines.size(), 1 + PSTHPointCount + block.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), head);
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(block.size()), lines.end()), block);
    // The times as the grid shows them: 3 x 0.3 is 0.9, not 0.8999999999999999.
    EXPECT_EQ(lines[4], "3,0.9,0");
    // Counts lines, not occurrences: each comparison adds 0 or 1. The brackets keep a name from
    // matching inside a longer one or in a caption's words.
    for (const ParameterRange& r : ParameterRanges) {
        int found = 0;
        for (const std::string& line : lines)
            found += line.find(std::string("(") + r.Name + ")") != std::string::npos;
        EXPECT_EQ(found, 1) << r.Name;
    }
}

TEST(CsvText, EveryValueReadsBackToTheModelsBits)
{
    const auto m = Awkward();
    const std::string program = "Virelon 2.6";
    const std::vector<std::string> psth = Lines(PsthCsvText(*m, program));
    ASSERT_EQ(psth.size(), 1 + PSTHPointCount + 1 + BlockLines);
    for (int i = 0; i < PSTHPointCount; ++i) {
        const auto f = Fields(psth[1 + i]);
        ASSERT_EQ(f.size(), 3u);
        EXPECT_EQ(f[0], std::to_string(i));
        // The time column holds the display text of the product and is compared as text; the
        // frequency beside it is compared by its bits.
        EXPECT_EQ(f[1], FloatToText(i * m->TimeScale));
        EXPECT_TRUE(SameBits(Parse(f[2]), m->PSTHOutput[i])) << f[2];
    }
    // Behind the header, the points and the empty row, Data is note 0, Program 1, the receptive
    // field's radius 2 and the decay 3. The value starts after the last "= " of the line.
    const std::string& decay = psth[1 + PSTHPointCount + 1 + 3];
    EXPECT_TRUE(SameBits(Parse(decay.substr(decay.rfind("= ") + 2)), m->ExponentialDecay)) << decay;

    const std::vector<std::string> sweep = Lines(ExperimentCsvText(*m, program));
    ASSERT_EQ(sweep.size(), 1 + 12 + 1 + BlockLines);
    EXPECT_EQ(sweep[0], "radius [pixels],mean spike frequency [spikes per time unit]");
    // The stimulus as the sweep used it, not as the window shows it afterwards.
    EXPECT_EQ(sweep[14 + 7], "# Size of stimulus (RadiusOfStimulus) [pixels] = swept from 1 to 12");
    // The model still holds its default Y offset of 30, as the test above shows; the sweep's note
    // must say 0.
    EXPECT_EQ(sweep[14 + 9], "# Stimulus Y offset (StimulusYOffset) [pixels] = 0");
    for (int r = 1; r < 13; ++r) {
        const auto f = Fields(sweep[r]);
        ASSERT_EQ(f.size(), 2u);
        EXPECT_EQ(f[0], std::to_string(r));
        EXPECT_TRUE(SameBits(Parse(f[1]), m->ExperimentResults[r])) << f[1];
    }
}

// The form decimal-comma locales expect: ";" between cells, "," in numbers and only there, and
// quotes around a cell that holds the separator.
TEST(CsvText, TheDecimalCommaFormChangesSeparatorsAndNumbersOnly)
{
    struct Case {
        const char* what;
        std::string text;
        CsvDialect dialect;
        std::string laidOut;
    };
    // Notes stand above the table in the input and go below it, after an empty row. Quotes follow
    // the new separator: "x, y" loses them in the semicolon form while z;w gains them. 1e-06 and
    // nan hold no decimal point and stay as they are, and an empty last cell keeps its separator.
    const Case cases[] = {
        {"numbers", "# Data = x\r\na,b [1.5 units]\r\n1,0.3,1e-06,-2.5,nan,\r\n", CsvDialect::DecimalComma,
         "a;b [1.5 units]\r\n1;0,3;1e-06;-2,5;nan;\r\n\r\n# Data = x\r\n"},
        {"quoted cells", "# n = a; b, c\r\n\"x, y\",\"say \"\"hi\"\"\",z;w\r\n", CsvDialect::DecimalComma,
         "x, y;\"say \"\"hi\"\"\";\"z;w\"\r\n\r\n\"# n = a; b, c\"\r\n"},
        {"a note with a comma is one cell", "# curve 3 = Distance to soma 18; grating, 0\u00b0\r\nr,v\r\n1,0.5\r\n",
         CsvDialect::Comma, "r,v\r\n1,0.5\r\n\r\n\"# curve 3 = Distance to soma 18; grating, 0\u00b0\"\r\n"},
        {"no notes", "r,v\r\n1,0.5\r\n", CsvDialect::DecimalComma, "r;v\r\n1;0,5\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpreadsheetLayout(c.text, c.dialect), c.laidOut) << c.what;
    // A table's row: a text that reads as a number (a file named "1.5") stays as it is.
    const std::vector<CsvCell> row{{"1.5", true}, {"2.5"}, {"a;b", true}, {"x, y"}};
    EXPECT_EQ(CsvRow(row, CsvDialect::DecimalComma), "1.5;2,5;\"a;b\";x, y\r\n");
    EXPECT_EQ(CsvRow(row, CsvDialect::Comma), "1.5,2.5,a;b,\"x, y\"\r\n");

    const Model m;
    const std::vector<std::string> lines = Lines(PsthCsvText(m, "Virelon 2.6", CsvDialect::DecimalComma));
    EXPECT_EQ(lines[0], "point;time [time units];spike frequency [spikes per time unit]");
    EXPECT_EQ(lines[2], "1;0,3;0");
    EXPECT_EQ(lines.back(), "# Inverted stimulus (InvertedStimulus) [1 yes or 0 no] = 0");
}

TEST(CsvText, ExactNumberTextIsShortAndExact)
{
    // Negative zero keeps its sign, and no more digits appear than the double needs: 0.3 stays at
    // one, while 0.1 + 0.2 takes 17.
    const std::pair<double, const char*> cases[] = {{0.3, "0.3"},     {2, "2"},       {1E-6, "1e-06"}, {-0.0, "-0"},
                                                    {12.5, "12.5"},   {1E308, "1e+308"}, {NaN, "nan"},   {-Inf, "-inf"},
                                                    {0.1 + 0.2, "0.30000000000000004"}};
    for (auto [value, text] : cases)
        EXPECT_EQ(ExactNumberText(value), text);
}

TEST(CsvText, CurvesSideBySideShareOneRadiusColumnAndNameEveryParameter)
{
    const auto defaults = std::make_unique<Model>();
    ParameterSet grating = ParameterSetOf(*defaults);
    grating.StimulusType = 2;
    grating[Param::RotationOfStimulus] = 30;
    // Each curve gives its name, parameters, first radius, values and analysis lines. The first
    // covers radii 1 and 2, the second 2 and 3, so only radius 2 has both values.
    const std::vector<CsvCurve> curves{
        {"current run", ParameterSetOf(*defaults), 1, {1.5, 0.1 + 0.2}, {{"Preferred radius", "2"}}},
        {"grating, 30\u00b0", grating, 2, {3, -1e-7}, {}},
    };
    const std::vector<std::string> lines = Lines(ExperimentComparisonCsvText("Virelon 1.0", curves));
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("# curve 1 = current run"));
    EXPECT_TRUE(has("\"# curve 2 = grating, 30\u00b0\"")); // one cell
    EXPECT_TRUE(has("# curve 1: analysis: Preferred radius = 2"));
    EXPECT_TRUE(has("# curve 1: Size of stimulus (RadiusOfStimulus) [pixels] = swept from 1 to 2"));
    EXPECT_TRUE(has("# curve 2: Size of stimulus (RadiusOfStimulus) [pixels] = swept from 2 to 3"));
    EXPECT_TRUE(has("# curve 2: Stimulus type (StimulusType) [1 circular or 2 grating] = 2"));
    EXPECT_TRUE(has("# curve 2: Rotation of stimulus (degrees) (RotationOfStimulus) [degrees] = 30"));
    EXPECT_TRUE(has("# curve 1: Stimulus type (StimulusType) [1 circular or 2 grating] = 1"));
    // Reviewed by hand: a radius a curve lacks is an empty cell, a name with a comma is quoted.
    const std::vector<std::string> table(lines.begin(), lines.begin() + 4);
    const std::vector<std::string> expected{
        "radius [pixels],mean spike frequency [spikes per time unit]: current run,\"mean spike frequency [spikes per "
        "time unit]: grating, 30\u00b0\"",
        "1,1.5,",
        "2,0.30000000000000004,3",
        "3,,-1e-07",
    };
    EXPECT_EQ(table, expected);
    // 4 table lines, the empty row, 2 further lines, then for each of the two curves its name,
    // ParamCount parameters and the two stimulus settings, and 1 line for the analysis that curve
    // 1 alone has.
    EXPECT_EQ(lines.size(), 4 + 1 + 2u + 2 * (1 + ParamCount + 2) + 1);
}

} // namespace
} // namespace virelon::test
