#include "app/MainForm.h"
#include "controls/ErrorReport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace virelon {

void TVirelonMainForm::BuildStimulusTab()
{
    StimulusTabSheet = new QWidget;
    StimulusTabSheet->setObjectName(QStringLiteral("StimulusTabSheet"));
    NeuronPageControl->addTab(StimulusTabSheet, QStringLiteral("Stimulus"));

    StimulusTypeRadioGroup = new QGroupBox(QStringLiteral("Stimulus type"), StimulusTabSheet);
    StimulusTypeRadioGroup->setObjectName(QStringLiteral("StimulusTypeRadioGroup"));
    StimulusTypeRadioGroup->setGeometry(8, 4, 486, 76);
    CircularStimulusRadioButton = new QRadioButton(QStringLiteral("Circular stimulus"), StimulusTypeRadioGroup);
    CircularStimulusRadioButton->setObjectName(QStringLiteral("CircularStimulusRadioButton"));
    CircularStimulusRadioButton->setGeometry(10, 24, 300, 22);
    CircularStimulusRadioButton->setChecked(true);
    GratingStimulusRadioButton = new QRadioButton(QStringLiteral("Grating stimulus"), StimulusTypeRadioGroup);
    GratingStimulusRadioButton->setObjectName(QStringLiteral("GratingStimulusRadioButton"));
    GratingStimulusRadioButton->setGeometry(10, 48, 300, 22);

    int top = 86;
    for (Param p : {Param::RadiusOfStimulus, Param::StimulusXOffset, Param::StimulusYOffset, Param::RotationOfStimulus}) {
        AddParameter(p, StimulusTabSheet, top);
        top += 82;
    }

    InvertedStimulusCheckBox = new QCheckBox(QStringLiteral("Inverted stimulus"), StimulusTabSheet);
    InvertedStimulusCheckBox->setObjectName(QStringLiteral("InvertedStimulusCheckBox"));
    InvertedStimulusCheckBox->setGeometry(8, top + 2, 300, 24);
    // Any change of state, also by the program, runs the handler.
    connect(InvertedStimulusCheckBox, &QCheckBox::toggled, this,
            [this] { Guarded([this] { InvertedStimulusCheckBoxClick(); }); });

    CreateStimulusButton = MakeButton(StimulusTabSheet, "CreateStimulusButton", "Create stimulus", 8, 500, 160);
    CreateStimulusButton->hide();
    connect(CreateStimulusButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { CreateStimulusButtonClick(); }); });

    ResetStimulusButton = MakeButton(StimulusTabSheet, "ResetStimulusButton", "Reset stimulus  settings", 8, 518, 486);
    connect(ResetStimulusButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { ResetStimulusButtonClick(); }); });
}

} // namespace virelon
