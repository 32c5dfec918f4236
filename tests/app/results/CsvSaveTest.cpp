// "CSV with header" beside the data commands' plain text: the same numbers as the specified text,
// to the last bit, while the plain text stays what the data commands always wrote.

#include "ResultsSupport.h"
#include "SpreadsheetImport.h"

#include "persistence/DataText.h"


#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

namespace virelon::test {
namespace {

// The rows after the header row, which comes first, up to the empty row before the notes, split
// at `separator`.
std::vector<std::vector<std::string>> CsvRows(const std::string& text, char separator = ',')
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        EXPECT_FALSE(line.starts_with("#")) << "a note before the end of the table";
        if (line.empty())
            break;
        if (std::exchange(header, false))
            continue;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string f; std::getline(cells, f, separator);)
            fields.push_back(f);
        rows.push_back(fields);
    }
    return rows;
}

double Parse(const std::string& text)
{
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

class CsvSave : public ResultsFixture {};

TEST_F(CsvSave, ThePsthCsvHoldsEveryPointToTheLastBitAndThePlainTextStays)
{
    TVirelonMainForm& f = Started();
    // A picture saved as JPEG leaves the dialog on its second entry; the data save still writes
    // the plain text.
    dialogs.NextSaveFilterIndex = 2;
    dialogs.SaveAnswers = {Q(Path("picture")), Q(Path("plain.csv"))};
    Trigger("MenuSavePSTHimage");
    Trigger("MenuSavePSTHdata");
    EXPECT_EQ(ReadFile(Path("plain.txt")), PsthDataFileText(f.model()));

    dialogs.NextSaveFilterIndex = 2;
    dialogs.SaveAnswers.push_back(Q(Path("psth.txt")));
    Trigger("MenuSavePSTHdata");
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"picture.jpg", "plain.txt", "psth.csv"}));
    const auto rows = CsvRows(ReadFile(Path("psth.csv")));
    ASSERT_EQ(rows.size(), std::size_t(PSTHPointCount));
    for (int i = 0; i < PSTHPointCount; ++i) {
        ASSERT_EQ(rows[i].size(), 3u);
        EXPECT_EQ(rows[i][0], std::to_string(i));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Parse(rows[i][2])), std::bit_cast<std::uint64_t>(f.model().PSTHOutput[i]))
            << "point " << i << ": " << rows[i][2];
    }
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

TEST_F(CsvSave, TheExperimentCsvHoldsTheNumbersOfTheSpecifiedText)
{
    TVirelonMainForm& f = StartedSmall();
    Sweep();
    dialogs.SaveAnswers = {Q(Path("sweep")), Q(Path("sweep"))};
    Trigger("MenuSaveExperimentData");
    dialogs.NextSaveFilterIndex = 2;
    Trigger("MenuSaveExperimentData");
    std::istringstream plain(ReadFile(Path("sweep.txt")));
    const auto rows = CsvRows(ReadFile(Path("sweep.csv")));
    ASSERT_EQ(rows.size(), std::size_t(f.model().ExperimentRadiiComputed));
    for (const auto& row : rows) {
        std::string line;
        std::getline(plain, line);
        // The specified text rounds to 15 digits; the CSV reads back to the model's bits.
        EXPECT_EQ(line, row[0] + ", " + FloatToText(Parse(row[1])) + "\r");
        const double stored = f.model().ExperimentResults[static_cast<std::size_t>(std::stoi(row[0]))];
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Parse(row[1])), std::bit_cast<std::uint64_t>(stored));
    }
}

TEST_F(CsvSave, TheDecimalCommaFormHoldsTheSameNumbersWithCommasBetweenSemicolons)
{
    TVirelonMainForm& f = Started();
    dialogs.NextSaveFilterIndex = 3;
    dialogs.SaveAnswers.push_back(Q(Path("psth")));
    Trigger("MenuSavePSTHdata");
    const std::string text = ReadFile(Path("psth.csv"));
    EXPECT_TRUE(text.starts_with("point;time [time units];spike frequency [spikes per time unit]\r\n"));
    const auto rows = CsvRows(text, ';');
    ASSERT_EQ(rows.size(), std::size_t(PSTHPointCount));
    for (int i = 0; i < PSTHPointCount; ++i) {
        ASSERT_EQ(rows[i].size(), 3u);
        std::string time = rows[i][1], value = rows[i][2];
        EXPECT_EQ(time.find('.'), std::string::npos) << time;
        std::replace(time.begin(), time.end(), ',', '.');
        std::replace(value.begin(), value.end(), ',', '.');
        EXPECT_EQ(time, FloatToText(i * f.model().TimeScale));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Parse(value)), std::bit_cast<std::uint64_t>(f.model().PSTHOutput[i]));
    }
    // The next data save opens on the entry chosen last.
    dialogs.SaveAnswers.push_back(std::nullopt);
    Trigger("MenuSavePSTHdata");
    EXPECT_EQ(dialogs.SaveFilterIndexes.last(), 3);
}

TEST_F(CsvSave, ASpreadsheetImporterReadsTheTableAsNumbersInAnEnglishAndAGermanLocale)
{
    if (const std::string missing = ImporterMissing("ssconvert", "de_DE.UTF-8"); !missing.empty())
        GTEST_SKIP() << missing;
    TVirelonMainForm& f = Started();
    dialogs.NextSaveFilterIndex = 2;
    dialogs.SaveAnswers.push_back(Q(Path("psth")));
    Trigger("MenuSavePSTHdata");
    const Model& m = f.model();
    for (const char* locale : {"C.UTF-8", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        std::string problem;
        const SheetCells cells = GnumericCells(Path("psth.csv"), locale, problem);
        ASSERT_TRUE(problem.empty()) << problem;
        // The header is the first row, one column name a cell.
        EXPECT_EQ(cells.at({0, 0}), (SheetCell{false, "point"}));
        EXPECT_EQ(cells.at({0, 1}), (SheetCell{false, "time [time units]"}));
        EXPECT_EQ(cells.at({0, 2}), (SheetCell{false, "spike frequency [spikes per time unit]"}));
        for (int i = 0; i < PSTHPointCount; ++i) {
            for (int c = 0; c < 3; ++c)
                ASSERT_TRUE(cells.at({1 + i, c}).number) << "row " << 1 + i << ", column " << c;
            EXPECT_EQ(Parse(cells.at({1 + i, 0}).text), i);
            EXPECT_EQ(Parse(cells.at({1 + i, 1}).text), TextToFloat(FloatToText(i * m.TimeScale))) << i;
            EXPECT_EQ(Parse(cells.at({1 + i, 2}).text), m.PSTHOutput[static_cast<std::size_t>(i)]) << i;
        }
        // After the table every note is one text cell of the first column.
        int notes = 0;
        for (const auto& [at, value] : cells)
            if (at.first > PSTHPointCount) {
                EXPECT_EQ(at.second, 0) << value.text;
                EXPECT_FALSE(value.number);
                EXPECT_TRUE(value.text.starts_with("# ")) << value.text;
                ++notes;
            }
        EXPECT_EQ(notes, 2 + ParamCount + 2);
    }
}

} // namespace
} // namespace virelon::test
