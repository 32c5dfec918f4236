/*
 * Renders the lab report to PDF bytes in memory and only then hands them to the atomic writer, so
 * an error while painting leaves the disk untouched.
 */
#include "export/LabReportExport.h"

#include "export/PdfPages.h"
#include "export/WriteBytes.h"
#include "persistence/FileNames.h"

#include <QCoreApplication>

namespace virelon {

std::string LabReportFileName(const std::string& dialogName, int) { return ChangeFileExt(dialogName, ".pdf"); }

QByteArray LabReportPdf(const pictures::LabReport& report)
{
    return PaintPdf(report.PageSizePt(), QCoreApplication::translate("LabReport", "Virelon lab report"), report.PageCount(),
                    [&report](QPainter& painter, int page) { report.PaintPage(painter, page); });
}

void SaveLabReport(const pictures::LabReport& report, const std::string& dialogName)
{
    // The 1 merely fills the filter index, which LabReportFileName ignores.
    WriteBytesAtomically(LabReportFileName(dialogName, 1), LabReportPdf(report));
}

} // namespace virelon
