// "CSV with header" beside the data commands' plain text: the same numbers as the specified text,
// to the last bit, while the plain text stays what the data commands always wrote.

#include "ResultsSupport.h"

#include "persistence/DataText.h"

#include <charconv>
#include <sstream>

namespace virelon::test {
namespace {

// The rows after the header row, split at the commas.
std::vector<std::vector<std::string>> CsvRows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with("#"))
            continue;
        if (std::exchange(header, false))
            continue;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string f; std::getline(cells, f, ',');)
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

} // namespace
} // namespace virelon::test
