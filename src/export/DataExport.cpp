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

std::string DataFileName(const std::string& dialogName, int filterIndex)
{
    return ChangeFileExt(dialogName, filterIndex == DataFilterCsv ? ".csv" : ".txt");
}

void SavePsthCsv(const Model& m, const std::string& dialogName, const std::string& program)
{
    SaveCsvText(dialogName, PsthCsvText(m, program));
}

void SaveExperimentCsv(const Model& m, const std::string& dialogName, const std::string& program)
{
    SaveCsvText(dialogName, ExperimentCsvText(m, program, sim::AnalysisValues(sim::AnalyseCurve(sim::SweptCurve(m)))));
}

void SaveExperimentComparisonCsv(const std::vector<CsvCurve>& curves, const std::string& dialogName,
                                 const std::string& program)
{
    SaveCsvText(dialogName, ExperimentComparisonCsvText(program, curves));
}

void CopyPsthDataToClipboard(const Model& m) { CopyDataText(PsthDataClipboardText(m)); }

void CopyExperimentDataToClipboard(const Model& m) { CopyDataText(ExperimentDataClipboardText(m)); }

} // namespace virelon
