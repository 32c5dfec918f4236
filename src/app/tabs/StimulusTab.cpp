/*
 * Builds the stimulus page and keeps its type buttons, check box and rotation controls in step
 * with the host's model. A click writes the model and then runs the stimulus follow-up; ShowType
 * and ShowInverted go the other way and set the widgets from the model. Because setting a widget
 * can fire the same handlers, the model must hold its new values before either of them is called.
 */
#include "app/tabs/StimulusTab.h"

#include "app/tabs/TabHost.h"
#include "controls/ErrorReport.h"
#include "model/NumberText.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace virelon {

StimulusTab::StimulusTab(QTabWidget& pages, TabHost& host) : host_(host), page_(new QWidget)
{
    page_->setObjectName(QStringLiteral("StimulusTabSheet"));
    pages.addTab(page_, QCoreApplication::translate("StimulusTab", "Stimulus"));

    typeGroup_ = new QGroupBox(QCoreApplication::translate("StimulusTab", "Stimulus type"), page_);
    typeGroup_->setObjectName(QStringLiteral("StimulusTypeRadioGroup"));
    typeGroup_->setGeometry(8, 4, 486, 76);
    circular_ = new QRadioButton(QCoreApplication::translate("StimulusTab", "Circular stimulus"), typeGroup_);
    circular_->setObjectName(QStringLiteral("CircularStimulusRadioButton"));
    circular_->setGeometry(10, 24, 300, 22);
    // Checked before the toggled signals are connected, so this runs no handler. The two buttons
    // share a parent, which makes them exclude each other.
    circular_->setChecked(true);
    grating_ = new QRadioButton(QCoreApplication::translate("StimulusTab", "Grating stimulus"), typeGroup_);
    grating_->setObjectName(QStringLiteral("GratingStimulusRadioButton"));
    grating_->setGeometry(10, 48, 300, 22);

    // The tops are 86, 168, 250 and 332; the loop leaves top at 414, and the check box below uses
    // it.
    int top = 86;
    for (Param p : {Param::RadiusOfStimulus, Param::StimulusXOffset, Param::StimulusYOffset, Param::RotationOfStimulus}) {
        host_.AddParameter(p, page_, top);
        top += 82;
    }

    inverted_ = new QCheckBox(QCoreApplication::translate("StimulusTab", "Inverted stimulus"), page_);
    inverted_->setObjectName(QStringLiteral("InvertedStimulusCheckBox"));
    inverted_->setGeometry(8, top + 2, 300, 24);
    // Any change of state, also by the program, runs the handler.
    QObject::connect(inverted_, &QCheckBox::toggled, page_, [this] { Guarded([this] { InvertedClick(); }); });

    build_ = MakeComputeButton(page_, host_, FollowUp::Stimulus, "CreateStimulusButton", QT_TRANSLATE_NOOP("Tabs", "Create stimulus"), 500, 160);
    reset_ = MakeResetButton(page_, "ResetStimulusButton", QT_TRANSLATE_NOOP("Tabs", "Reset stimulus  settings"), [this] { ResetClick(); });

    // A switch of type toggles both buttons, one off and one on. The test of checked lets only the
    // newly chosen one act, so a switch runs TypeClick once.
    QObject::connect(circular_, &QRadioButton::toggled, page_, [this](bool checked) {
        if (checked && typeButtonsConnected_)
            Guarded([this] { TypeClick(1); });
    });
    QObject::connect(grating_, &QRadioButton::toggled, page_, [this](bool checked) {
        if (checked && typeButtonsConnected_)
            Guarded([this] { TypeClick(2); });
    });
}

bool StimulusTab::CircularChecked() const { return circular_->isChecked(); }
bool StimulusTab::GratingChecked() const { return grating_->isChecked(); }
bool StimulusTab::InvertedChecked() const { return inverted_->isChecked(); }

void StimulusTab::SetBuildEnabled(bool enabled) { build_->setEnabled(enabled); }

// Disabling stops the user's clicks only; ShowType and ShowInverted can still change a locked
// button or box.
void StimulusTab::SetLocks(bool typeLocked, bool invertedLocked, bool resetLocked)
{
    inverted_->setEnabled(!invertedLocked);
    circular_->setEnabled(!typeLocked);
    grating_->setEnabled(!typeLocked);
    reset_->setEnabled(!resetLocked);
}

void StimulusTab::ShowType()
{
    // The rotation controls are set here explicitly because setChecked on a button already checked
    // emits nothing, and TypeClick would then not run to show or hide them.
    if (host_.model().StimulusType == 1) {
        ShowRotationControls(false);
        circular_->setChecked(true);
    } else {
        ShowRotationControls(true);
        grating_->setChecked(true);
    }
}

void StimulusTab::ShowInverted() { inverted_->setChecked(host_.model().InvertedStimulus != 0); }

void StimulusTab::ShowRotationControls(bool visible)
{
    ParameterControl& rotation = host_.Control(Param::RotationOfStimulus);
    rotation.Label()->setVisible(visible);
    rotation.Edit()->setVisible(visible);
    rotation.Bar()->setVisible(visible);
}

void StimulusTab::TypeClick(int type)
{
    host_.model().StimulusType = type;
    ShowRotationControls(type == 2);
    host_.RunFollowUp(FollowUp::Stimulus);
}

void StimulusTab::InvertedClick()
{
    host_.model().InvertedStimulus = inverted_->isChecked() ? 1 : 0;
    host_.RunFollowUp(FollowUp::Stimulus);
}

// Puts all defaults into the model first, then updates the widgets, then runs the final chain.
// Handlers fired on the way write back values the model already has.
void StimulusTab::ResetClick()
{
    Model& m = host_.model();
    // The radio button's and the check box's builds fail as the final chain does: one box.
    GuardedOncePerFault([&] {
        // The stimulus type's own build, if its button changes, sees the new values but the rotation
        // in radians as it was.
        SetDefaults(m, {Param::RadiusOfStimulus, Param::StimulusXOffset, Param::StimulusYOffset,
                        Param::RotationOfStimulus});
        m.InvertedStimulus = DefaultInvertedStimulus;
        m.StimulusType = DefaultStimulusType;
        // Only 1 and 2 have a button, so a default of, say, 3 falls back to 1, the circular
        // stimulus.
        if (m.StimulusType < 1 || m.StimulusType > 2)
            m.StimulusType = 1;
        ShowType();
        ShowInverted();
        ResetParameters(host_, {Param::RadiusOfStimulus, Param::StimulusXOffset, Param::StimulusYOffset});
        ResetParameters(host_, {Param::RotationOfStimulus});
        // The angle is held twice in the model. The radians are brought in line here, before the
        // last computation, since a rotation bar that doesn't move can't be relied on to do it.
        m.RotationOfStimulusRadians = RadiansOf(m.RotationOfStimulus);
        host_.RunFollowUp(FollowUp::Psth);
    });
}

} // namespace virelon
