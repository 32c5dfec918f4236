// The PSTH and experiment pages' Reset buttons (the other pages' are their tabs'): each restores
// the defaults of its page's parameters, writes them into the edits and bars, and recomputes (the
// experiment range recomputes nothing).

#include "app/MainForm.h"

namespace virelon {

void TVirelonMainForm::ResetPSTHButtonClick()
{
    ResetParameters(*this, {Param::SpontaneousActivity, Param::TimeScale});
    CalculatePeriStimulusTimeHistogramButtonClick();
}

void TVirelonMainForm::ResetCircularExperimentButtonClick()
{
    m.PSTHbegin = DefaultPSTHbegin;
    m.PSTHend = DefaultPSTHend;
    SettleRangeBars(m, bars_);
}

} // namespace virelon
