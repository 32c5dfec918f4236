/*
 * Sends PSTH and experiment data to text files, CSV files or the clipboard. Each public command
 * has its text built by the persistence code and hands it to one of three local helpers, which
 * settle the extension or the clipboard encoding. The save dialog's filter index is turned into a
 * CSV dialect in one place, and the file name follows from that.
 */
#include "export/DataExport.h"

#include "persistence/CsvText.h"
#include "persistence/DataText.h"
#include "persistence/FileNames.h"
#include "analysis/SummationAnalysis.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace virelon {

namespace {

// The extension is replaced here, so callers may pass the dialog's name as typed.
void SaveDataText(const std::string& dialogName, const std::string& text)
{
    WriteDataFile(ChangeFileExt(dialogName, ".txt"), text);
}

void SaveCsvText(const std::string& dialogName, const std::string& text)
{
    WriteDataFile(ChangeFileExt(dialogName, ".csv"), text);
}

void CopyDataText(const std::string& text)
{
    // fromLatin1 with an explicit length keeps NULs; fromUtf8 of a C string would stop at them.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace

void SavePsthData(const Model& m, const std::string& dialogName) { SaveDataText(dialogName, PsthDataFileText(m)); }

void SaveExperimentData(const Model& m, const std::string& dialogName)
{
    SaveDataText(dialogName, ExperimentDataFileText(m));
}

// Index 2 gives Comma and 3 DecimalComma; any other index, 1 included, means plain text.
std::optional<CsvDialect> DataCsvDialect(int filterIndex)
{
    if (filterIndex == DataFilterCsv)
        return CsvDialect::Comma;
    if (filterIndex == DataFilterCsvDecimalComma)
        return CsvDialect::DecimalComma;
    return std::nullopt;
}

std::string DataFileName(const std::string& dialogName, int filterIndex)
{
    // Tests whether a dialect is present, not which one, so both CSV entries give ".csv".
    return ChangeFileExt(dialogName, DataCsvDialect(filterIndex) ? ".csv" : ".txt");
}

void SavePsthCsv(const Model& m, const std::string& dialogName, const std::string& program, CsvDialect dialect)
{
    SaveCsvText(dialogName, PsthCsvText(m, program, dialect));
}

void SaveExperimentCsv(const Model& m, const std::string& dialogName, const std::string& program, CsvDialect dialect)
{
    // The analysis is computed afresh from the model's swept curve at each save, so its values
    // belong to the curve written with them.
    SaveCsvText(dialogName, ExperimentCsvText(m, program, sim::AnalysisValues(sim::AnalyseCurve(sim::SweptCurve(m))),
                                              dialect));
}

void SaveExperimentComparisonCsv(const std::vector<CsvCurve>& curves, const std::string& dialogName,
                                 const std::string& program, CsvDialect dialect)
{
    SaveCsvText(dialogName, ExperimentComparisonCsvText(program, curves, dialect));
}

void CopyPsthDataToClipboard(const Model& m) { CopyDataText(PsthDataClipboardText(m)); }

void CopyExperimentDataToClipboard(const Model& m) { CopyDataText(ExperimentDataClipboardText(m)); }

} // namespace virelon
