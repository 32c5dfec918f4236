/*
 * Builds the page of the receptive field's five parameters and resets them as a group. Parameter
 * values live in the host's model and controls; the page itself keeps only its two buttons.
 */
#include "app/tabs/ReceptiveFieldTab.h"

#include "app/tabs/TabHost.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>

namespace virelon {

ReceptiveFieldTab::ReceptiveFieldTab(QTabWidget& pages, TabHost& host) : host_(host), page_(new QWidget)
{
    page_->setObjectName(QStringLiteral("ReceptiveFieldTabSheet"));
    pages.addTab(page_, QCoreApplication::translate("ReceptiveFieldTab", "Receptive field"));

    // The controls stand 82 apart, at 6, 88, 170, 252 and 334, which leaves the next free top at
    // 416, above the build button's 430.
    int top = 6;
    for (Param p : {Param::RadiusOfReceptiveField, Param::ExponentialDecay, Param::DistanceToSoma, Param::Speed,
                    Param::Period}) {
        host_.AddParameter(p, page_, top);
        top += 82;
    }

    build_ = MakeComputeButton(page_, host_, FollowUp::Neuron, "CreateNeuronButton", QT_TRANSLATE_NOOP("Tabs", "Create neuron"), 430, 160);
    reset_ = MakeResetButton(page_, "ResetNeuronButton", QT_TRANSLATE_NOOP("Tabs", "Reset neuron  settings"), [this] { ResetClick(); });
}

void ReceptiveFieldTab::SetBuildEnabled(bool enabled) { build_->setEnabled(enabled); }

void ReceptiveFieldTab::SetResetEnabled(bool enabled) { reset_->setEnabled(enabled); }

void ReceptiveFieldTab::ResetClick()
{
    // The same five parameters as the constructor places; one added there must be added here to be
    // reset.
    ResetParameters(host_, {Param::RadiusOfReceptiveField, Param::ExponentialDecay, Param::DistanceToSoma,
                            Param::Speed, Param::Period});
    host_.RunFollowUp(FollowUp::Psth);
}

} // namespace virelon
