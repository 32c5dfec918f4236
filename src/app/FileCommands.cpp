// The "File" and "Edit" menu commands that read or write files and the clipboard. The three
// picture saves share one path, as do the three picture copies and the two data saves.

#include "app/MainForm.h"
#include "app/tabs/StimulusTab.h"

#include "app/BusyCursor.h"
#include "app/ProgramName.h"
#include "export/PictureExport.h"
#include "export/DataExport.h"
#include "persistence/DataText.h"
#include "persistence/FileNames.h"
#include "persistence/Settings.h"

#include <QCheckBox>

namespace virelon {

namespace {
// Parameter files; the export commands take their filters from the export layer.
const QString ParameterFileFilter = QStringLiteral(QT_TRANSLATE_NOOP("FileFilters", "TXT file (*.txt)|*.txt|"));

// The name the text saves write: the chosen one with ".txt".
QString TextFileName(const FileDialogState& s)
{
    // The extension is replaced, not appended: "cell.dat" and "cell" both give "cell.txt".
    return QString::fromStdString(ChangeFileExt(s.FileName.toStdString(), ".txt"));
}
} // namespace

void TVirelonMainForm::menuSaveNeuronParametersClick()
{
    // The picture and data saves open the same FileSaveDialog, so the filter the last command left
    // has to be replaced first.
    FileSaveDialog.Filter = ParameterFileFilter;
    if (!dialogs_->ExecuteSaveAsking(FileSaveDialog, TextFileName))
        return;
    const std::string name = ChangeFileExt(FileSaveDialog.FileName.toStdString(), ".txt");
    SaveParameterFile(name, ShownParameterTexts());
}

// Gathers the texts as they stand in the edits, without going through the model's numbers, so a
// saved file holds what the user sees. The three stimulus switches are read from the stimulus tab
// as yes or no.
ParameterTexts TVirelonMainForm::ShownParameterTexts()
{
    auto text = [this](Param p) { return Edit(p)->text().toStdString(); };
    ParameterTexts texts;
    texts.RadiusOfReceptiveField = text(Param::RadiusOfReceptiveField);
    texts.ExponentialDecay = text(Param::ExponentialDecay);
    texts.DistanceToSoma = text(Param::DistanceToSoma);
    texts.Speed = text(Param::Speed);
    texts.Period = text(Param::Period);
    texts.CircularStimulus = stimulusTab_->CircularChecked();
    texts.GratingStimulus = stimulusTab_->GratingChecked();
    texts.RadiusOfStimulus = text(Param::RadiusOfStimulus);
    texts.StimulusXOffset = text(Param::StimulusXOffset);
    texts.StimulusYOffset = text(Param::StimulusYOffset);
    texts.RotationOfStimulus = text(Param::RotationOfStimulus);
    texts.InvertedStimulus = stimulusTab_->InvertedChecked();
    texts.SpontaneousActivity = text(Param::SpontaneousActivity);
    texts.TimeScale = text(Param::TimeScale);
    return texts;
}

void TVirelonMainForm::menuLoadNeuronParametersClick()
{
    ParameterOpenDialog.Filter = ParameterFileFilter;
    if (!dialogs_->ExecuteOpen(ParameterOpenDialog))
        return;
    // The file goes into the model first; the controls keep their old values until
    // ApplyLoadedParameters brings them in line. A cancelled dialog has returned by now, with the
    // model untouched.
    LoadParameterFile(m, ParameterOpenDialog.FileName.toStdString());
    ApplyLoadedParameters();
}

void TVirelonMainForm::ApplyLoadedParameters()
{
    setWindowTitle(tr("Loading... Virelon"));
    ApplyStateToControls();
    setWindowTitle(tr("Virelon"));
}

bool TVirelonMainForm::ExecuteSaveDialog(const char* filter, FinalFileName finalName, bool typedExtensionChooses)
{
    FileSaveDialog.Filter = QString::fromUtf8(filter);
    auto name = [finalName](const FileDialogState& s) {
        return QString::fromStdString(finalName(s.FileName.toStdString(), s.FilterIndex));
    };
    return dialogs_->ExecuteSaveAsking(FileSaveDialog, name, typedExtensionChooses);
}

void TVirelonMainForm::SavePictureCommand(const QImage& picture, bool typedExtensionChooses)
{
    if (!ExecuteSaveDialog(PictureSaveFilter, &PictureFileName, typedExtensionChooses))
        return;
    ApplicationBusyCursor busy;
    SavePicture(picture, FileSaveDialog.FileName.toStdString(), FileSaveDialog.FilterIndex);
}

void TVirelonMainForm::CopyPictureCommand(const QImage& picture) { CopyPictureToClipboard(picture); }

void TVirelonMainForm::MenuSaveNeuronReceptiveFieldImageClick() { SavePictureCommand(Pictures().ReceptiveField); }
void TVirelonMainForm::MenuSaveStimulusImageClick() { SavePictureCommand(Pictures().Stimulus); }
void TVirelonMainForm::MenuSavePSTHimageClick() { SavePictureCommand(Pictures().Psth); }
void TVirelonMainForm::MenuCopyNeuronFieldImageClick() { CopyPictureCommand(Pictures().ReceptiveField); }
void TVirelonMainForm::MenuCopyStimulusImageClick() { CopyPictureCommand(Pictures().Stimulus); }
void TVirelonMainForm::MenuCopyPSTHImageClick() { CopyPictureCommand(Pictures().Psth); }
// The experiment picture only means something once a sweep has drawn it.
void TVirelonMainForm::MenuSaveExperimentImageClick()
{
    // A command of the program's own: the typed extension may choose its format.
    if (HaveExperimentDataOrSay())
        SavePictureCommand(Pictures().Experiment, true);
}
void TVirelonMainForm::MenuCopyExperimentImageClick()
{
    if (HaveExperimentDataOrSay())
        CopyPictureCommand(Pictures().Experiment);
}

void TVirelonMainForm::SaveDataCommand(TextSave save, const CsvSave& saveCsv)
{
    // The dialog opens on the plain text unless the last data save chose the CSV: the entry a
    // picture command left must not choose the data's format. A cancel leaves the entry as it was.
    const int kept = FileSaveDialog.FilterIndex;
    FileSaveDialog.FilterIndex = dataFilterIndex_;
    if (!ExecuteSaveDialog(DataSaveFilter, &DataFileName)) {
        FileSaveDialog.FilterIndex = kept;
        return;
    }
    dataFilterIndex_ = FileSaveDialog.FilterIndex;
    ApplicationBusyCursor busy;
    if (const std::optional<CsvDialect> dialect = DataCsvDialect(FileSaveDialog.FilterIndex))
        saveCsv(FileSaveDialog.FileName.toStdString(), *dialect);
    else
        save(m, FileSaveDialog.FileName.toStdString());
}

bool TVirelonMainForm::HaveExperimentDataOrSay()
{
    if (HasExperimentData(m))
        return true;
    ShowMessage(tr("There is no experiment data yet. Run the experiment first."));
    return false;
}

void TVirelonMainForm::MenuSavePSTHdataClick()
{
    SaveDataCommand(&SavePsthData, [this](const std::string& name, CsvDialect dialect) {
        SavePsthCsv(m, name, ProgramName().toStdString(), dialect);
    });
}

void TVirelonMainForm::MenuCopyPSTHDataClick() { CopyPsthDataToClipboard(m); }

void TVirelonMainForm::MenuSaveExperimentDataClick()
{
    if (!HaveExperimentDataOrSay())
        return;
    SaveDataCommand(&SaveExperimentData, [this](const std::string& name, CsvDialect dialect) {
        if (kept_.Experiment.Empty())
            SaveExperimentCsv(m, name, ProgramName().toStdString(), dialect);
        else
            SaveExperimentComparisonCsv(ComparedCurves(), name, ProgramName().toStdString(), dialect);
    });
}

void TVirelonMainForm::MenuCopyExperimentDataClick()
{
    if (HaveExperimentDataOrSay())
        CopyExperimentDataToClipboard(m);
}

} // namespace virelon
