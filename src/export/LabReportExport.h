#pragma once
// The lab report as a PDF file, written whole or not at all.

#include "pictures/LabReport.h"

#include <QByteArray>

#include <string>

namespace virelon {

inline constexpr const char* LabReportSaveFilter = QT_TRANSLATE_NOOP("FileFilters", "PDF lab report (*.pdf)|*.pdf|");

// The dialog's name with ".pdf"; the filter index does not matter.
std::string LabReportFileName(const std::string& dialogName, int filterIndex);

QByteArray LabReportPdf(const pictures::LabReport& report);

// Renders, then replaces the file in one step; a failure throws FileWriteError (the texts of the
// picture saves) and leaves any previous file as it was.
void SaveLabReport(const pictures::LabReport& report, const std::string& dialogName);

} // namespace virelon
