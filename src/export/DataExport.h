#pragma once
// The PSTH numbers and the experiment's results to a text file and to the clipboard. The texts
// themselves are built in persistence/DataText.h.

#include "model/Model.h"
#include "persistence/CsvText.h"

#include <optional>
#include <string>
#include <vector>

namespace virelon {

// The plain text of the data commands first; the CSV with its header beside it, and the CSV in
// the form spreadsheets of decimal-comma locales expect.
inline constexpr const char* DataSaveFilter =
    QT_TRANSLATE_NOOP("FileFilters", "TXT file (*.txt)|*.txt|CSV with header (*.csv)|*.csv|"
                                     "CSV with header, decimal comma (*.csv)|*.csv|");
inline constexpr int DataFilterCsv = 2;
inline constexpr int DataFilterCsvDecimalComma = 3;

// The CSV form of a data filter entry, or nullopt for the plain text.
std::optional<CsvDialect> DataCsvDialect(int filterIndex);

// The dialog's name with ".csv" for the CSV entries, ".txt" for any other.
std::string DataFileName(const std::string& dialogName, int filterIndex);

// Write the file text to the dialog's name with ".txt". A failure throws VirelonError with the
// text of these commands ("Access denied", "File not found", "Disk Full" or the system's reason)
// and leaves any previous file as it was.
void SavePsthData(const Model& m, const std::string& dialogName);
void SaveExperimentData(const Model& m, const std::string& dialogName);

// Write the CSV with header (persistence/CsvText.h) to the dialog's name with ".csv"; failures
// as for the text files. `program`: the program's name and version.
void SavePsthCsv(const Model& m, const std::string& dialogName, const std::string& program, CsvDialect dialect);
void SaveExperimentCsv(const Model& m, const std::string& dialogName, const std::string& program,
                       CsvDialect dialect);
// Several experiment curves side by side in one CSV (persistence/CsvText.h).
void SaveExperimentComparisonCsv(const std::vector<CsvCurve>& curves, const std::string& dialogName,
                                 const std::string& program, CsvDialect dialect);

// Put the clipboard text on the system clipboard; the PSTH text keeps its trailing NULs.
void CopyPsthDataToClipboard(const Model& m);
void CopyExperimentDataToClipboard(const Model& m);

} // namespace virelon
