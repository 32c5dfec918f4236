/*
 * Builds the page of the radius experiment and shows what the window hands it: results, progress,
 * kept curves and the analysis. The page computes nothing itself. Clicks go out through the host
 * or into the model, and the window calls the Show and Set methods in return. AddKeptControls is a
 * second step of construction, which the window calls after the constructor.
 */
#include "app/tabs/ExperimentTab.h"

#include "app/tabs/ExperimentHost.h"
#include "controls/ErrorReport.h"
#include "controls/StringGrid.h"
#include "model/Settle.h"
#include "app/tabs/AnalysisPanel.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace virelon {

namespace {

// The grid starts at y = 4, so at full height it ends at 228. Beside the panel it ends at 84, and
// the panel takes 88 to 228. A change to one of these heights needs the panel's geometry in the
// constructor changed with it.
constexpr int GridHeight = 224;
constexpr int GridHeightBesidePanel = 80;

} // namespace

// The widgets are children of the page, which the tab widget takes over. The connected lambdas
// capture `this`, so the object must stay at its address for as long as the page can send signals.
ExperimentTab::ExperimentTab(QTabWidget& pages, ExperimentHost& host) : host_(host), page_(new QWidget)
{
    page_->setObjectName(QStringLiteral("CircularStimulusOfVariableRadiusExperimentTabSheet"));
    pages.addTab(page_, QCoreApplication::translate("ExperimentTab", "Circular stimulus of variable radius experiment"));

    grid_ = new StringGrid(page_);
    grid_->setObjectName(QStringLiteral("CircularStimulusOfVariableRadiusExperimentStringGrid"));
    grid_->setGeometry(8, 4, 488, GridHeight);
    grid_->SetColCount(2);
    grid_->SetRowCount(ExperimentPointCount + 1);
    grid_->SetCell(0, 0, QCoreApplication::translate("ExperimentTab", "Radius of stimulus"));
    grid_->SetCell(1, 0, QCoreApplication::translate("ExperimentTab", "Average spike frequency"));
    // 100 pixels as designed, wider where this font needs more for the header.
    grid_->SetColWidth(0, std::max(100, grid_->horizontalHeader()->sectionSizeHint(0)));
    grid_->SetColWidth(1, 300);
    grid_->setAccessibleName(QCoreApplication::translate("ExperimentTab", "Experiment table"));
    grid_->setAccessibleDescription(
        QCoreApplication::translate("ExperimentTab", "The experiment radius by radius: stimulus radius and average spike frequency."));

    auto* rangeLabel =
        new QLabel(QCoreApplication::translate("ExperimentTab", "Range of PSTH output for calculation of average spike frequency"), page_);
    rangeLabel->setObjectName(QStringLiteral("Label1"));
    rangeLabel->move(8, 236);
    rangeLabel->adjustSize();

    // The page keeps no pointers to these two controls; SetRunning reaches them through
    // host_.Control.
    host_.AddParameter(Param::PSTHbegin, page_, 258);
    host_.AddParameter(Param::PSTHend, page_, 336);

    run_ = MakeButton(page_, "CircularStimulusOfVariableRadiusExperimentButton", QT_TRANSLATE_NOOP("Tabs", "Run experiment"), 8, 416, 240);
    QObject::connect(run_, &QPushButton::clicked, page_, [this] { Guarded([this] { host_.RunExperiment(); }); });
    // RunExperiment returns only when the sweep has ended, so a click on this button during a
    // sweep is handled inside that call. It therefore just sets a flag and leaves the ending to
    // the sweep.
    stop_ = MakeButton(page_, "StopCircularStimulusOfVariableRadiusExperimentButton", QT_TRANSLATE_NOOP("Tabs", "Stop experiment"), 254, 416, 240);
    // The sweep looks at the request after each radius.
    QObject::connect(stop_, &QPushButton::clicked, page_,
                     [this] { Guarded([this] { host_.model().ExperimentStopRequested = true; }); });

    auto* progressLabel = new QLabel(QCoreApplication::translate("ExperimentTab", "Experiment progress"), page_);
    progressLabel->setObjectName(QStringLiteral("ExperimentProgressLabel"));
    progressLabel->move(8, 456);
    progressLabel->adjustSize();
    progress_ = new QProgressBar(page_);
    progress_->setObjectName(QStringLiteral("ExperimentProgressBar"));
    progress_->setGeometry(4, 478, 496, 22);
    // Matches the percentage that ShowProgress passes on unchanged.
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setAccessibleName(QCoreApplication::translate("ExperimentTab", "Experiment progress"));

    // The analysis of the curve, beside the progress label; its panel takes the lower part of the
    // grid's place while shown.
    showAnalysis_ = new QCheckBox(QCoreApplication::translate("ExperimentTab", "Show analysis"), page_);
    showAnalysis_->setObjectName(QStringLiteral("ShowAnalysisCheckBox"));
    showAnalysis_->move(150, 454);
    showAnalysis_->adjustSize();
    // Connected to toggled, not clicked, so a change made by SetShowAnalysisChecked runs the
    // handler as well. Setting the state the box already has emits nothing.
    QObject::connect(showAnalysis_, &QCheckBox::toggled, page_, [this] { Guarded([this] { ShowAnalysisClick(); }); });
    // The panel scrolls: with kept curves it holds a column each.
    analysisArea_ = new QScrollArea(page_);
    analysisArea_->setObjectName(QStringLiteral("AnalysisPanelArea"));
    analysisArea_->setGeometry(8, 88, 488, 140);
    // Lets the label follow the width of the area, which its word wrap needs; what doesn't fit is
    // scrolled.
    analysisArea_->setWidgetResizable(true);
    // Made without a parent because setWidget below gives it to the scroll area.
    analysisPanel_ = new QLabel;
    analysisPanel_->setObjectName(QStringLiteral("AnalysisPanel"));
    analysisPanel_->setFrameShape(QFrame::StyledPanel);
    analysisPanel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text is HTML from AnalysisPanelHtml; fixing the format keeps the label from guessing it.
    analysisPanel_->setTextFormat(Qt::RichText);
    analysisPanel_->setWordWrap(true);
    analysisPanel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    analysisPanel_->setAccessibleName(QCoreApplication::translate("ExperimentTab", "Analysis of the experiment"));
    analysisArea_->setWidget(analysisPanel_);
    analysisArea_->hide();

    reset_ = MakeResetButton(page_, "ResetCircularExperimentButton", QT_TRANSLATE_NOOP("Tabs", "Reset circular experiment settings"),
                             [this] { ResetClick(); });
}

// Until this has run, kept_ is the default object without buttons, and HasKeptControls lets the
// window ask for that.
void ExperimentTab::AddKeptControls()
{
    QPushButton* keep = MakeButton(page_, "KeepCurveButton", QT_TRANSLATE_NOOP("Tabs", "Keep curve"), 270, 448, 110);
    // From y = 448 a height of 26 ends at 474, just above the progress bar at 478.
    keep->setFixedHeight(26);
    QPushButton* clear = MakeButton(page_, "ClearKeptCurvesButton", QT_TRANSLATE_NOOP("Tabs", "Clear kept"), 386, 448, 108);
    clear->setFixedHeight(26);
    kept_ = KeptRunButtons(keep, clear, host_, RunKind::Experiment);
}

// The range and the reset are locked with the run button, so the averaged range can't be changed
// from this page halfway through a sweep. SetResetEnabled works on the same reset button, and the
// later call decides its state.
void ExperimentTab::SetRunning(bool running)
{
    reset_->setEnabled(!running);
    run_->setEnabled(!running);
    stop_->setEnabled(running);
    for (Param p : {Param::PSTHbegin, Param::PSTHend}) {
        host_.Control(p).Bar()->setEnabled(!running);
        host_.Control(p).Edit()->setEnabled(!running);
    }
}

void ExperimentTab::ShowProgress(int percent) { progress_->setValue(percent); }

// While painting is off, setValue still stores each value. Turning it on again schedules a repaint
// with the latest one, so each call with false needs a later one with true.
void ExperimentTab::SetProgressPainted(bool painted) { progress_->setUpdatesEnabled(painted); }

void ExperimentTab::ClearResults() { ClearRunColumns(*grid_); }

void ExperimentTab::ShowResults(const Model& m, int lastRow) { ShowRunColumns(*grid_, m.ExperimentResults, lastRow); }

void ExperimentTab::ShowKeptColumns(const KeptRuns& runs, const std::vector<std::string>& labels, bool labelsOnly)
{
    // Kept curves are filled to a fixed last row, whereas ShowResults is told how far to go.
    FillKeptRunColumns(*grid_, runs, labels, ExperimentPointCount - 1, true, labelsOnly);
}

void ExperimentTab::KeepByKey() { kept_.KeepByKey(); }

void ExperimentTab::SetKeepEnabled(bool keep, bool clear) { kept_.SetEnabled(keep, clear); }

void ExperimentTab::ShowKeptNote(const QString& note)
{
    // "%p%" is Qt's own default format, shown as "40%" at 40. The bar replaces %p, %v and %m in a
    // note too, so a note should not contain them.
    progress_->setFormat(note.isEmpty() ? QStringLiteral("%p%") : note);
}

void ExperimentTab::SetShowAnalysisChecked(bool checked) { showAnalysis_->setChecked(checked); }

// Changes only the layout. The text comes from ShowAnalysis, which may be called while the panel
// is hidden.
void ExperimentTab::PlaceAnalysisPanel(bool shown)
{
    grid_->setGeometry(8, 4, 488, shown ? GridHeightBesidePanel : GridHeight);
    analysisArea_->setVisible(shown);
}

void ExperimentTab::ShowAnalysis(const std::vector<sim::AnalysisColumn>& columns)
{
    // No columns means that there is nothing to analyse yet, so a sentence takes the place of an
    // empty table.
    analysisPanel_->setText(!columns.empty()
                                ? AnalysisPanelHtml(columns)
                                : QCoreApplication::translate("ExperimentTab", "The analysis follows when the experiment has run."));
}

void ExperimentTab::SetResetEnabled(bool enabled) { reset_->setEnabled(enabled); }

void ExperimentTab::ShowAnalysisClick()
{
    // The model must hold the new choice before the host is told, as the host's handler works from
    // it.
    host_.model().ShowAnalysis = showAnalysis_->isChecked() ? 1 : 0;
    host_.ShowAnalysisChanged();
}

// The defaults of the averaged range, written into the edits and bars; nothing is recomputed.
void ExperimentTab::ResetClick()
{
    Model& m = host_.model();
    // Both ends are in the model before the bars are settled, so the bars never meet a new
    // beginning paired with an old end.
    m.PSTHbegin = DefaultPSTHbegin;
    m.PSTHend = DefaultPSTHend;
    SettleRangeBars(m, host_.Bars());
}

} // namespace virelon
