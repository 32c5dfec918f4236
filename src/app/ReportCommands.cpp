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
    if (!ExecuteSaveDialog(FigureSaveFilter, &FigureFileName, true))
        return;
    ApplicationBusyCursor busy;
    const pictures::Figure figure = shown_->FigureOf(*kind, ProgramName());
    SaveFigure(figure, FileSaveDialog.FileName.toStdString(), FileSaveDialog.FilterIndex);
}

void TVirelonMainForm::MenuSaveLabReportClick()
{
    if (!ExecuteSaveDialog(LabReportSaveFilter, &LabReportFileName))
        return;
    ApplicationBusyCursor busy;
    // Every picture from the model's current numbers, whichever tabs were visited: a stale PSTH
    // (and with it the stimulus and the field) is computed first. A running sweep's pictures are
    // its own, caught up as they stand.
    if (sweepRunning_)
        shown_->DrawPendingStimulus();
    else if (m.PSTHStale)
        CalculatePeriStimulusTimeHistogramButtonClick();
    if (!sweepRunning_ && !shown_->PsthShowsCurrent())
        DrawPsthPicture();
    const QString when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const pictures::LabReport report = shown_->Report(ProgramName(), when, pictures::ReportPageSize(QLocale::system()));
    SaveLabReport(report, FileSaveDialog.FileName.toStdString());
}

} // namespace virelon
