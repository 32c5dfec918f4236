// The window's "CSV with header, decimal comma" as real spreadsheets read it under a German
// locale: the header in the first row, every table cell a number with all its digits, every note
// one text cell. The PSTH's CSV, and the experiment's with a kept curve whose name holds both a ";"
// and a ",", and the profile window's CSV. The companion writes the same bytes
// (tests/app/batch/CsvSameBytesTest.cpp).

#include "ResultsSupport.h"
#include "SpreadsheetImport.h"
#include "support/CsvCells.h"
#include "support/WindowSteps.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace virelon::test {
namespace {

// A CSV text as the test reads it, cell by cell, split at `separator` outside quotes.
struct CsvLayout {
    std::vector<std::vector<std::string>> table; // the header row first
    std::vector<std::string> notes;              // after the empty row
};

CsvLayout ReadLayout(const std::string& text, char separator)
{
    CsvLayout layout;
    bool inNotes = false;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(line.ends_with('\r')) << line;
        line.pop_back();
        if (line.empty()) {
            inNotes = true;
            continue;
        }
        const std::vector<std::string> cells = CsvCells(line, separator);
        if (inNotes) {
            EXPECT_EQ(cells.size(), 1u) << line;
            layout.notes.push_back(cells[0]);
        } else {
            layout.table.push_back(cells);
        }
    }
    return layout;
}

// A number cell of the CSV, written with `decimal`, as the double it stands for.
double NumberOf(std::string cell, char decimal)
{
    std::replace(cell.begin(), cell.end(), decimal, '.');
    return TextToFloat(cell);
}

// The text of `v` to 15 significant digits, all LibreOffice writes of a cell's value.
std::string Digits15(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

// The sheet holds the CSV's header, numbers and notes as they are meant: the header's cells as
// texts in row 0, each table cell a number of the CSV's value (to the bit, or to 15 digits), an
// empty cell empty, and each note one text cell of the first column after the table.
void ExpectSheetHolds(const SheetCells& cells, const CsvLayout& csv, char decimal, bool allDigits)
{
    ASSERT_GE(csv.table.size(), 2u);
    int numbers = 0;
    for (std::size_t r = 0; r < csv.table.size(); ++r)
        for (std::size_t c = 0; c < csv.table[r].size(); ++c) {
            const std::string& written = csv.table[r][c];
            const auto at = cells.find({static_cast<int>(r), static_cast<int>(c)});
            SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c) + ": " + written);
            if (written.empty()) {
                EXPECT_EQ(at, cells.end());
                continue;
            }
            ASSERT_NE(at, cells.end());
            if (r == 0) {
                EXPECT_EQ(at->second, (SheetCell{false, written}));
                continue;
            }
            ASSERT_TRUE(at->second.number) << at->second.text;
            const double value = NumberOf(written, decimal), read = TextToFloat(at->second.text);
            if (allDigits)
                EXPECT_EQ(read, value) << at->second.text;
            else
                EXPECT_EQ(Digits15(read), Digits15(value)) << at->second.text;
            ++numbers;
        }
    EXPECT_GT(numbers, 0);
    // Nothing else in the table's rows, and after the empty row only the notes.
    const int noteRow = static_cast<int>(csv.table.size()) + 1;
    std::vector<std::string> notes;
    for (const auto& [at, cell] : cells) {
        if (at.first < static_cast<int>(csv.table.size())) {
            EXPECT_LT(at.second, static_cast<int>(csv.table[static_cast<std::size_t>(at.first)].size())) << cell.text;
            continue;
        }
        EXPECT_EQ(at.second, 0) << cell.text;
        EXPECT_FALSE(cell.number) << cell.text;
        EXPECT_EQ(at.first, noteRow + static_cast<int>(notes.size())) << cell.text;
        notes.push_back(cell.text);
    }
    EXPECT_EQ(notes, csv.notes);
}

class SpreadsheetImport : public ResultsFixture {
protected:
    // The window's decimal-comma saves: the PSTH's, the experiment's with a kept grating curve
    // beside a disc farther from the soma, and the profile's.
    void SaveBoth()
    {
        TVirelonMainForm& f = StartedSmall();
        dialogs.NextSaveFilterIndex = 3;
        dialogs.SaveAnswers.push_back(Q(Path("psth")));
        Trigger("MenuSavePSTHdata");
        ClickRadio(Named<QRadioButton>(f, "GratingStimulusRadioButton"));
        Sweep();
        Find<QPushButton>("KeepCurveButton")->click();
        ClickRadio(Named<QRadioButton>(f, "CircularStimulusRadioButton"));
        SetTextAndCommit(f, Param::DistanceToSoma, QStringLiteral("30"));
        Sweep();
        dialogs.SaveAnswers.push_back(Q(Path("curves")));
        Trigger("MenuSaveExperimentData");
        ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
        const std::string curves = ReadFile(Path("curves.csv"));
        ASSERT_NE(curves.find("\r\n\"# curve 2 = Distance to soma 18; grating, 0\u00b0\"\r\n"), std::string::npos)
            << curves.substr(curves.find("\r\n\r\n"), 300);
        Trigger("MenuProbeExperiments");
        Find<QDoubleSpinBox>("ProbeStepEdit")->setValue(2.5); // positions with a decimal sign
        Find<QPushButton>("RunProbeButton")->click();
        ASSERT_TRUE(WaitUntil([&] { return Find<QPushButton>("RunProbeButton")->isEnabled(); }));
        dialogs.NextSaveFilterIndex = 2;
        dialogs.SaveAnswers.push_back(Q(Path("profile")));
        Find<QPushButton>("SaveProbeCsvButton")->click();
        ASSERT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
    }
};

TEST_F(SpreadsheetImport, GnumericReadsTheDecimalCommaFormInAGermanLocale)
{
    if (const std::string missing = ImporterMissing("ssconvert", "de_DE.UTF-8"); !missing.empty())
        GTEST_SKIP() << missing;
    SaveBoth();
    // Under a name that does not end in ".csv", so that Gnumeric guesses the separator, taking the
    // locale's when it stands on at least half the lines: in the PSTH's 1024 rows, not in a short
    // sweep's rows beside the notes of two curves (Gnumeric cannot be told the separator).
    const std::string file = Path("psth.csv"), asText = Path("psth.txt");
    std::filesystem::copy_file(file, asText);
    std::string problem;
    const SheetCells cells = GnumericCells(asText, "de_DE.UTF-8", problem);
    ASSERT_TRUE(problem.empty()) << problem;
    ExpectSheetHolds(cells, ReadLayout(ReadFile(file), ';'), ',', true);
}

TEST_F(SpreadsheetImport, LibreOfficeReadsTheDecimalCommaFormInAGermanLocaleAndTheCommaFormInAnEnglishOne)
{
    if (const std::string missing = ImporterMissing("soffice", "de_DE.UTF-8"); !missing.empty())
        GTEST_SKIP() << missing;
    SaveBoth();
    for (const char* name : {"psth", "curves", "profile"}) {
        SCOPED_TRACE(name);
        std::string problem;
        const std::string file = Path(name) + std::string(".csv");
        const SheetCells cells = LibreOfficeCells(file, "de_DE.UTF-8", ';', 1031, problem);
        ASSERT_TRUE(problem.empty()) << problem;
        ExpectSheetHolds(cells, ReadLayout(ReadFile(file), ';'), ',', false);
    }
    // "CSV with header" as an English-speaking user's LibreOffice reads it.
    dialogs.NextSaveFilterIndex = 2;
    dialogs.SaveAnswers.push_back(Q(Path("english")));
    Trigger("MenuSavePSTHdata");
    std::string problem;
    const SheetCells cells = LibreOfficeCells(Path("english.csv"), "C.UTF-8", ',', 1033, problem);
    ASSERT_TRUE(problem.empty()) << problem;
    ExpectSheetHolds(cells, ReadLayout(ReadFile(Path("english.csv")), ','), '.', false);
}

} // namespace
} // namespace virelon::test
