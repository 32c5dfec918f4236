// The experiment page's Reset button (the other pages' are their tabs'): the defaults of the
// PSTH range, written into the edits and bars; nothing is recomputed.

#include "app/MainForm.h"

namespace virelon {

void TVirelonMainForm::ResetCircularExperimentButtonClick()
{
    m.PSTHbegin = DefaultPSTHbegin;
    m.PSTHend = DefaultPSTHend;
    SettleRangeBars(m, bars_);
}

} // namespace virelon
