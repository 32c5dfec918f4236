#include "app/tabs/ReceptiveFieldTab.h"

#include "app/tabs/TabHost.h"
#include "controls/ErrorReport.h"

#include <QPushButton>
#include <QTabWidget>

namespace virelon {

ReceptiveFieldTab::ReceptiveFieldTab(QTabWidget& pages, TabHost& host) : host_(host), page_(new QWidget)
{
    page_->setObjectName(QStringLiteral("ReceptiveFieldTabSheet"));
    pages.addTab(page_, QStringLiteral("Receptive field"));

    int top = 6;
    for (Param p : {Param::RadiusOfReceptiveField, Param::ExponentialDecay, Param::DistanceToSoma, Param::Speed,
                    Param::Period}) {
        host_.AddParameter(p, page_, top);
        top += 82;
    }

    build_ = MakeButton(page_, "CreateNeuronButton", "Create neuron", 8, 430, 160);
    build_->hide();
    QObject::connect(build_, &QPushButton::clicked, page_,
                     [this] { Guarded([this] { host_.RunFollowUp(FollowUp::Neuron); }); });

    reset_ = MakeButton(page_, "ResetNeuronButton", "Reset neuron  settings", 8, 518, 486);
    QObject::connect(reset_, &QPushButton::clicked, page_, [this] { Guarded([this] { ResetClick(); }); });
}

void ReceptiveFieldTab::SetBuildEnabled(bool enabled) { build_->setEnabled(enabled); }

void ReceptiveFieldTab::SetResetEnabled(bool enabled) { reset_->setEnabled(enabled); }

void ReceptiveFieldTab::ResetClick()
{
    ResetParameters(host_, {Param::RadiusOfReceptiveField, Param::ExponentialDecay, Param::DistanceToSoma,
                            Param::Speed, Param::Period});
    host_.RunFollowUp(FollowUp::Psth);
}

} // namespace virelon
