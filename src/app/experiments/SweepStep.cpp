// One radius of the variable-radius experiment and the pass through the event loop after it.
// A centred stimulus is recorded from running or masked sums (simulation/SweepSums.h); the
// planes, pictures and PSTH of that radius, and the radius track bar with its preview disc, are
// brought up to date only when something can look at them: before any event is handled, every
// 16 ms for what the user sees, and after the last radius.

#include "app/MainForm.h"
#include "app/tabs/ExperimentTab.h"
#include "app/tabs/PsthTab.h"
#include "app/tabs/ReceptiveFieldTab.h"
#include "app/tabs/StimulusTab.h"

#include "model/NumberText.h"
#include "pictures/PictureCopy.h"
#include "pictures/Pictures.h"
#include "simulation/Sweep.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <functional>
#include <utility>

namespace virelon {

namespace {

// A user's frame: what the sweep shows is brought up to date at least this often.
constexpr qint64 FrameMilliseconds = 16;

// Runs `before` ahead of every event the application handles while it lives that could read the
// model: input, a close, a queued call. Not ahead of those that only lay out and paint the
// widgets, nor of timers and enabled-state changes: those read the widgets' own state, never the
// model (the window's own timers run at the start or close it, and the close is an event of its
// own), and a desktop sends them all the time (a blinking cursor, a style's animation, buttons
// enabled and disabled), each of which would otherwise set off a whole computation.
class BeforeEachEvent : public QObject {
public:
    explicit BeforeEachEvent(std::function<void()> before) : before_(std::move(before))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~BeforeEachEvent() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::LayoutRequest:
        case QEvent::Expose:
        case QEvent::Timer:
        case QEvent::ZeroTimerEvent:
        case QEvent::EnabledChange: break;
        default: before_();
        }
        return false;
    }

private:
    std::function<void()> before_;
};

} // namespace

void TVirelonMainForm::SweepStep()
{
    computedStep_ = m.ExperimentStep;
    if (RecordRadiusFromSums())
        return;
    sweepPending_ = false; // the whole computation brings everything to this radius
    CalculatePeriStimulusTimeHistogramButtonClick();
}

bool TVirelonMainForm::RecordRadiusFromSums()
{
    if (!sim::FieldAsBuilt(builtField_, m, bars_))
        return false;
    // While the stimulus picture is on show, a grating or an inverted disc is drawn at every
    // radius, as the whole computation does; only the disc's picture waits for the frame.
    if (m.ShownImage == 2 && !(m.StimulusType == 1 && m.InvertedStimulus == 0))
        return false;
    if (!sweepSums_.RecordRadius(m))
        return false;

    // What the whole computation leaves in the flags, buttons and range bars.
    m.ReceptiveFieldStale = false;
    m.StimulusStale = false;
    m.PSTHStale = false;
    m.PSTHComputing = 0;
    fieldTab_->SetBuildEnabled(true);
    stimulusTab_->SetBuildEnabled(true);
    psthTab_->SetComputeEnabled(true);
    SetRangeBarLimits(m, bars_);
    sweepPending_ = true;
    pendingRadius_ = sweepRadius_;
    return true;
}

void TVirelonMainForm::AdvanceSweepRadius(int position)
{
    TrackBar* bar = Bar(Param::RadiusOfStimulus);
    const int next = std::clamp(position, bar->Min(), bar->Max());
    if (next == sweepRadius_)
        return;
    sweepRadius_ = next;
    m.RadiusOfStimulus = next; // what the bar's change handler sets first
    sweepRadiusBehind_ = true;
}

void TVirelonMainForm::CatchUpSweep(bool wholeState)
{
    if (catchingUp_ || (!sweepPending_ && !sweepRadiusBehind_ && !shown_->StimulusPending()))
        return;
    catchingUp_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{catchingUp_};

    const auto moveBar = [this] {
        sweepRadiusBehind_ = false;
        Bar(Param::RadiusOfStimulus)->SetPosition(sweepRadius_);
    };
    // While the sweep is still at the computed radius, the bar reached it before the computation;
    // once the sweep has moved on, the bar moves after it.
    const bool atComputedRadius = m.ExperimentStep == computedStep_;
    const bool barFirst = sweepRadiusBehind_ && atComputedRadius;
    if (barFirst)
        moveBar();
    if (sweepPending_ && (wholeState || m.ShownImage == 2)) {
        // The whole computation of the recorded radius gives the same mean again; it records
        // nothing new.
        sweepPending_ = false;
        const double radius = std::exchange(m.RadiusOfStimulus, static_cast<double>(pendingRadius_));
        const int step = std::exchange(m.ExperimentStep, computedStep_);
        const std::vector<double> results = m.ExperimentResults;
        CalculatePeriStimulusTimeHistogramButtonClick();
        std::copy(results.begin(), results.end(), m.ExperimentResults.begin());
        m.ExperimentStep = step;
        m.RadiusOfStimulus = radius;
    } else if (barFirst && m.ShownImage == 1) {
        // The computation shows the field after the disc; the field is the same for every radius.
        shown_->Show(1);
    }
    if (sweepRadiusBehind_)
        moveBar();
    if (wholeState)
        shown_->DrawPendingStimulus();
}

void TVirelonMainForm::HandOverAfterRadius(bool lastRadius)
{
    // What the user sees; the planes, the pictures that are not shown and the PSTH wait for an
    // event that could read them, or for the end.
    // The progress bar would repaint at once for every new value; it shows the latest with the
    // frame.
    const bool frame = lastRadius || !frameClock_.isValid() || frameClock_.elapsed() >= FrameMilliseconds;
    if (frame) {
        CatchUpSweep(lastRadius);
        experimentTab_->SetProgressPainted(true);
        frameClock_.start();
    }
    if (sweepPending_ || sweepRadiusBehind_ || shown_->StimulusPending()) {
        BeforeEachEvent catchUp([this] { CatchUpSweep(true); });
        QCoreApplication::processEvents();
    } else {
        QCoreApplication::processEvents();
    }
    experimentTab_->SetProgressPainted(lastRadius);
    // A handler may have moved the bar.
    if (!sweepRadiusBehind_)
        sweepRadius_ = Bar(Param::RadiusOfStimulus)->Position();
}

} // namespace virelon
