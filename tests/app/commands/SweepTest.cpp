// The variable-radius experiment driven through its buttons: what a sweep records, lists, draws
// and shows, how Stop, an exchanged or unusable range and a close in the middle end it.

#include "CommandsSupport.h"

#include "pictures/Pictures.h"
#include "simulation/Psth.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <cstring>

namespace virelon::test {
namespace {

class Sweep : public AppFixture {
protected:
    // Started, with a field of a few pixels so that a sweep runs few radii.
    TVirelonMainForm& StartedSmall()
    {
        MakeFieldSmall(Started());
        R = form->model().RadiusOfReceptiveField;
        EXPECT_GE(R, 5);
        EXPECT_LE(R, 30);
        EXPECT_EQ(R, std::floor(R));
        radii = static_cast<int>(R);
        return *form;
    }

    QPushButton* RunButton() { return Find<QPushButton>("CircularStimulusOfVariableRadiusExperimentButton"); }
    QPushButton* StopButton() { return Find<QPushButton>("StopCircularStimulusOfVariableRadiusExperimentButton"); }
    QProgressBar* Progress() { return Find<QProgressBar>("ExperimentProgressBar"); }
    StringGrid* Grid() { return Find<StringGrid>("CircularStimulusOfVariableRadiusExperimentStringGrid"); }

    // Every value the progress bar takes from now on.
    void RecordProgress(const std::function<void(int)>& alsoDo = {})
    {
        QObject::connect(Progress(), &QProgressBar::valueChanged, form.get(), [this, alsoDo](int v) {
            progress.push_back(v);
            if (alsoDo)
                alsoDo(v);
        });
    }

    // What the bar shows, given its value before the sweep: 0 at the set-up, Floor(r*100/R) after
    // each computed radius, 100 at the end; a value equal to the current one is no change.
    std::vector<int> ExpectedProgress(int before, int computed) const
    {
        std::vector<int> out;
        int v = before;
        auto set = [&](int x) {
            if (x != v)
                out.push_back(v = x);
        };
        set(0);
        for (int r = 0; r < computed; ++r)
            set(static_cast<int>(std::floor(r * 100 / R)));
        set(100);
        return out;
    }

    // The grid lists radii 1 .. lastListed (R-1 unless given) with the recorded averages; the
    // rows after it are empty.
    void ExpectGridLists(const std::vector<double>& results, int lastListed = -1)
    {
        if (lastListed < 0)
            lastListed = radii - 1;
        StringGrid* grid = Grid();
        ASSERT_EQ(grid->RowCount(), ExperimentPointCount + 1);
        EXPECT_EQ(grid->Cells(0, 0), "Radius of stimulus");
        EXPECT_EQ(grid->Cells(1, 0), "Average spike frequency");
        for (int r = 1; r <= lastListed; ++r) {
            EXPECT_EQ(grid->Cells(0, r), QString::number(r)) << "row " << r;
            EXPECT_EQ(grid->Cells(1, r), Q(FloatToText(results[r]))) << "row " << r;
        }
        for (int r = lastListed + 1; r < grid->RowCount(); ++r) {
            if (!grid->Cells(0, r).isEmpty() || !grid->Cells(1, r).isEmpty()) {
                ADD_FAILURE() << "row " << r << " is not empty";
                break;
            }
        }
    }

    // The state every sweep ends in, however it ended.
    void ExpectIdleAfterSweep()
    {
        TVirelonMainForm& f = *form;
        EXPECT_TRUE(RunButton()->isEnabled());
        EXPECT_TRUE(Find<QPushButton>("ResetCircularExperimentButton")->isEnabled());
        EXPECT_FALSE(StopButton()->isEnabled());
        for (const char* name : {"PSTHbeginTrackBar", "PSTHendTrackBar", "PSTHbeginLabeledEdit", "PSTHendLabeledEdit"})
            EXPECT_TRUE(Find<QWidget>(name)->isEnabled()) << name;
        EXPECT_TRUE(f.model().PSTHNormalMode);
        EXPECT_FALSE(f.model().ExperimentStopRequested);
        EXPECT_FALSE(f.ExperimentRunning());
        EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);
    }

    // The radii the sweep recorded, as the experiment data and the analysis take them.
    void ExpectRadiiComputed(int first, int count)
    {
        EXPECT_EQ(form->model().ExperimentFirstRadius, first);
        EXPECT_EQ(form->model().ExperimentRadiiComputed, count);
    }

    static bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    void ExpectResults(const std::vector<double>& expected)
    {
        for (int r = 0; r < ExperimentPointCount; ++r)
            if (!SameBits(form->model().ExperimentResults[r], expected[r])) {
                ADD_FAILURE() << "radius " << r << ": " << form->model().ExperimentResults[r] << " instead of " << expected[r];
                return;
            }
    }

    double R = 0;
    int radii = 0;
    std::vector<int> progress;
};

TEST_F(Sweep, RecordsListsAndDrawsTheAverageOfEveryRadiusBelowTheFieldRadius)
{
    // A disc, and an inverted disc (the field but a hole of the swept radius).
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted disc" : "disc");
        TVirelonMainForm& f = StartedSmall();
        if (inverted)
            Find<QCheckBox>("InvertedStimulusCheckBox")->click();
        ASSERT_EQ(f.model().InvertedStimulus, inverted ? 1 : 0);
        ASSERT_GE(f.model().TurnOffSignalPSTHResponse, f.model().PSTHend);
        const std::vector<double> expected = IndependentMeans(f.model(), radii, f.model().PSTHbegin, f.model().PSTHend);
        const QString xText = Text("StimulusXOffsetEdit"), yText = Text("StimulusYOffsetEdit");

        // While the sweep hands control to the event loop, everything says it is running.
        int checkedWhileRunning = 0;
        RecordProgress([&](int) {
            if (checkedWhileRunning++ != 1) // the first change is the set-up's 0
                return;
            EXPECT_FALSE(RunButton()->isEnabled());
            EXPECT_FALSE(Find<QPushButton>("ResetCircularExperimentButton")->isEnabled());
            EXPECT_TRUE(StopButton()->isEnabled());
            for (const char* name : {"PSTHbeginTrackBar", "PSTHendTrackBar", "PSTHbeginLabeledEdit", "PSTHendLabeledEdit"})
                EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
            EXPECT_FALSE(f.model().PSTHNormalMode);
            EXPECT_EQ(f.cursor().shape(), Qt::WaitCursor);
        });
        const int progressBefore = Progress()->value();
        RunButton()->click();

        EXPECT_GE(checkedWhileRunning, 2);
        ExpectRadiiComputed(0, radii);
        ExpectResults(expected);
        ExpectGridLists(expected);
        EXPECT_EQ(progress, ExpectedProgress(progressBefore, radii));
        EXPECT_EQ(Progress()->value(), 100);
        // The picture replaces the field on display, though the field's tab stays selected.
        EXPECT_EQ(f.model().ShownImage, 1);
        EXPECT_EQ(Pages(f)->currentWidget(), Page(f, "ReceptiveFieldTabSheet"));
        EXPECT_EQ(Picture(f)->Picture(), f.Pictures().Experiment);
        EXPECT_EQ(f.Pictures().Experiment.pixelColor(35, 250), QColor(Qt::black)); // the vertical axis
        EXPECT_TRUE(f.model().PSTHNormalMode);
        ExpectIdleAfterSweep();
        // The radius after the last one stays; the offsets are those the edits show again.
        EXPECT_EQ(f.model().RadiusOfStimulus, R);
        EXPECT_EQ(BarOf(f, Param::RadiusOfStimulus)->Position(), radii);
        EXPECT_EQ(f.model().StimulusXOffset, 0);
        EXPECT_EQ(f.model().StimulusYOffset, 30);
        EXPECT_EQ(Text("StimulusXOffsetEdit"), xText);
        EXPECT_EQ(Text("StimulusYOffsetEdit"), yText);
        EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
        form.reset();
        progress.clear();
    }
}

// The stimulus picture of a radius on its own: the field with the centred stimulus of that radius.
QImage StimulusPictureOfRadius(const Model& from, int radius)
{
    auto at = std::make_unique<Model>(from);
    at->RadiusOfStimulus = radius;
    at->StimulusXOffset = 0;
    at->StimulusYOffset = 0;
    at->PSTHNormalMode = true;
    sim::RunChain(*at);
    QImage stimulus = pictures::MakeStoredPicture();
    pictures::DrawReceptiveField(*at, stimulus);
    pictures::BrightenStimulus(*at, stimulus);
    return stimulus;
}

// A disc comes from the running sums, a grating from a whole computation per radius whose
// stimulus picture waits until something looks at it; both leave the last radius behind.
TEST_F(Sweep, LeavesThePlanesPicturesAndPsthOfTheLastRadiusBehind)
{
    for (const bool grating : {false, true}) {
        SCOPED_TRACE(grating ? "grating" : "disc");
        TVirelonMainForm& f = StartedSmall();
        if (grating) {
            Find<QRadioButton>("GratingStimulusRadioButton")->click();
            SetTextAndCommit(f, Param::RotationOfStimulus, "30");
        }
        Pages(f)->setCurrentWidget(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
        RunButton()->click();
        ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();

        // The whole computation of the last radius, on its own, with the sweep's centred stimulus.
        auto last = std::make_unique<Model>(f.model());
        last->RadiusOfStimulus = radii - 1;
        last->StimulusXOffset = 0;
        last->StimulusYOffset = 0;
        last->PSTHNormalMode = true;
        sim::RunChain(*last);
        EXPECT_TRUE(test::SameBits(f.model().PSTHOutput, last->PSTHOutput));
        EXPECT_TRUE(test::SameBits(f.model().StimulusMask, last->StimulusMask));
        // The delay-ordered planes as a reader of them sees them.
        auto shown = std::make_unique<Model>(f.model());
        sim::HoldDelayOrderInPlanes(*shown);
        sim::HoldDelayOrderInPlanes(*last);
        EXPECT_TRUE(test::SameBits(shown->SortedOnContribution, last->SortedOnContribution));
        EXPECT_TRUE(test::SameBits(shown->ArrivalDelay, last->ArrivalDelay));
        EXPECT_TRUE(SameBits(f.model().LastOnResponse, last->LastOnResponse));
        EXPECT_EQ(f.model().DelayOrderValid, 1);
        EXPECT_EQ(f.Pictures().Stimulus, StimulusPictureOfRadius(f.model(), radii - 1));
        // The bar and its edit show the radius after the last one.
        EXPECT_EQ(BarOf(f, Param::RadiusOfStimulus)->Position(), radii);
        EXPECT_EQ(Text("RadiusOfStimulusEdit"), QString::number(radii));
        form.reset();
    }
}

// Looking at the stimulus in the middle of a grating sweep shows the radius computed last, and
// every radius after it as it is computed.
TEST_F(Sweep, TheStimulusTabShowsTheRadiusComputedLastDuringAGratingSweep)
{
    TVirelonMainForm& f = StartedSmall();
    Find<QRadioButton>("GratingStimulusRadioButton")->click();
    Pages(f)->setCurrentWidget(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    const int lookAfter = 3;
    ASSERT_GT(radii, lookAfter + 2);
    QImage shown, shownLater;
    RecordProgress([&](int) {
        if (f.model().PSTHNormalMode)
            return;
        if (f.model().ExperimentStep == lookAfter)
            QTimer::singleShot(0, &f, [&] {
                Pages(f)->setCurrentWidget(Page(f, "StimulusTabSheet"));
                shown = Picture(f)->Picture().copy();
            });
        if (f.model().ExperimentStep == lookAfter + 1)
            shownLater = Picture(f)->Picture().copy();
    });
    RunButton()->click();
    ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
    EXPECT_EQ(shown, StimulusPictureOfRadius(f.model(), lookAfter));
    EXPECT_EQ(shownLater, StimulusPictureOfRadius(f.model(), lookAfter + 1));
}

TEST_F(Sweep, AFieldChangedBetweenTwoRadiiCountsFromTheNextRadiusOn)
{
    TVirelonMainForm& f = StartedSmall();
    const int changeAfter = 3;
    ASSERT_GT(radii, changeAfter + 2);
    std::vector<double> expected = IndependentMeans(f.model(), changeAfter + 1, f.model().PSTHbegin, f.model().PSTHend);
    auto changed = std::make_unique<Model>(f.model());
    changed->ExponentialDecay = 0.03; // the field radius stays
    const std::vector<double> after = IndependentMeans(*changed, radii, f.model().PSTHbegin, f.model().PSTHend, changeAfter + 1);
    std::copy(after.begin() + changeAfter + 1, after.end(), expected.begin() + changeAfter + 1);

    // The edit is committed in the sweep's pass through the event loop after radius `changeAfter`.
    RecordProgress([&](int) {
        if (!f.model().PSTHNormalMode && f.model().ExperimentStep == changeAfter)
            QTimer::singleShot(0, &f, [&] { SetTextAndCommit(f, Param::ExponentialDecay, "0.03"); });
    });
    RunButton()->click();
    EXPECT_EQ(f.model().ExponentialDecay, 0.03);
    EXPECT_EQ(f.model().RadiusOfReceptiveField, R);
    ExpectResults(expected);
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

TEST_F(Sweep, AGratingSweepsItsBarWidthFromRadiusOne)
{
    // The bars are twice the radius wide: radius 0 has no grating, so the sweep starts at 1
    // instead of ending with a division by zero before anything is recorded.
    TVirelonMainForm& f = StartedSmall();
    Find<QRadioButton>("GratingStimulusRadioButton")->click();
    SetTextAndCommit(f, Param::RotationOfStimulus, "30");
    ASSERT_EQ(f.model().StimulusType, 2);
    ASSERT_TRUE(dialogs.Errors.isEmpty());
    std::vector<double> expected = IndependentMeans(f.model(), radii, f.model().PSTHbegin, f.model().PSTHend, 1);
    RunButton()->click();
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
    ExpectRadiiComputed(1, radii - 1);
    ExpectResults(expected);
    ExpectGridLists(expected);
    EXPECT_EQ(f.model().RadiusOfStimulus, R);
    ExpectIdleAfterSweep();
}

TEST_F(Sweep, StopBeforeTheFirstSweepEndsItBeforeItsFirstRadius)
{
    TVirelonMainForm& f = StartedSmall();
    ASSERT_TRUE(StopButton()->isEnabled()); // as the window was made, until a sweep has ended
    QTest::mouseClick(StopButton(), Qt::LeftButton);
    EXPECT_TRUE(f.model().ExperimentStopRequested);

    const int progressBefore = Progress()->value();
    RecordProgress();
    RunButton()->click();
    ExpectRadiiComputed(0, 0);
    ExpectResults(std::vector<double>(ExperimentPointCount, 0.0));
    ExpectGridLists({}, 0); // no radius was computed, so none is listed
    EXPECT_EQ(progress, ExpectedProgress(progressBefore, 0));
    EXPECT_EQ(Picture(f)->Picture(), f.Pictures().Experiment);
    ExpectIdleAfterSweep();

    // The request is used up: the next sweep runs to the end.
    RunButton()->click();
    ExpectRadiiComputed(0, radii);
    EXPECT_NE(f.model().ExperimentResults[1], 0);
}

TEST_F(Sweep, StopDuringTheSweepKeepsTheCurrentRadiusAndNothingAfterIt)
{
    TVirelonMainForm& f = StartedSmall();
    const int stopAfter = 3;
    ASSERT_GT(radii, stopAfter + 2);
    const std::vector<double> computed = IndependentMeans(f.model(), stopAfter + 1, f.model().PSTHbegin, f.model().PSTHend);
    const int progressBefore = Progress()->value();
    // The click arrives in the sweep's pass through the event loop after radius `stopAfter`.
    RecordProgress([&](int) {
        if (!f.model().PSTHNormalMode && f.model().ExperimentStep == stopAfter)
            QTimer::singleShot(0, StopButton(), [this] { QTest::mouseClick(StopButton(), Qt::LeftButton); });
    });
    Pages(f)->setCurrentWidget(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    QTest::mouseClick(RunButton(), Qt::LeftButton);

    ExpectRadiiComputed(0, stopAfter + 1);
    ExpectResults(computed);
    ExpectGridLists(computed, stopAfter); // the radii never computed have no row
    // The curve ends at the last computed radius instead of falling to 0 after it: right of it
    // only the axis along the baseline and its labels are black.
    const QImage& chart = f.Pictures().Experiment;
    const int lastX = static_cast<int>(std::floor(stopAfter * 500 / R)) + 35;
    const int baseline = [&] {
        for (int y = 499; y >= 0; --y)
            if (chart.pixelColor(300, y) == QColor(Qt::black))
                return y;
        return -1;
    }();
    ASSERT_GT(baseline, 0);
    int blackAbove = 0;
    for (int x = lastX + 1; x < 470; ++x)
        for (int y = 0; y < baseline - 2; ++y)
            if (chart.pixelColor(x, y) == QColor(Qt::black))
                ++blackAbove;
    EXPECT_EQ(blackAbove, 0);
    int curve = 0;
    for (int x = 41; x < lastX; ++x)
        for (int y = 0; y < baseline - 2; ++y)
            if (chart.pixelColor(x, y) == QColor(Qt::black))
                ++curve;
    EXPECT_GT(curve, 0) << "the computed radii are drawn";
    EXPECT_EQ(progress, ExpectedProgress(progressBefore, stopAfter + 1));
    EXPECT_EQ(f.model().RadiusOfStimulus, stopAfter + 1);
    EXPECT_EQ(Picture(f)->Picture(), f.Pictures().Experiment);
    ExpectIdleAfterSweep();
}

TEST_F(Sweep, AnEndBelowTheBeginIsExchangedAndAnEmptyRangeRunsNothing)
{
    TVirelonMainForm& f = StartedSmall();
    ASSERT_GE(f.model().TurnOffSignalPSTHResponse, 20);
    BarOf(f, Param::PSTHbegin)->SetPosition(20);
    BarOf(f, Param::PSTHend)->SetPosition(5);
    ASSERT_EQ(f.model().PSTHbegin, 20);
    ASSERT_EQ(f.model().PSTHend, 5);

    const std::vector<double> expected = IndependentMeans(f.model(), radii, 5, 20);
    RunButton()->click();
    EXPECT_EQ(BarOf(f, Param::PSTHbegin)->Position(), 5);
    EXPECT_EQ(BarOf(f, Param::PSTHend)->Position(), 20);
    EXPECT_EQ(f.model().PSTHbegin, 5);
    EXPECT_EQ(f.model().PSTHend, 20);
    EXPECT_EQ(Text("PSTHbeginLabeledEdit"), "5");
    EXPECT_EQ(Text("PSTHendLabeledEdit"), "20");
    ExpectResults(expected);
    ExpectIdleAfterSweep();
    EXPECT_TRUE(dialogs.Messages.isEmpty());

    // Equal ends are left as they are: there is no point to average, so nothing is computed and
    // the last sweep's results stay.
    BarOf(f, Param::PSTHend)->SetPosition(5);
    ASSERT_EQ(f.model().PSTHend, 5);
    const QString listed = Grid()->Cells(1, 1);
    const qsizetype messagesBefore = dialogs.Messages.size();
    RunButton()->click();
    EXPECT_EQ(dialogs.Messages.size(), messagesBefore + 1);
    ExpectRadiiComputed(0, radii); // the last sweep's
    EXPECT_EQ(f.model().PSTHbegin, 5);
    EXPECT_EQ(f.model().PSTHend, 5);
    ExpectResults(expected);
    EXPECT_EQ(Grid()->Cells(1, 1), listed);
    ExpectIdleAfterSweep();
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

TEST_F(Sweep, ARangeOutsideTheComputedPointsGivesAMessageAndNoSweep)
{
    // Ranges that only hand-edited settings can give: a begin below 0, an end beyond point 1023
    // (a small time scale lets the bars reach that far).
    struct Case {
        const char* name;
        const char* range;
    };
    const Case cases[] = {
        {"negative begin", "begin_PSTH_circular_stimulus_of_variable_radius_experiment=-5\n"},
        {"end beyond the points",
         "begin_PSTH_circular_stimulus_of_variable_radius_experiment=1000\n"
         "end_PSTH_circular_stimulus_of_variable_radius_experiment=1100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(SettingsPath(), std::string("[ReceptiveField]\nParameter1=") + SmallFieldSpeed + "\nParameter2="
                                     + SmallFieldPeriod + "\n[PSTH]\nTimeScale=0.01\n[CircularStimulusExperiment]\n"
                                     + c.range);
        TVirelonMainForm& f = Started();
        ASSERT_GT(f.model().TurnOffSignalPSTHResponse, 1100);
        ASSERT_TRUE(f.model().PSTHbegin < 0 || f.model().PSTHend > PSTHPointCount);
        RunButton()->click();
        EXPECT_EQ(dialogs.Messages.size(), 1);
        ExpectRadiiComputed(0, 0);
        ExpectResults(std::vector<double>(ExperimentPointCount, 0.0));
        EXPECT_TRUE(Grid()->Cells(1, 1).isEmpty());
        ExpectIdleAfterSweep();
        EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
        form.reset();
        dialogs.Messages.clear();
    }
}

// The range may end at the point count itself: the mean then takes the last point, 1023, too.
TEST_F(Sweep, ARangeEndingAtThePointCountRuns)
{
    WriteFile(SettingsPath(), std::string("[ReceptiveField]\nParameter1=") + SmallFieldSpeed + "\nParameter2="
                                  + SmallFieldPeriod + "\n[PSTH]\nTimeScale=0.01\n[CircularStimulusExperiment]\n"
                                  "begin_PSTH_circular_stimulus_of_variable_radius_experiment=1020\n"
                                  "end_PSTH_circular_stimulus_of_variable_radius_experiment=1024\n");
    TVirelonMainForm& f = Started();
    ASSERT_EQ(f.model().PSTHbegin, 1020);
    ASSERT_EQ(f.model().PSTHend, PSTHPointCount);
    radii = static_cast<int>(f.model().RadiusOfReceptiveField);
    const std::vector<double> expected = IndependentMeans(f.model(), radii, 1020, 1024);
    RunButton()->click();
    EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
    ExpectResults(expected);
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

TEST_F(Sweep, ClosingTheWindowDuringASweepStopsItThenClosesWithTheSettingsWritten)
{
    TVirelonMainForm& f = StartedSmall();
    const int closeAfter = 2;
    ASSERT_GT(radii, closeAfter + 2);
    const std::vector<double> computed = IndependentMeans(f.model(), closeAfter + 1, f.model().PSTHbegin, f.model().PSTHend);
    int radiiAtClose = -1;
    RecordProgress([&](int) {
        if (!f.model().PSTHNormalMode && f.model().ExperimentStep == closeAfter)
            QTimer::singleShot(0, &f, [&] {
                radiiAtClose = f.model().ExperimentRadiiComputed;
                f.close();
            });
    });
    Pages(f)->setCurrentWidget(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    QTest::mouseClick(RunButton(), Qt::LeftButton);

    ASSERT_EQ(radiiAtClose, closeAfter + 1);
    ExpectRadiiComputed(0, closeAfter + 1);
    ExpectResults(computed);
    EXPECT_EQ(progress.back(), 100);
    ASSERT_TRUE(WaitUntil([&] { return !f.isVisible(); }));
    ExpectRadiiComputed(0, closeAfter + 1);
    EXPECT_TRUE(f.Pictures().Experiment.isNull()); // released by the close
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();

    // The model values are stored: the sweep's last radius, and the offsets the edits show.
    const std::string ini = ReadFile(SettingsPath());
    for (const std::string& line :
         {std::string("Parameter1=") + SmallFieldSpeed, std::string("Parameter2=") + SmallFieldPeriod,
          "RadiusOfStimulus=" + std::to_string(closeAfter + 1)})
        EXPECT_NE(ini.find("\n" + line + "\n"), std::string::npos) << line << " missing in\n" << ini;
    Started();
    EXPECT_EQ(form->model().StimulusYOffset, 30); // stored, or left out as the default
}

// The sweep centres the stimulus in the model only; however it ends, the offsets the edits show
// are the model's again: the next stimulus build draws there and the close stores them.
TEST_F(Sweep, TheOffsetsTheEditsShowAreTheModelsAgainAfterTheSweep)
{
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped sweep" : "full sweep");
        TVirelonMainForm& f = StartedSmall();
        SetTextAndCommit(f, Param::StimulusXOffset, "-5");
        if (stop)
            RecordProgress([&](int) {
                if (!f.model().PSTHNormalMode && f.model().ExperimentStep == 2)
                    QTimer::singleShot(0, StopButton(), [this] { QTest::mouseClick(StopButton(), Qt::LeftButton); });
            });
        QTest::mouseClick(RunButton(), Qt::LeftButton);
        EXPECT_EQ(f.model().StimulusXOffset, -5);
        EXPECT_EQ(f.model().StimulusYOffset, 30);
        EXPECT_EQ(Text("StimulusXOffsetEdit"), "-5");
        EXPECT_EQ(Text("StimulusYOffsetEdit"), "30");

        // A one-pixel disc lights the pixel the offsets name, not the centre.
        SetTextAndCommit(f, Param::RadiusOfStimulus, "0");
        EXPECT_GT(f.model().StimulusMask[static_cast<std::size_t>(245 * ImageHeight + 220)], 0);
        EXPECT_EQ(f.model().StimulusMask[static_cast<std::size_t>(250 * ImageHeight + 250)], 0);

        f.close();
        Started();
        EXPECT_EQ(form->model().StimulusXOffset, -5);
        EXPECT_EQ(form->model().StimulusYOffset, 30);
        EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
        form.reset();
        progress.clear();
    }
}

// What runs between two radii may compute the PSTH again, but never stops the sweep recording:
// every radius it computes is recorded, listed and drawn.
TEST_F(Sweep, ATabChangeAResetOrACommitDuringTheSweepStillRecordsEveryRadius)
{
    struct Case {
        const char* what;
        std::function<void(TVirelonMainForm&)> act;
    };
    const Case cases[] = {
        {"the Stimulus tab", [](TVirelonMainForm& f) { Pages(f)->setCurrentWidget(Page(f, "StimulusTabSheet")); }},
        {"the PSTH tab", [](TVirelonMainForm& f) { Pages(f)->setCurrentWidget(Page(f, "PSTHTabSheet")); }},
        {"Reset PSTH settings", [](TVirelonMainForm& f) { QTest::mouseClick(Named<QPushButton>(f, "ResetPSTHButton"), Qt::LeftButton); }},
        {"a commit of the spontaneous activity", [](TVirelonMainForm& f) { SetTextAndCommit(f, Param::SpontaneousActivity, "30"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TVirelonMainForm& f = StartedSmall();
        const std::vector<double> expected = IndependentMeans(f.model(), radii, f.model().PSTHbegin, f.model().PSTHend);
        bool acted = false;
        RecordProgress([&](int) {
            if (!acted && !f.model().PSTHNormalMode && f.model().ExperimentStep == 2) {
                acted = true;
                QTimer::singleShot(0, &f, [&] { c.act(f); });
            }
        });
        QTest::mouseClick(RunButton(), Qt::LeftButton);
        EXPECT_TRUE(acted);
        ExpectResults(expected);
        ExpectGridLists(expected);
        EXPECT_EQ(Progress()->value(), 100);
        ExpectIdleAfterSweep();
        EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
        form.reset();
        progress.clear();
    }
}

} // namespace
} // namespace virelon::test
