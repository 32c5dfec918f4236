#include "app/MainForm.h"
#include "controls/ErrorReport.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace virelon {

void TVirelonMainForm::BuildExperimentTab()
{
    auto* tab = new QWidget;
    CircularStimulusOfVariableRadiusExperimentTabSheet = tab;
    tab->setObjectName(QStringLiteral("CircularStimulusOfVariableRadiusExperimentTabSheet"));
    NeuronPageControl->addTab(tab, QStringLiteral("Circular stimulus of variable radius experiment"));

    CircularStimulusOfVariableRadiusExperimentStringGrid = new StringGrid(tab);
    CircularStimulusOfVariableRadiusExperimentStringGrid->setObjectName(
        QStringLiteral("CircularStimulusOfVariableRadiusExperimentStringGrid"));
    CircularStimulusOfVariableRadiusExperimentStringGrid->setGeometry(8, 4, 488, 224);

    Label1 = new QLabel(QStringLiteral("Range of PSTH output for calculation of average spike frequency"), tab);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(8, 236);
    Label1->adjustSize();

    AddParameter(Param::PSTHbegin, tab, 258);
    AddParameter(Param::PSTHend, tab, 336);

    CircularStimulusOfVariableRadiusExperimentButton =
        MakeButton(tab, "CircularStimulusOfVariableRadiusExperimentButton", "Run experiment", 8, 416, 240);
    connect(CircularStimulusOfVariableRadiusExperimentButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { CircularStimulusOfVariableRadiusExperimentButtonClick(); }); });
    StopCircularStimulusOfVariableRadiusExperimentButton =
        MakeButton(tab, "StopCircularStimulusOfVariableRadiusExperimentButton", "Stop experiment", 254, 416, 240);
    connect(StopCircularStimulusOfVariableRadiusExperimentButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { StopCircularStimulusOfVariableRadiusExperimentButtonClick(); }); });

    ExperimentProgressLabel = new QLabel(QStringLiteral("Experiment progress"), tab);
    ExperimentProgressLabel->setObjectName(QStringLiteral("ExperimentProgressLabel"));
    ExperimentProgressLabel->move(8, 456);
    ExperimentProgressLabel->adjustSize();
    ExperimentProgressBar = new QProgressBar(tab);
    ExperimentProgressBar->setObjectName(QStringLiteral("ExperimentProgressBar"));
    ExperimentProgressBar->setGeometry(4, 478, 496, 22);
    ExperimentProgressBar->setRange(0, 100);
    ExperimentProgressBar->setValue(0);

    // The analysis of the curve, beside the progress label; its panel takes the lower part of the
    // grid's place while shown.
    ShowAnalysisCheckBox = new QCheckBox(QStringLiteral("Show analysis"), tab);
    ShowAnalysisCheckBox->setObjectName(QStringLiteral("ShowAnalysisCheckBox"));
    ShowAnalysisCheckBox->move(150, 454);
    ShowAnalysisCheckBox->adjustSize();
    connect(ShowAnalysisCheckBox, &QCheckBox::toggled, this, [this] { Guarded([this] { ShowAnalysisCheckBoxClick(); }); });
    AnalysisPanel = new QLabel(tab);
    AnalysisPanel->setObjectName(QStringLiteral("AnalysisPanel"));
    AnalysisPanel->setGeometry(8, 88, 488, 140);
    AnalysisPanel->setFrameShape(QFrame::StyledPanel);
    AnalysisPanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AnalysisPanel->setTextFormat(Qt::RichText);
    AnalysisPanel->setWordWrap(true);
    AnalysisPanel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AnalysisPanel->hide();

    ResetCircularExperimentButton = MakeButton(tab, "ResetCircularExperimentButton",
                                               "Reset circular experiment settings", 8, 518, 486);
    connect(ResetCircularExperimentButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { ResetCircularExperimentButtonClick(); }); });
}

} // namespace virelon
