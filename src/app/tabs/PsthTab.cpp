/*
 * Builds the PSTH page and passes its work on to the shared tab helpers and the host. The
 * constructor makes the table, the parameter controls and the compute and reset buttons;
 * AddKeptControls and AddFixedScale add the rest later. SetKeepEnabled and ShowKeptNote use
 * widgets that exist only after AddKeptControls. The current run fills the table's first two
 * columns and the kept runs those after them.
 */
#include "app/tabs/PsthTab.h"

#include "app/tabs/TabHost.h"
#include "controls/ErrorReport.h"
#include "controls/StringGrid.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace virelon {

PsthTab::PsthTab(QTabWidget& pages, TabHost& host) : host_(host), page_(new QWidget)
{
    page_->setObjectName(QStringLiteral("PSTHTabSheet"));
    pages.addTab(page_, QCoreApplication::translate("PsthTab", "Peri-stimulus-time-histogram (PSTH)"));

    grid_ = new StringGrid(page_);
    grid_->setObjectName(QStringLiteral("PSTHStringGrid"));
    grid_->setGeometry(12, 4, 480, 288);
    grid_->SetColCount(2);
    // Row 0 holds the headings, so row r shows point r.
    grid_->SetRowCount(PSTHPointCount + 1);
    grid_->SetCell(0, 0, QCoreApplication::translate("PsthTab", "Time"));
    grid_->SetCell(1, 0, QCoreApplication::translate("PsthTab", "Spike frequency"));
    grid_->SetColWidth(1, 300);
    grid_->setAccessibleName(QCoreApplication::translate("PsthTab", "PSTH table"));
    grid_->setAccessibleDescription(QCoreApplication::translate("PsthTab", "The PSTH point by point: time and spike frequency."));

    host_.AddParameter(Param::SpontaneousActivity, page_, 302);
    host_.AddParameter(Param::TimeScale, page_, 384);

    // This has the same top, 470, as the buttons of AddKeptControls; they don't collide because
    // MakeComputeButton hides it.
    compute_ = MakeComputeButton(page_, host_, FollowUp::Psth, "CalculatePeriStimulusTimeHistogramButton",
                                 QT_TRANSLATE_NOOP("Tabs", "Calculate peri-stimulus-time-histogram (PSTH)"), 470, 486);
    reset_ = MakeResetButton(page_, "ResetPSTHButton", QT_TRANSLATE_NOOP("Tabs", "Reset PSTH settings"), [this] { ResetClick(); });
}

// The row ends flush with the reset button: the note's 322 + 172 = 494 equals that button's 8 +
// 486.
void PsthTab::AddKeptControls()
{
    QPushButton* keep = MakeButton(page_, "KeepPSTHButton", QT_TRANSLATE_NOOP("Tabs", "Keep PSTH"), 8, 470, 150);
    QPushButton* clear = MakeButton(page_, "ClearKeptPSTHButton", QT_TRANSLATE_NOOP("Tabs", "Clear kept"), 164, 470, 150);
    kept_ = KeptRunButtons(keep, clear, host_, RunKind::Psth);
    keptNote_ = new QLabel(page_);
    keptNote_->setObjectName(QStringLiteral("KeptPSTHNote"));
    keptNote_->setGeometry(322, 470, 172, 30);
    keptNote_->setWordWrap(true);
}

void PsthTab::AddFixedScale(std::function<void(bool)> changed)
{
    auto* box = new QCheckBox(QCoreApplication::translate("PsthTab", "Fixed scale"), page_);
    box->setObjectName(QStringLiteral("FixedScaleCheckBox"));
    box->setGeometry(300, 402, 194, 22);
    box->setToolTip(QCoreApplication::translate(
        "PsthTab", "<p>Keeps the chart's value axis while you probe, so that the responses at different "
                   "stimulus positions compare by eye. The axis grows only to show a response that would not fit.</p>"));
    // Nothing is called for the initial unchecked state, so the receiver has to start from "off"
    // by itself.
    QObject::connect(box, &QCheckBox::toggled, box, [changed = std::move(changed)](bool on) { Guarded([&] { changed(on); }); });
}

// The row number is also the index into PSTHOutput, so element 0 is not shown.
void PsthTab::ShowPsth(const Model& m) { ShowRunColumns(*grid_, m.PSTHOutput, PSTHPointCount - 1); }

void PsthTab::ClearPsth() { ClearRunColumns(*grid_); }

void PsthTab::ShowKeptColumns(const KeptRuns& runs, const std::vector<std::string>& labels, bool labelsOnly)
{
    FillKeptRunColumns(*grid_, runs, labels, PSTHPointCount - 1, false, labelsOnly);
}

// Does nothing before AddKeptControls, as the default KeptRunButtons holds no button.
void PsthTab::KeepByKey() { kept_.KeepByKey(); }

void PsthTab::SetKeepEnabled(bool keep, bool clear) { kept_.SetEnabled(keep, clear); }

void PsthTab::ShowKeptNote(const QString& note) { keptNote_->setText(note); }

void PsthTab::SetComputeEnabled(bool enabled) { compute_->setEnabled(enabled); }

void PsthTab::SetResetEnabled(bool enabled) { reset_->setEnabled(enabled); }

void PsthTab::ResetClick()
{
    ResetParameters(host_, {Param::SpontaneousActivity, Param::TimeScale});
    // Needed even after ResetParameters: a bar already at its default doesn't move and so starts
    // no computation.
    host_.RunFollowUp(FollowUp::Psth);
}

} // namespace virelon
