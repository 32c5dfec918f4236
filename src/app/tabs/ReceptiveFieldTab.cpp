#include "app/MainForm.h"
#include "controls/ErrorReport.h"

#include <QPushButton>
#include <QTabWidget>

namespace virelon {

void TVirelonMainForm::BuildReceptiveFieldTab()
{
    ReceptiveFieldTabSheet = new QWidget;
    ReceptiveFieldTabSheet->setObjectName(QStringLiteral("ReceptiveFieldTabSheet"));
    NeuronPageControl->addTab(ReceptiveFieldTabSheet, QStringLiteral("Receptive field"));

    int top = 6;
    for (Param p : {Param::RadiusOfReceptiveField, Param::ExponentialDecay, Param::DistanceToSoma, Param::Speed,
                    Param::Period}) {
        AddParameter(p, ReceptiveFieldTabSheet, top);
        top += 82;
    }

    CreateNeuronButton = MakeButton(ReceptiveFieldTabSheet, "CreateNeuronButton", "Create neuron", 8, 430, 160);
    CreateNeuronButton->hide();
    connect(CreateNeuronButton, &QPushButton::clicked, this, [this] { Guarded([this] { CreateNeuronButtonClick(); }); });

    ResetNeuronButton = MakeButton(ReceptiveFieldTabSheet, "ResetNeuronButton", "Reset neuron  settings", 8, 518, 486);
    connect(ResetNeuronButton, &QPushButton::clicked, this, [this] { Guarded([this] { ResetNeuronButtonClick(); }); });
}

} // namespace virelon
