// The experiment's CSV of several files as one table: one column per file in the order given, each
// column the numbers the file's own CSV gives, empty cells where a file's sweep has no radius; a
// file that fails is left out; -o takes a file or a folder, and never an input.

#include "support/BatchProcess.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace virelon::test {
namespace {

// The rows after the header: radius -> cells, from a CSV with CR LF line ends.
std::map<std::string, std::vector<std::string>> Rows(const std::string& csv)
{
    std::map<std::string, std::vector<std::string>> rows;
    EXPECT_TRUE(csv.starts_with("radius [pixels],")) << "the header comes first";
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line); // the header
    for (; std::getline(in, line);) {
        line.pop_back(); // CR
        if (line.empty())
            break; // the notes follow the rows
        std::vector<std::string> cells;
        std::size_t at = 0;
        for (std::size_t comma; (comma = line.find(',', at)) != std::string::npos; at = comma + 1)
            cells.push_back(line.substr(at, comma - at));
        cells.push_back(line.substr(at));
        const std::string radius = cells.front();
        cells.erase(cells.begin());
        rows[radius] = cells;
    }
    return rows;
}

class CompareFiles : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override
    {
        WriteFile(folder.File("near.txt"), "[ReceptiveField]\nDistanceToSoma=10\n");
        WriteFile(folder.File("far.txt"), "[ReceptiveField]\nDistanceToSoma=40\n");
    }
    BatchRun Run(const std::vector<std::string>& arguments) { return RunBatch(arguments, folder.Path()); }
};

TEST_F(CompareFiles, OneColumnPerFileWithTheNumbersOfItsOwnCsv)
{
    const BatchRun both = Run({"experiment", "--csv", "far.txt", "near.txt"});
    ASSERT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(both.out.find("==>"), std::string::npos);
    EXPECT_NE(both.out.find("# curve 1 = far.txt\r\n# curve 1: "), std::string::npos);
    EXPECT_NE(both.out.find("# curve 2: Distance to soma (DistanceToSoma) [pixels] = 10\r\n"), std::string::npos);
    EXPECT_TRUE(both.out.starts_with("radius [pixels],mean spike frequency [spikes per time unit]: far.txt,mean spike "
                                     "frequency [spikes per time unit]: near.txt\r\n"));
    const auto rows = Rows(both.out);
    const auto far = Rows(Run({"experiment", "--csv", "far.txt"}).out);
    const auto near = Rows(Run({"experiment", "--csv", "near.txt"}).out);
    ASSERT_NE(far.size(), near.size()) << "the two fields differ in radius";
    std::size_t onlyOne = 0;
    for (const auto& [radius, cells] : rows) {
        ASSERT_EQ(cells.size(), 2u) << radius;
        EXPECT_EQ(cells[0], far.contains(radius) ? far.at(radius)[0] : "") << radius;
        EXPECT_EQ(cells[1], near.contains(radius) ? near.at(radius)[0] : "") << radius;
        onlyOne += cells[0].empty() != cells[1].empty() ? 1 : 0;
    }
    EXPECT_EQ(rows.size(), std::max(far.size(), near.size()));
    EXPECT_EQ(onlyOne, rows.size() - std::min(far.size(), near.size()));
}

TEST_F(CompareFiles, AFailingFileIsLeftOutAndOutputGoesToAFileOrFolder)
{
    const BatchRun withMissing = Run({"experiment", "--csv", "near.txt", "missing.txt", "-o", "table.csv"});
    EXPECT_EQ(withMissing.status, 1);
    EXPECT_NE(withMissing.err.find("missing.txt: "), std::string::npos) << withMissing.err;
    const std::string table = ReadFile(folder.File("table.csv"));
    EXPECT_NE(table.find("# curve 1 = near.txt\r\n"), std::string::npos);
    EXPECT_EQ(table.find("# curve 2"), std::string::npos);

    const BatchRun toFolder = Run({"experiment", "--csv", "near.txt", "far.txt", "-o", "out/"});
    ASSERT_EQ(toFolder.status, 0) << toFolder.err;
    EXPECT_EQ(Rows(ReadFile(folder.File("out/experiment.csv"))).size(),
              Rows(Run({"experiment", "--csv", "far.txt", "near.txt"}).out).size());

    const std::string before = ReadFile(folder.File("near.txt"));
    const BatchRun overInput = Run({"experiment", "--csv", "far.txt", "near.txt", "-o", "near.txt"});
    EXPECT_EQ(overInput.status, 1);
    EXPECT_NE(overInput.err.find("refused"), std::string::npos) << overInput.err;
    EXPECT_EQ(ReadFile(folder.File("near.txt")), before);

    // Without --csv, several files stay several results.
    const BatchRun plain = Run({"experiment", "far.txt", "near.txt"});
    EXPECT_NE(plain.out.find("==> far.txt <=="), std::string::npos);
}

} // namespace
} // namespace virelon::test
