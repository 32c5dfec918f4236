// The three computations as the window runs them: the receptive field, the stimulus and the PSTH,
// what each shows, what each discards, and what is left when one is refused.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "model/NumberText.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>

namespace virelon::test {
namespace {

using Computations = AppFixture;
using F = TVirelonMainForm;

QImage White()
{
    QImage white(ImageWidth, ImageHeight, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// Everything a refused field build must leave as it was.
struct FieldState {
    std::vector<double> pathLength, arrivalDelay, fieldWeight, secondaryWeight, radialProfile;
    QImage bitmap, shown;
    QString radiusText;
    int radiusMax;
    bool stimulusStale, psthStale;

    explicit FieldState(F& f)
        : pathLength(f.m.PathLength), arrivalDelay(f.m.ArrivalDelay), fieldWeight(f.m.FieldWeight),
          secondaryWeight(f.m.SecondaryWeight), radialProfile(f.m.RadialProfile), bitmap(f.ReceptiveFieldBitmap),
          shown(f.OutputImage->Picture().copy()), radiusText(f.Edit(Param::RadiusOfReceptiveField)->text()),
          radiusMax(f.Bar(Param::RadiusOfReceptiveField)->Max()), stimulusStale(f.m.StimulusStale),
          psthStale(f.m.PSTHStale)
    {
    }
    bool operator==(const FieldState&) const = default;
};

TEST_F(Computations, AFieldBuildRefusedForItsEditTextsKeepsTheOldField)
{
    TVirelonMainForm& f = Started();
    struct Case {
        Param edit;
        const char* text;
        bool typed; // typed and committed with Return; otherwise pasted, then the field is built
        const char* error;
    };
    const Case cases[] = {
        {Param::Speed, "0", true, "Floating point division by zero"},
        {Param::Period, "0", true, "Floating point division by zero"},
        {Param::DistanceToSoma, "1,5", false, "\"1,5\" is an invalid float"},
        {Param::Period, "13x", false, "\"13x\" is an invalid float"},
        {Param::Speed, "", false, "\"\" is an invalid float"},
    };
    for (const Case& c : cases) {
        NumberEdit* edit = f.Edit(c.edit);
        SCOPED_TRACE(edit->objectName().toStdString() + " \"" + c.text + "\"");
        const QString original = edit->text();
        const FieldState before(f);
        dialogs.Errors.clear();

        if (c.typed) {
            TypeAndCommit(edit, c.text);
        } else {
            edit->setText(c.text);
            f.CreateNeuronButton->click();
        }
        EXPECT_EQ(dialogs.Errors, QStringList{c.error});
        EXPECT_TRUE(FieldState(f) == before);
        EXPECT_EQ(f.m.DelayOrderValid, 0);

        edit->setText(original);
        f.CreateNeuronButtonClick();
    }
    EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
}

TEST_F(Computations, TheRadiusControlsShowTheDerivedRadius)
{
    TVirelonMainForm& f = Started();
    struct Case {
        const char *distance, *speed, *period;
        int radius;
    };
    for (const Case& c : {Case{"0", "11", "13", 108}, Case{"50", "11", "13", 172}, Case{"18", "26", "15", 0}}) {
        SCOPED_TRACE(c.radius);
        f.Edit(Param::DistanceToSoma)->setText(c.distance);
        f.Edit(Param::Speed)->setText(c.speed);
        f.Edit(Param::Period)->setText(c.period);
        f.CreateNeuronButtonClick();
        EXPECT_EQ(f.m.RadiusOfReceptiveField, c.radius);
        EXPECT_EQ(f.Edit(Param::RadiusOfReceptiveField)->text(), QString::number(c.radius));
        TrackBar* bar = f.Bar(Param::RadiusOfReceptiveField);
        EXPECT_EQ(bar->Min(), 0);
        EXPECT_EQ(bar->Max(), c.radius);
        EXPECT_EQ(bar->Position(), c.radius);
        EXPECT_FALSE(bar->isEnabled());
        EXPECT_FALSE(f.Edit(Param::RadiusOfReceptiveField)->isEnabled());
    }
}

TEST_F(Computations, TheFieldAndStimulusBuildsDiscardThePsthOnlyOutsideAPsthComputation)
{
    TVirelonMainForm& f = Started();
    const std::pair<const char*, std::function<void()>> builds[] = {
        {"field", [&] { f.CreateNeuronButtonClick(); }}, {"stimulus", [&] { f.CreateStimulusButtonClick(); }}};
    for (const auto& [name, build] : builds) {
        SCOPED_TRACE(name);
        f.CalculatePeriStimulusTimeHistogramButtonClick();
        const QImage psth = f.PSTHBitmap.copy();
        const std::vector<double> output = f.m.PSTHOutput;
        ASSERT_EQ(f.PSTHStringGrid->Cells(1, 1), QString::fromStdString(FloatToText(output[1])));

        f.m.PSTHComputing = 1;
        build();
        EXPECT_EQ(f.PSTHBitmap, psth);
        EXPECT_EQ(f.m.PSTHOutput, output);
        EXPECT_EQ(f.PSTHStringGrid->Cells(1, 1), QString::fromStdString(FloatToText(output[1])));

        f.m.PSTHComputing = 0;
        build();
        EXPECT_EQ(f.PSTHBitmap, White());
        EXPECT_EQ(f.m.PSTHOutput[0], output[0]); // point 0 has no row and stays
        EXPECT_TRUE(std::all_of(f.m.PSTHOutput.begin() + 1, f.m.PSTHOutput.end(), [](double v) { return v == 0; }));
        for (int r = 1; r <= PSTHPointCount; ++r)
            if (!f.PSTHStringGrid->Cells(0, r).isEmpty() || !f.PSTHStringGrid->Cells(1, r).isEmpty())
                ADD_FAILURE() << "row " << r << " not emptied";
        EXPECT_EQ(f.PSTHStringGrid->Cells(0, 0), "Time");
        EXPECT_EQ(f.PSTHStringGrid->Cells(1, 0), "Spike frequency");
        EXPECT_TRUE(f.m.PSTHStale);
    }
}

TEST_F(Computations, AComputationShowsAPictureOnlyWhenTheShownImageNamesIt)
{
    TVirelonMainForm& f = Started();
    struct Case {
        const char* build;
        void (F::*run)();
        int shownImage;
        QImage F::*shows; // nullptr: the image area is not touched
    };
    const Case cases[] = {
        {"field", &F::CreateNeuronButtonClick, 1, &F::ReceptiveFieldBitmap},
        {"field", &F::CreateNeuronButtonClick, 2, nullptr},
        {"field", &F::CreateNeuronButtonClick, 3, nullptr},
        {"field", &F::CreateNeuronButtonClick, 4, nullptr},
        {"field", &F::CreateNeuronButtonClick, 0, nullptr},
        {"stimulus", &F::CreateStimulusButtonClick, 1, &F::ReceptiveFieldBitmap}, // by its field build
        {"stimulus", &F::CreateStimulusButtonClick, 2, &F::StimulusBitmap},
        {"stimulus", &F::CreateStimulusButtonClick, 3, nullptr},
        {"psth", &F::CalculatePeriStimulusTimeHistogramButtonClick, 2, &F::StimulusBitmap}, // by its stimulus build
        {"psth", &F::CalculatePeriStimulusTimeHistogramButtonClick, 3, &F::PSTHBitmap},
        {"psth", &F::CalculatePeriStimulusTimeHistogramButtonClick, 4, nullptr},
    };
    const QColor mark(1, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.build) + " with ShownImage " + std::to_string(c.shownImage));
        f.m.ShownImage = c.shownImage;
        f.OutputImage->Canvas().setPixelColor(0, 0, mark);
        (f.*c.run)();
        if (c.shows)
            EXPECT_EQ(f.OutputImage->Picture(), f.*c.shows);
        else
            EXPECT_EQ(f.OutputImage->Picture().pixelColor(0, 0), mark);
    }
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(Computations, StimulusTypeAndInversionControlsRebuildTheStimulus)
{
    TVirelonMainForm& f = Started();
    ClickTab(f, f.StimulusTabSheet);
    const ParameterControl& rotation = f.Control(Param::RotationOfStimulus);
    struct Step {
        const char* what;
        QAbstractButton* button;
        int builds;
        int type, inverted;
        double litAtDiscCentre; // the mask at (250, 220)
    };
    // The disc's centre (250, 220) lies in the grating's lit middle bar too.
    const Step steps[] = {
        {"grating", f.GratingStimulusRadioButton, 1, 2, 0, 1},
        {"grating again", f.GratingStimulusRadioButton, 0, 2, 0, 1},
        {"inverted", f.InvertedStimulusCheckBox, 1, 2, 1, 0},
        {"disc", f.CircularStimulusRadioButton, 1, 1, 1, 0},
        {"not inverted", f.InvertedStimulusCheckBox, 1, 1, 0, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const int before = f.StimulusBuilds;
        ClickRadio(s.button);
        EXPECT_EQ(f.StimulusBuilds - before, s.builds);
        EXPECT_EQ(f.m.StimulusType, s.type);
        EXPECT_EQ(f.m.InvertedStimulus, s.inverted);
        EXPECT_EQ(rotation.Edit()->isHidden(), s.type == 1);
        EXPECT_EQ(rotation.Bar()->isHidden(), s.type == 1);
        EXPECT_EQ(rotation.Label()->isHidden(), s.type == 1);
        EXPECT_EQ(f.m.StimulusMask[PixelIndex(250, 220)], s.litAtDiscCentre);
        EXPECT_EQ(f.OutputImage->Picture(), f.StimulusBitmap);
    }
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(Computations, AGratingOfWidthZeroIsRefusedAndLeavesTheMask)
{
    TVirelonMainForm& f = Started();
    ClickTab(f, f.StimulusTabSheet);
    TypeAndCommit(f.Edit(Param::RadiusOfStimulus), "0"); // a disc of radius 0 is valid
    ASSERT_EQ(f.m.RadiusOfStimulus, 0);
    struct Case {
        double xOffset, yOffset;
        const char* error;
    };
    // The first pixel (0, 0) divides 0 by 0 when the stimulus centre lies on it.
    for (const Case& c : {Case{0, 30, "Floating point division by zero"},
                          Case{-250, 250, "Invalid floating point operation"}}) {
        SCOPED_TRACE(c.error);
        f.m.StimulusXOffset = c.xOffset;
        f.m.StimulusYOffset = c.yOffset;
        ClickRadio(f.CircularStimulusRadioButton);
        f.CreateStimulusButtonClick();
        const std::vector<double> mask = f.m.StimulusMask;
        ASSERT_EQ(std::count(mask.begin(), mask.end(), 1.0), 1);
        const QImage shown = f.OutputImage->Picture().copy();
        dialogs.Errors.clear();

        ClickRadio(f.GratingStimulusRadioButton);
        EXPECT_EQ(dialogs.Errors, QStringList{c.error});
        EXPECT_EQ(f.m.StimulusType, 2);
        EXPECT_EQ(f.m.StimulusMask, mask);
        EXPECT_EQ(f.StimulusBitmap, f.ReceptiveFieldBitmap);
        EXPECT_EQ(f.OutputImage->Picture(), shown);
        EXPECT_TRUE(f.m.StimulusStale); // as the field build left it
    }
}

TEST_F(Computations, TheDefaultStimulusBrightensTheFieldWhereItIsLit)
{
    TVirelonMainForm& f = Started();
    ClickTab(f, f.StimulusTabSheet);
    const QImage& shown = f.OutputImage->Picture();
    auto brightened = [](QColor c) {
        return QColor(std::min(255, c.red() + 200), std::min(255, c.green() + 200), std::min(255, c.blue() + 200));
    };
    // The disc: within 36 pixels of (250, 220), its border included.
    struct Point {
        int x, y;
        bool lit;
    };
    for (const Point& p : {Point{250, 220, true}, Point{250, 184, true}, Point{250, 183, false}, Point{286, 220, true},
                           Point{287, 220, false}, Point{250, 256, true}, Point{250, 257, false}, Point{10, 10, false}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        const QColor field = f.ReceptiveFieldBitmap.pixelColor(p.x, p.y);
        EXPECT_EQ(shown.pixelColor(p.x, p.y), p.lit ? brightened(field) : field);
    }
    // The field centre is full green, capped at 255 where lit; the outside is black.
    EXPECT_EQ(shown.pixelColor(250, 250), QColor(200, 255, 200));
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(0, 0, 0));
}

TEST_F(Computations, ThePsthFillsItsTableAndLimitsTheRangeBars)
{
    TVirelonMainForm& f = Started();
    f.m.PSTHStale = true;
    f.CalculatePeriStimulusTimeHistogramButton->click();
    EXPECT_FALSE(f.m.PSTHStale);
    EXPECT_EQ(f.m.PSTHComputing, 0);
    const StringGrid& grid = *f.PSTHStringGrid;
    EXPECT_EQ(grid.RowCount(), 1025);
    EXPECT_EQ(grid.ColCount(), 2);
    for (int r = 1; r <= PSTHPointCount - 1; ++r)
        if (grid.Cells(0, r) != QString::number(r)
            || grid.Cells(1, r) != QString::fromStdString(FloatToText(f.m.PSTHOutput[r])))
            ADD_FAILURE() << "row " << r << ": " << grid.Cells(0, r).toStdString() << " "
                          << grid.Cells(1, r).toStdString();
    EXPECT_EQ(grid.Cells(1, 1), "30");           // nothing has arrived yet
    EXPECT_NE(grid.Cells(1, 100), "30");         // the field under the disc responds
    EXPECT_EQ(grid.Cells(0, 1024), "");
    EXPECT_EQ(grid.Cells(1, 1024), "");
    for (Param p : {Param::PSTHbegin, Param::PSTHend}) {
        EXPECT_EQ(f.Bar(p)->Min(), 0);
        EXPECT_EQ(f.Bar(p)->Max(), 195);
    }

    // A range end beyond the next run's switch-off point: the bar is limited, the value is not.
    ClickTab(f, f.CircularStimulusOfVariableRadiusExperimentTabSheet);
    TypeAndCommit(f.Edit(Param::PSTHend), "100");
    ASSERT_EQ(f.m.PSTHend, 100);
    ClickTab(f, f.PSTHTabSheet);
    TypeAndCommit(f.Edit(Param::TimeScale), "1");
    EXPECT_EQ(f.m.TurnOffSignalPSTHResponse, 58);
    for (Param p : {Param::PSTHbegin, Param::PSTHend})
        EXPECT_EQ(f.Bar(p)->Max(), 58);
    EXPECT_EQ(f.Bar(Param::PSTHend)->Position(), 58);
    EXPECT_EQ(f.m.PSTHend, 100);
    EXPECT_EQ(f.Edit(Param::PSTHend)->text(), "100");
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
}

TEST_F(Computations, AStimulusBesideTheFieldGivesTheMessageAndAFlatResponse)
{
    TVirelonMainForm& f = Started();
    ClickTab(f, f.PSTHTabSheet);
    // The disc around the bottom-right corner, far outside the field of radius 106.
    f.m.StimulusXOffset = 250;
    f.m.StimulusYOffset = -250;
    f.CalculatePeriStimulusTimeHistogramButton->click();
    EXPECT_EQ(dialogs.Messages, QStringList{"Error: stimulus does not cover the receptive field of neuron.\r\n"
                                            "Please create new stimulus which covers the receptive field of neuron."});
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    EXPECT_TRUE(std::all_of(f.m.PSTHOutput.begin(), f.m.PSTHOutput.end(), [](double v) { return v == 30; }));
    for (int r = 1; r <= PSTHPointCount - 1; ++r)
        if (f.PSTHStringGrid->Cells(1, r) != "30")
            ADD_FAILURE() << "row " << r << ": " << f.PSTHStringGrid->Cells(1, r).toStdString();
    EXPECT_FALSE(f.m.PSTHStale);
    EXPECT_TRUE(f.CalculatePeriStimulusTimeHistogramButton->isEnabled());
    EXPECT_EQ(f.OutputImage->Picture(), f.PSTHBitmap);
}

} // namespace
} // namespace virelon::test
