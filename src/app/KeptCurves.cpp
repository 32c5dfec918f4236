// Runs kept for comparison: "Keep curve" on the experiment tab and "Keep PSTH" on the PSTH tab
// (Ctrl+K on either) keep the run now shown, up to eight of each; the pictures draw them under the
// current run with a legend, the grids list them in a column each after the two of the current
// run, and they last from session to session in a file of their own beside the settings file.
// With nothing kept, nothing of the window differs from a window without them.

#include "app/MainForm.h"
#include "app/tabs/ExperimentTab.h"
#include "app/tabs/PsthTab.h"
#include "app/spikes/SpikesPage.h"

#include "app/ProgramName.h"
#include "controls/ErrorReport.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "persistence/KeptCurvesFile.h"
#include "pictures/Pictures.h"
#include "pictures/Translated.h"
#include "analysis/SummationAnalysis.h"

#include <QCoreApplication>
#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QTabWidget>

namespace virelon {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

void TVirelonMainForm::BuildKeptControls()
{
    experimentTab_->AddKeptControls();
    psthTab_->AddKeptControls();
    psthTab_->AddFixedScale([this](bool on) { shown_->SetFixedScale(on); });

    // Ctrl+K keeps what the tab shown has, from anywhere in the window.
    auto* keep = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    keep->setObjectName(QStringLiteral("KeepShortcut"));
    connect(keep, &QShortcut::activated, this, [this] {
        QWidget* page = NeuronPageControl->currentWidget();
        if (page == psthTab_->Page())
            psthTab_->KeepByKey();
        else if (page == experimentTab_->Page())
            experimentTab_->KeepByKey();
    });

    OutputImage->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(OutputImage, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        Guarded([&] {
            if (QMenu* menu = KeptRunsMenu(this)) {
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(OutputImage->mapToGlobal(at));
            }
        });
    });
    SetKeepButtonsEnabled();
}

void TVirelonMainForm::ReadKeptCurves()
{
    if (m.SettingsFileName.empty())
        return;
    keptFileName_ = KeptCurvesFileName(m.SettingsFileName);
    KeptCurvesRead read = virelon::ReadKeptCurves(keptFileName_);
    if (read.Damaged) {
        keptFileWritable_ = false;
        const QString text = Q(DamagedKeptCurvesText(keptFileName_, read.Problem));
        startupMessage_ = startupMessage_.isEmpty() ? text : startupMessage_ + QStringLiteral("\n\n") + text;
        return;
    }
    kept_ = std::move(read.Curves);
    ShowKeptRuns(RunKind::Experiment);
    ShowKeptRuns(RunKind::Psth);
}

void TVirelonMainForm::WriteKeptCurves()
{
    // A lesson's runs are of its neuron: they last only while the lesson is open.
    if (keptFileName_.empty() || !keptFileWritable_ || lesson_)
        return;
    if (installation_.SettingsInConfigurationFolder && !kept_.Empty())
        CreateSettingsFolder(m.SettingsFileName);
    virelon::WriteKeptCurves(kept_, keptFileName_);
}

void TVirelonMainForm::DrawPsthPicture()
{
    shown_->PsthComputed();
    if (!kept_.Psth.Empty())
        FillKeptColumns(RunKind::Psth, true); // the labels follow the PSTH now shown
    SetKeepButtonsEnabled();
}

void TVirelonMainForm::FillKeptColumns(RunKind kind, bool labelsOnly)
{
    if (kind == RunKind::Psth)
        psthTab_->ShowKeptColumns(kept_.Psth, shown_->KeptLabels(kind, InWindowLanguage), labelsOnly);
    else
        experimentTab_->ShowKeptColumns(kept_.Experiment, shown_->KeptLabels(kind, InWindowLanguage), labelsOnly);
}

// The grid and the picture after the kept runs of `kind` changed.
void TVirelonMainForm::ShowKeptRuns(RunKind kind)
{
    FillKeptColumns(kind);
    if (kind == RunKind::Experiment) {
        shown_->DrawExperiment();
        ShowExperimentAnalysis();
        if (shown_->Experiment() && m.ShownImage == 4 && !sweepRunning_)
            shown_->Show(4);
    } else {
        if (shown_->PsthShowsCurrent() && !sweepRunning_) {
            // Only a PSTH picture that still shows the PSTH held now is drawn again.
            DrawPsthPicture();
            if (m.ShownImage == 3)
                shown_->Show(3);
        }
        spikesTab_->KeptChanged();
    }
    SetKeepButtonsEnabled();
}

void TVirelonMainForm::ShowKeptRunsAfresh()
{
    for (RunKind kind : {RunKind::Psth, RunKind::Experiment}) {
        ShowKeptNote(kind, {});
        ShowKeptRuns(kind);
    }
}

void TVirelonMainForm::SetKeepButtonsEnabled()
{
    if (!experimentTab_ || !experimentTab_->HasKeptControls())
        return;
    const bool free = !sweepRunning_;
    const std::optional<SweptExperiment>& swept = shown_->Experiment();
    experimentTab_->SetKeepEnabled(free && swept && swept->EndRadius > swept->FirstRadius,
                                   !sweepRunning_ && !kept_.Experiment.Empty());
    psthTab_->SetKeepEnabled(free && shown_->PsthShowsCurrent(), !kept_.Psth.Empty());
}

void TVirelonMainForm::ShowKeptNote(RunKind kind, const QString& note)
{
    if (kind == RunKind::Psth) {
        psthTab_->ShowKeptNote(note);
        return;
    }
    experimentTab_->ShowKeptNote(note);
}

namespace {
QString ReplacedNote(const KeptRuns& runs, int replaced)
{
    if (replaced == 0)
        return {};
    int newest = 0;
    for (const KeptRun& run : runs.Runs())
        newest = std::max(newest, run.Number);
    return QCoreApplication::translate("KeptCurves", "Kept %1 replaces kept %2, the oldest: %3 at most.")
        .arg(newest)
        .arg(replaced)
        .arg(KeptRunCapacity);
}
} // namespace

void TVirelonMainForm::KeepRun(RunKind kind, const ParameterSet& parameters, int firstPoint,
                               std::vector<double> values, std::optional<KeptCounted> counted)
{
    if (const std::string reason = UnkeepableReason(parameters, values); !reason.empty()) {
        ShowKeptNote(kind, tr("This run is not kept: %1.").arg(Q(reason)));
        return;
    }
    KeptRuns& runs = kept_.Of(kind);
    const int replaced = runs.Keep(parameters, firstPoint, std::move(values), std::move(counted));
    ShowKeptNote(kind, ReplacedNote(runs, replaced));
    ShowKeptRuns(kind);
    WriteKeptCurves(); // a failure is reported; the runs stay kept for the session
}

void TVirelonMainForm::ClearKept(RunKind kind)
{
    kept_.Of(kind).Clear();
    ShowKeptNote(kind, {});
    ShowKeptRuns(kind);
    WriteKeptCurves();
}

void TVirelonMainForm::KeepShownRun(RunKind kind)
{
    if (sweepRunning_)
        return;
    if (kind == RunKind::Experiment) {
        const std::optional<SweptExperiment>& swept = shown_->Experiment();
        if (!swept || swept->EndRadius <= swept->FirstRadius)
            return;
        const SweptExperiment& s = *swept;
        KeepRun(RunKind::Experiment, s.Parameters, s.FirstRadius,
                std::vector<double>(s.Results.begin() + s.FirstRadius, s.Results.begin() + s.EndRadius));
    } else if (shown_->PsthDrawn()) {
        // With the Spikes tab there, the PSTH counted from its trials is kept with it.
        const ParameterSet with = shown_->PsthDrawnWith();
        KeepRun(RunKind::Psth, with, 0, *shown_->PsthDrawnFrom(),
                spikesTab_->CountedFor(*shown_->PsthDrawnFrom(), with[Param::TimeScale]));
    }
}

std::vector<CsvCurve> TVirelonMainForm::ComparedCurves() const
{
    // The current curve as the sweep left it (its parameters from the sweep's start) and every kept
    // one, each with its analysis.
    const std::optional<SweptExperiment>& swept = shown_->Experiment();
    std::vector<CsvCurve> curves{ExperimentCurveOf(m, "current run", swept ? swept->Parameters : ParameterSetOf(m),
                                                   sim::AnalysisValues(analyses_.Of(swept ? swept->Curve
                                                                                          : sim::SweptCurve(m))))};
    const std::vector<std::string> labels = shown_->KeptLabels(RunKind::Experiment, InEnglish);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const KeptRun& run = kept_.Experiment.Runs()[i];
        curves.push_back({labels[i], run.Parameters, run.FirstPoint, run.Values,
                          sim::AnalysisValues(analyses_.Of(sim::KeptCurve(run.Parameters, run.FirstPoint, run.Values))),
                          {}}); // hidden values are set for all curves below
    }
    // A lesson's kept runs are of its neuron too.
    for (CsvCurve& curve : curves)
        curve.Hidden = m.Hidden;
    return curves;
}

QMenu* TVirelonMainForm::KeptRunsMenu(QWidget* parent)
{
    const RunKind kind = m.ShownImage == 4 ? RunKind::Experiment : RunKind::Psth;
    if ((m.ShownImage != 3 && m.ShownImage != 4) || kept_.Of(kind).Empty())
        return nullptr;
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("KeptRunsMenu"));
    const std::vector<std::string> labels = shown_->KeptLabels(kind, InWindowLanguage);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QAction* load = menu->addAction(tr("Load neuron parameters of \u201c%1\u201d").arg(Q(labels[i])));
        load->setObjectName(QStringLiteral("LoadKeptParameters%1").arg(i + 1));
        connect(load, &QAction::triggered, this,
                [this, kind, i] { Guarded([&] { LoadKeptParameters(kind, static_cast<int>(i)); }); });
    }
    return menu;
}

void TVirelonMainForm::LoadKeptParameters(RunKind kind, int index)
{
    const KeptRuns& runs = kept_.Of(kind);
    if (index < 0 || index >= static_cast<int>(runs.Size()) || sweepRunning_)
        return;
    const ParameterSet& set = runs.Runs()[static_cast<std::size_t>(index)].Parameters;
    // All or nothing: a set the controls cannot take whole changes nothing.
    if (const std::string problem = ParameterSetProblem(set); !problem.empty())
        throw VirelonError("The kept run's parameters cannot be loaded: " + problem + ".");
    ApplyParameterSet(m, set);
    ApplyLoadedParameters();
}

} // namespace virelon
