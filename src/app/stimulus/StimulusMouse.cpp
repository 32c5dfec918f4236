// Moving and resizing the stimulus with the mouse on the "Stimulus" tab: the action is chosen
// while the pointer hovers (inner disc: move, rim ring: resize) and stays chosen until the next
// release, which commits it through the track bars and rebuilds the stimulus.

#include "app/MainForm.h"
#include "app/spikes/SpikesPage.h"

#include "controls/StimulusMouse.h"
#include "model/NumberText.h"
#include "pictures/Overlays.h"

#include <QTabWidget>

#include <cmath>

namespace virelon {

void TVirelonMainForm::OutputImageMouseMove(int x, int y, bool leftHeld)
{
    if (NeuronPageControl->currentIndex() != 1)
        return;
    const double cx = ImageWidth / 2, cy = ImageHeight / 2;
    // Centre minus pointer, in double so that any offset stays defined.
    const double dx = cx + std::floor(m.StimulusXOffset) - x;
    const double dy = cy - std::floor(m.StimulusYOffset) - y;
    m.CursorDistance = std::sqrt(dx * dx + dy * dy);
    const double d = m.CursorDistance;

    switch (ZoneOf(d, m.RadiusOfStimulus)) {
    case StimulusZone::InnerDisc:
        OutputImage->setCursor(Qt::SizeAllCursor);
        if (!m.ResizePreviewDrawn) {
            m.MoveStimulusMode = true;
            m.ResizeStimulusMode = false;
        }
        break;
    case StimulusZone::RimRing:
        if (!m.MovePreviewDrawn) {
            m.MoveStimulusMode = false;
            m.ResizeStimulusMode = true;
        }
        OutputImage->setCursor(RimCursor(dx, dy));
        break;
    case StimulusZone::Outside:
        OutputImage->setCursor(Qt::ArrowCursor);
        break;
    }

    if (!leftHeld)
        return;
    if (m.MoveStimulusMode) {
        shown_->Show(1);
        const double r = std::floor(m.RadiusOfStimulus);
        pictures::DrawPreviewDisc(OutputImage->Canvas(), x - r, y - r, x + r, y + r, OutputImage->PenWidth());
        OutputImage->Changed();
        m.MovePreviewDrawn = true;
        spikesTab_->StimulusPreviewed(x - cx, cy - y, m.RadiusOfStimulus);
    } else if (m.ResizeStimulusMode) {
        shown_->Show(1);
        pictures::DrawPreviewDisc(OutputImage->Canvas(), cx + std::floor(m.StimulusXOffset - d),
                                  cy - std::floor(m.StimulusYOffset - d), cx + std::floor(m.StimulusXOffset + d),
                                  cy - std::floor(m.StimulusYOffset + d), OutputImage->PenWidth());
        OutputImage->Changed();
        m.ResizePreviewDrawn = true;
        spikesTab_->StimulusPreviewed(m.StimulusXOffset, m.StimulusYOffset, d);
    }
}

void TVirelonMainForm::OutputImageMouseUp(int x, int y)
{
    OutputImage->setCursor(Qt::ArrowCursor);
    if (m.MoveStimulusMode)
        CommitStimulusCentre(x, y);
    else if (m.ResizeStimulusMode)
        Bar(Param::RadiusOfStimulus)->SetPosition(FloorForPosition(m.CursorDistance));
    EndStimulusChange();
}

// The stimulus centred on picture pixel (x, y): the picture's y grows downward, the Y offset up.
void TVirelonMainForm::CommitStimulusCentre(double x, double y)
{
    const int cx = ImageWidth / 2, cy = ImageHeight / 2;
    m.StimulusXOffset = x - cx;
    m.StimulusYOffset = cy - y;
    Bar(Param::StimulusXOffset)->SetPosition(FloorForPosition(m.StimulusXOffset));
    Bar(Param::StimulusYOffset)->SetPosition(FloorForPosition(m.StimulusYOffset));
}

// What follows a committed move or resize: the stimulus is built again and no action stays armed.
void TVirelonMainForm::EndStimulusChange()
{
    CreateStimulusButtonClick();
    m.MoveStimulusMode = false;
    m.ResizeStimulusMode = false;
    m.MovePreviewDrawn = false;
    m.ResizePreviewDrawn = false;
}

} // namespace virelon
