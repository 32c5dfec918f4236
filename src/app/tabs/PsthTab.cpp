#include "app/MainForm.h"
#include "controls/ErrorReport.h"

#include <QPushButton>
#include <QTabWidget>

namespace virelon {

void TVirelonMainForm::BuildPsthTab()
{
    PSTHTabSheet = new QWidget;
    PSTHTabSheet->setObjectName(QStringLiteral("PSTHTabSheet"));
    NeuronPageControl->addTab(PSTHTabSheet, QStringLiteral("Peri-stimulus-time-histogram (PSTH)"));

    PSTHStringGrid = new StringGrid(PSTHTabSheet);
    PSTHStringGrid->setObjectName(QStringLiteral("PSTHStringGrid"));
    PSTHStringGrid->setGeometry(12, 4, 480, 288);

    AddParameter(Param::SpontaneousActivity, PSTHTabSheet, 302);
    AddParameter(Param::TimeScale, PSTHTabSheet, 384);

    CalculatePeriStimulusTimeHistogramButton = MakeButton(PSTHTabSheet, "CalculatePeriStimulusTimeHistogramButton",
                                                          "Calculate peri-stimulus-time-histogram (PSTH)", 8, 470, 486);
    CalculatePeriStimulusTimeHistogramButton->hide();
    connect(CalculatePeriStimulusTimeHistogramButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { CalculatePeriStimulusTimeHistogramButtonClick(); }); });

    ResetPSTHButton = MakeButton(PSTHTabSheet, "ResetPSTHButton", "Reset PSTH settings", 8, 518, 486);
    connect(ResetPSTHButton, &QPushButton::clicked, this, [this] { Guarded([this] { ResetPSTHButtonClick(); }); });
}

} // namespace virelon
