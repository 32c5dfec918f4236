// Moving and resizing the stimulus from the keyboard on the "Stimulus" tab, for users without a
// mouse: each key press is one whole drag, committed as the mouse's release commits it.

#include "app/MainForm.h"

#include "model/NumberText.h"

#include <QTabWidget>

#include <cmath>

namespace virelon {

void TVirelonMainForm::OutputImageKeyStep(int right, int down, int grow)
{
    if (NeuronPageControl->currentIndex() != 1)
        return;
    // A drag in progress is given up: the key press takes its place.
    OutputImage->setCursor(Qt::ArrowCursor);
    m.MoveStimulusMode = false;
    m.ResizeStimulusMode = false;
    if (right != 0 || down != 0) {
        // The pixel the mouse would release on: the centre the picture shows, stepped.
        const double x = ImageWidth / 2 + std::floor(m.StimulusXOffset) + right;
        const double y = ImageHeight / 2 - std::floor(m.StimulusYOffset) + down;
        CommitStimulusCentre(x, y);
    } else {
        Bar(Param::RadiusOfStimulus)->SetPosition(FloorForPosition(std::floor(m.RadiusOfStimulus) + grow));
    }
    EndStimulusChange();
}

} // namespace virelon
