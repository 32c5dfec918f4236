#include "app/tabs/PsthTab.h"

#include "app/tabs/TabHost.h"
#include "controls/ErrorReport.h"
#include "controls/StringGrid.h"
#include "model/NumberText.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace virelon {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

PsthTab::PsthTab(QTabWidget& pages, TabHost& host) : host_(host), page_(new QWidget)
{
    page_->setObjectName(QStringLiteral("PSTHTabSheet"));
    pages.addTab(page_, QStringLiteral("Peri-stimulus-time-histogram (PSTH)"));

    grid_ = new StringGrid(page_);
    grid_->setObjectName(QStringLiteral("PSTHStringGrid"));
    grid_->setGeometry(12, 4, 480, 288);
    grid_->SetColCount(2);
    grid_->SetRowCount(PSTHPointCount + 1);
    grid_->SetCell(0, 0, QStringLiteral("Time"));
    grid_->SetCell(1, 0, QStringLiteral("Spike frequency"));
    grid_->SetColWidth(1, 300);
    grid_->setAccessibleName(QStringLiteral("PSTH table"));
    grid_->setAccessibleDescription(QStringLiteral("The PSTH point by point: time and spike frequency."));

    host_.AddParameter(Param::SpontaneousActivity, page_, 302);
    host_.AddParameter(Param::TimeScale, page_, 384);

    compute_ = MakeComputeButton(page_, host_, FollowUp::Psth, "CalculatePeriStimulusTimeHistogramButton",
                                 "Calculate peri-stimulus-time-histogram (PSTH)", 470, 486);
    reset_ = MakeResetButton(page_, "ResetPSTHButton", "Reset PSTH settings", [this] { ResetClick(); });
}

void PsthTab::AddKeptControls()
{
    keep_ = MakeButton(page_, "KeepPSTHButton", "Keep PSTH", 8, 470, 150);
    QObject::connect(keep_, &QPushButton::clicked, page_,
                     [this] { Guarded([this] { host_.KeepShownRun(RunKind::Psth); }); });
    clearKept_ = MakeButton(page_, "ClearKeptPSTHButton", "Clear kept", 164, 470, 150);
    QObject::connect(clearKept_, &QPushButton::clicked, page_,
                     [this] { Guarded([this] { host_.ClearKept(RunKind::Psth); }); });
    keptNote_ = new QLabel(page_);
    keptNote_->setObjectName(QStringLiteral("KeptPSTHNote"));
    keptNote_->setGeometry(322, 470, 172, 30);
    keptNote_->setWordWrap(true);
}

void PsthTab::ShowPsth(const Model& m)
{
    grid_->BeginUpdate();
    for (int r = 1; r <= PSTHPointCount - 1; ++r) {
        grid_->SetCell(0, r, QString::number(r));
        grid_->SetCell(1, r, Q(FloatToText(m.PSTHOutput[r])));
    }
    grid_->EndUpdate();
}

void PsthTab::ClearPsth()
{
    grid_->BeginUpdate();
    for (int r = 1; r < grid_->RowCount(); ++r) {
        grid_->SetCell(0, r, QString());
        grid_->SetCell(1, r, QString());
    }
    grid_->EndUpdate();
}

void PsthTab::ShowKeptColumns(const KeptRuns& runs, const std::vector<std::string>& labels, bool labelsOnly)
{
    FillKeptRunColumns(*grid_, runs, labels, PSTHPointCount - 1, false, labelsOnly);
}

void PsthTab::KeepByKey()
{
    if (keep_ && keep_->isEnabled())
        keep_->click();
}

void PsthTab::SetKeepEnabled(bool keep, bool clear)
{
    keep_->setEnabled(keep);
    clearKept_->setEnabled(clear);
}

void PsthTab::ShowKeptNote(const QString& note) { keptNote_->setText(note); }

void PsthTab::SetComputeEnabled(bool enabled) { compute_->setEnabled(enabled); }

void PsthTab::SetResetEnabled(bool enabled) { reset_->setEnabled(enabled); }

void PsthTab::ResetClick()
{
    ResetParameters(host_, {Param::SpontaneousActivity, Param::TimeScale});
    host_.RunFollowUp(FollowUp::Psth);
}

} // namespace virelon
