// --decimal-comma: every CSV the companion writes, in the form decimal-comma locales expect. The
// same table and notes as without it, with ";" between the cells, "," in the number cells and only
// there, and quotes where a cell holds a ";".

#include "support/BatchProcess.h"
#include "support/CsvCells.h"
#include "support/FileTestSupport.h"
#include "support/ParameterFiles.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

namespace virelon::test {
namespace {

class DecimalComma : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override
    {
        // A small field keeps the sweeps short; the time scale's steps need all their digits.
        WriteFile(folder.File("small.txt"), ParameterFileText({{"Parameter1", "2"}, {"Parameter2", "3"},
                                                                {"TimeScale", "0.3004"}, {"SpontaneousActivity", "30.43"}}));
        WriteFile(folder.File("near.txt"), ParameterFileText({{"Parameter1", "2"}, {"Parameter2", "3"}, {"DistanceToSoma", "10"}}));
        WriteFile(folder.File("lab.vlesson"), ParameterFileText({{"Parameter1", "2"}, {"Parameter2", "3"}})
                                                  + "[Lesson]\nTitle=Map it\nHideReceptiveField=1\nRandomSeedAsked=1\n"
                                                    "RandomDistanceToSoma=5,30\nRandomExponentialDecay=0.01,0.09\n");
        WriteFile(folder.File("ann.map"), "Virelon receptive-field map\nLesson=Map it\nName=Ann; B.\nSeed=3\nON 0 0\n"
                                          "OFF 30 4\n");
    }
    BatchRun Run(const std::vector<std::string>& arguments) const { return RunBatch(arguments, folder.Path()); }
};

bool IsNumber(const std::string& cell)
{
    double v = 0;
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    return !cell.empty() && ec == std::errc() && end == cell.data() + cell.size();
}

// What the decimal-comma form of a comma-separated text is, worked out cell by cell (for texts
// whose file names do not read as numbers).
std::string InDecimalComma(const std::string& text)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        at = end + 2;
        if (line.empty()) {
            out += "\r\n";
            continue;
        }
        std::string row;
        const std::vector<std::string> cells = CsvCells(line, ',');
        for (std::size_t i = 0; i < cells.size(); ++i) {
            std::string cell = cells[i];
            if (IsNumber(cell))
                for (char& c : cell)
                    c = c == '.' ? ',' : c;
            if (cell.find_first_of(";\"") != std::string::npos) {
                std::string quoted = "\"";
                for (char c : cell)
                    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
                cell = quoted + "\"";
            }
            row += (i == 0 ? "" : ";") + cell;
        }
        out += row + "\r\n";
    }
    return out;
}

TEST_F(DecimalComma, EveryCsvOfTheCompanionComesInTheDecimalCommaForm)
{
    const std::vector<std::vector<std::string>> commands = {
        {"psth", "--csv", "small.txt"},
        {"experiment", "--csv", "small.txt"},
        {"experiment", "--csv", "small.txt", "near.txt"}, // one table, one column per file
        {"analyse", "--csv", "small.txt", "near.txt"},
        {"spikes", "--trials", "3", "small.txt"},
        {"spikes", "--trials", "3", "--bin", "0.75", "small.txt"},
        {"neurons", "lab.vlesson", "--seeds", "1-5"},
        {"maps", "lab.vlesson", "ann.map"},
    };
    for (const auto& arguments : commands) {
        std::string what;
        for (const std::string& a : arguments)
            what += a + " ";
        SCOPED_TRACE(what);
        const BatchRun comma = Run(arguments);
        ASSERT_EQ(comma.status, 0) << comma.err;
        std::vector<std::string> withOption = arguments;
        withOption.insert(withOption.begin() + 1, "--decimal-comma");
        const BatchRun decimal = Run(withOption);
        ASSERT_EQ(decimal.status, 0) << decimal.err;
        EXPECT_EQ(decimal.err, comma.err);
        EXPECT_NE(decimal.out, comma.out);
        EXPECT_TRUE(decimal.out == InDecimalComma(comma.out)) << decimal.out.substr(0, 600);
    }
}

TEST_F(DecimalComma, ItImpliesTheCsvAndWritesNumbersWithACommaAndTextsAsTheyAre)
{
    const BatchRun psth = Run({"psth", "--decimal-comma", "small.txt"});
    ASSERT_EQ(psth.status, 0) << psth.err;
    EXPECT_TRUE(psth.out.starts_with("point;time [time units];spike frequency [spikes per time unit]\r\n"
                                     "0;0;30,43\r\n1;0,3004;30,43\r\n"))
        << psth.out.substr(0, 200);
    // Notes stay one cell each, quoted where they hold a ";".
    EXPECT_NE(psth.out.find("\r\n\r\n# Data = PSTH: spike frequency at each output point\r\n"), std::string::npos);
    EXPECT_NE(psth.out.find("\r\n# Time scale (TimeScale) [time units] = 0.3004\r\n"), std::string::npos)
        << psth.out;

    // A file named like a number is a text; a student's name with a ";" is one cell.
    WriteFile(folder.File("1.5"), ParameterFileText({{"Parameter1", "2"}, {"Parameter2", "3"}}));
    const BatchRun table = Run({"analyse", "--decimal-comma", "1.5"});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_TRUE(table.out.starts_with("File;PreferredRadius;")) << table.out;
    EXPECT_NE(table.out.find("\r\n1.5;"), std::string::npos) << table.out;
    const BatchRun maps = Run({"maps", "--decimal-comma", "lab.vlesson", "ann.map"});
    ASSERT_EQ(maps.status, 0) << maps.err;
    EXPECT_NE(maps.out.find("\r\nann.map;\"Ann; B.\";3;2;"), std::string::npos) << maps.out;

    // In a folder the files are named as the comma CSV's are.
    EXPECT_EQ(Run({"psth", "--decimal-comma", "-o", "out/", "small.txt"}).status, 0);
    EXPECT_EQ(ReadFile(folder.File("out/small-psth.csv")), psth.out);
}

TEST_F(DecimalComma, CommandsWithoutACsvRefuseIt)
{
    for (const char* command : {"derived", "profile", "map", "frequency"}) {
        SCOPED_TRACE(command);
        const BatchRun run = Run({command, "--decimal-comma", "small.txt"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "virelon-batch: --decimal-comma belongs to the psth, experiment, analyse, spikes, neurons "
                           "and maps commands (see virelon-batch --help)\n");
    }
    EXPECT_EQ(Run({"psth", "--decimal-comma=1", "small.txt"}).err,
              "virelon-batch: --decimal-comma takes no value (see virelon-batch --help)\n");
}

} // namespace
} // namespace virelon::test
