// The variable-radius experiment: a centred stimulus swept from radius 0 up to the field radius,
// one full PSTH computation per radius, recording the mean spike frequency over a range of points.
// Between two radii the event loop runs once, so Stop, tab changes and the controls stay live.

#include "app/MainForm.h"
#include "app/tabs/ExperimentTab.h"

#include "app/BusyCursor.h"
#include "model/NumberText.h"
#include "pictures/Pictures.h"
#include "simulation/Sweep.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace virelon {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

class RadiusBarForSweep : public sim::SweepRadius {
public:
    explicit RadiusBarForSweep(TrackBar* bar) : bar_(bar) {}
    int Position() const override { return bar_->Position(); }
    int Min() const override { return bar_->Min(); }
    void SetPosition(int position) override { bar_->SetPosition(position); }

private:
    TrackBar* bar_;
};

// The range bars as the command itself moves them: it runs their change handlers, so an error in
// one ends the command.
class RangeBarsMovedByTheCommand : public ControlBars {
public:
    using ControlBars::ControlBars;
    void SetPosition(Param p, int position, bool /*keepValue: never for the range*/ = false) override
    {
        TrackBar* bar = control(p).Bar();
        const int before = bar->Position();
        {
            QSignalBlocker block(bar);
            bar->SetPosition(position);
        }
        if (bar->Position() != before)
            control(p).TrackBarChange();
    }
};
} // namespace

void TVirelonMainForm::RunExperiment()
{
    if (sweepRunning_)
        return;
    TrackBar* radiusBar = Bar(Param::RadiusOfStimulus);

    // 1. Range order.
    RangeBarsMovedByTheCommand rangeBars(params_);
    sim::ExchangeReversedRange(rangeBars);

    // 2. Controls.
    experimentTab_->SetRunning(true);
    std::optional<WindowBusyCursor> busy(this);
    sweepRunning_ = true;

    // The restore runs however the sweep ends, also after an error of a computation.
    struct Restore {
        TVirelonMainForm* form;
        std::optional<WindowBusyCursor>& busy;
        double xBefore, yBefore;
        bool centred = false;
        ~Restore()
        {
            form->shown_->DrawPendingStimulus(); // also after an error in the middle
            if (centred)
                form->RestoreShownOffsets(xBefore, yBefore);
            form->m.PSTHNormalMode = true;
            form->experimentTab_->SetRunning(false);
            if (form->lesson_)
                form->PresentLesson(true); // what the lesson locks stays locked
            busy.reset();
            form->sweepRunning_ = false;
            form->SetKeepButtonsEnabled();
            if (form->closeAfterSweep_) {
                form->closeAfterSweep_ = false;
                QTimer::singleShot(0, form, [f = form] { f->close(); });
            }
        }
    } restore{this, busy, m.StimulusXOffset, m.StimulusYOffset};

    // An empty range, or one reaching past the computed points, has no mean.
    if (const std::string problem = sim::SweepRangeProblem(m); !problem.empty()) {
        ShowMessage(Q(problem));
        return;
    }

    sweepParameters_ = ParameterSetOf(m); // before the set-up centres and grows the stimulus
    // 3. Set-up.
    experimentTab_->ClearResults();
    experimentTab_->ShowProgress(0);
    ForgetSweptExperiment();
    // The radius bar's change handler sets RadiusOfStimulus and draws the growing disc.
    RadiusBarForSweep radius(radiusBar);
    restore.centred = true; // the set-up centres the stimulus in the model only
    sim::StartSweep(m, radius); // radius 0 is not listed nor drawn: a grating starts at 1

    // 4. Steps. The radius moves on in the model; the bar, its edit, the preview disc and the
    // progress bar follow whenever the sweep catches up (SweepStep.cpp).
    sweepRadius_ = radiusBar->Position();
    sweepRadiusBehind_ = false;
    sweepPending_ = false;
    computedStep_ = -1;
    frameClock_.invalidate();
    // The radius the sweep is at, ahead of the bar, which catches up with it.
    class RadiusAhead : public sim::SweepRadius {
    public:
        explicit RadiusAhead(TVirelonMainForm& form) : form_(form) {}
        int Position() const override { return form_.sweepRadius_; }
        int Min() const override { return form_.Bar(Param::RadiusOfStimulus)->Min(); }
        void SetPosition(int position) override { form_.AdvanceSweepRadius(position); }

    private:
        TVirelonMainForm& form_;
    } ahead(*this);
    bool stopped = false;
    {
        struct ProgressShown {
            ExperimentTab& tab;
            ~ProgressShown() { tab.SetProgressPainted(true); }
        } progressShown{*experimentTab_};
        stopped = sim::RunSweepSteps(m, ahead, [this] { SweepStep(); },
                                     [this] {
                                         experimentTab_->ShowProgress(static_cast<int>(std::clamp(
                                             std::floor(sweepRadius_ * 100 / m.RadiusOfReceptiveField), 0.0, 100.0)));
                                         HandOverAfterRadius(sweepRadius_ + 1 >= m.RadiusOfReceptiveField);
                                     });
        CatchUpSweep(true);
    }
    EndSweep(stopped);
}

void TVirelonMainForm::EndSweep(bool stopped)
{
    // 5. End of the sweep.
    m.ExperimentStopRequested = false;
    experimentTab_->ShowProgress(100);
    // After a stop, the radii that were never computed have no result: their rows stay empty
    // and the curve ends at the last computed radius.
    const int lastComputed = stopped ? m.ExperimentStep - 1 : pictures::LastDrawnRadius;
    const int lastRow = std::min({FloorToInt32(m.RadiusOfReceptiveField) - 1, ExperimentPointCount - 1, lastComputed});
    experimentTab_->ShowResults(m, lastRow);
    // 6. The picture, shown whatever tab is active.
    KeepSweptExperiment(lastComputed);
    ShowKeptRuns(RunKind::Experiment); // draws the picture, with the kept curves if there are any
    shown_->Show(4);
}

// The sweep centres the stimulus in the model only: afterwards the offsets the controls show are
// the model's again (the radius stays where the sweep left it); an edit whose text is no number
// gives back the offset held before the sweep. The stored stimulus and PSTH were built centred,
// so the next look at their tabs rebuilds them.
void TVirelonMainForm::RestoreShownOffsets(double xBefore, double yBefore)
{
    auto shown = [this](Param p, double before) {
        const auto v = ReadFloat(Edit(p)->text().toStdString());
        return v ? *v : before;
    };
    m.StimulusXOffset = shown(Param::StimulusXOffset, xBefore);
    m.StimulusYOffset = shown(Param::StimulusYOffset, yBefore);
    m.StimulusStale = true;
    m.PSTHStale = true;
}

} // namespace virelon
