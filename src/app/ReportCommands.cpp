// The "File" commands that write results for a report: a figure of the shown picture tab and
// the lab report. They take the picture commands' dialog, replace question and error texts.

#include "app/MainForm.h"

#include "app/BusyCursor.h"
#include "app/ProgramName.h"
#include "export/FigureExport.h"
#include "export/LabReportExport.h"
#include "persistence/DataText.h"

#include <QDateTime>

namespace virelon {

void TVirelonMainForm::MenuSaveFigureClick()
{
    const std::optional<pictures::FigureKind> kind = pictures::FigureKindOf(m.ShownImage);
    if (!kind) {
        ShowMessage(tr("There is no picture to draw as a figure. Show one of the picture tabs first."));
        return;
    }
    if (*kind == pictures::FigureKind::Experiment && !HaveExperimentDataOrSay())
        return;
    if (!ExecuteSaveDialog(FigureSaveFilter, &FigureFileName))
        return;
    ApplicationBusyCursor busy;
    const QImage& picture = *kind == pictures::FigureKind::Stimulus ? Pictures().Stimulus : Pictures().ReceptiveField;
    const RunKind runs = *kind == pictures::FigureKind::Psth ? RunKind::Psth : RunKind::Experiment;
    const bool chart = *kind == pictures::FigureKind::Psth || *kind == pictures::FigureKind::Experiment;
    const pictures::Figure figure(m, *kind, picture, ProgramName(),
                                  chart ? shown_->KeptOverlay(runs) : pictures::Comparison{});
    SaveFigure(figure, FileSaveDialog.FileName.toStdString(), FileSaveDialog.FilterIndex);
}

void TVirelonMainForm::MenuSaveLabReportClick()
{
    if (!ExecuteSaveDialog(LabReportSaveFilter, &LabReportFileName))
        return;
    ApplicationBusyCursor busy;
    const pictures::StoredPictures pictures = shown_->ForReport();
    const QString when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const pictures::KeptFigures kept = shown_->KeptForReport();
    const pictures::LabReport report(m, pictures, ProgramName(), when, pictures::ReportPageSize(QLocale::system()),
                                     kept);
    SaveLabReport(report, FileSaveDialog.FileName.toStdString());
}

} // namespace virelon
