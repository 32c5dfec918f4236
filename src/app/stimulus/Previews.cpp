// What the track bars and the mouse draw over the shown copy of a picture: the stimulus disc
// while it is dragged, and the PSTH range markers. The stored pictures never change.

#include "app/MainForm.h"

#include "pictures/Overlays.h"

#include <cmath>

namespace virelon {

void TVirelonMainForm::DrawStimulusPreview()
{
    shown_->Show(1);
    const double cx = ImageWidth / 2, cy = ImageHeight / 2;
    const double x = m.StimulusXOffset, y = m.StimulusYOffset, r = m.RadiusOfStimulus;
    pictures::DrawPreviewDisc(OutputImage->Canvas(), std::floor(cx + x - r), std::floor(cy - y + r),
                              std::floor(cx + x + r), std::floor(cy - y - r), OutputImage->PenWidth());
    OutputImage->Changed();
}

void TVirelonMainForm::DrawRangeMarkers()
{
    // A field or stimulus build blanks the stored PSTH; the markers belong on the PSTH itself, as
    // Return shows them, so a blanked one is computed first (the PSTH tab would do the same).
    if (m.PSTHStale && !sweepRunning_ && !keepStalePsth_)
        CalculatePeriStimulusTimeHistogramButtonClick();
    shown_->ShowRangeMarkers();
}

} // namespace virelon
