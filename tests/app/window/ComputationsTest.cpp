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

// The expected PSTH picture after a discard. The fill is needed because a new QImage holds
// uninitialised pixels.
QImage White()
{
    QImage white(ImageWidth, ImageHeight, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// Everything a refused field build must leave as it was: the planes, and the record of which field
// they hold, from which the planes the build leaves out are written when read.
struct FieldState {
    // The planes and the profile are copied by value, so a later build cannot change a snapshot
    // already taken.
    Plane<double> pathLength, arrivalDelay, fieldWeight, secondaryWeight;
    std::vector<double> radialProfile;
    Model::FieldPlanes held;
    FieldKey heldFor;
    QImage bitmap, shown;
    QString radiusText;
    int radiusMax;
    bool stimulusStale, psthStale;

    // Reads the window once and changes nothing in it. The shown picture is copied out with
    // copy(), so the snapshot has its own pixels and drawing on the canvas later does not reach
    // it.
    explicit FieldState(F& f)
        : pathLength(f.model().PathLength), arrivalDelay(f.model().ArrivalDelay), fieldWeight(f.model().FieldWeight),
          secondaryWeight(f.model().SecondaryWeight), radialProfile(f.model().RadialProfile),
          held(f.model().FieldPlanesHeld), heldFor(f.model().FieldPlanesFor), bitmap(f.Pictures().ReceptiveField),
          shown(Picture(f)->Picture().copy()), radiusText(EditOf(f, Param::RadiusOfReceptiveField)->text()),
          radiusMax(BarOf(f, Param::RadiusOfReceptiveField)->Max()), stimulusStale(f.model().StimulusStale),
          psthStale(f.model().PSTHStale)
    {
    }
    // Compares member by member and exactly, with no tolerance for the floating-point planes. A
    // member added to the struct joins the comparison by itself, but the constructor has to fill
    // it.
    bool operator==(const FieldState&) const = default;
};

// Each case takes a snapshot of a valid field, commits a text the build refuses, and compares a
// second snapshot with the first. The texts fail in two ways: "0" is a valid number that leads to
// a division by zero, while the others cannot be read as a number at all.
TEST_F(Computations, AFieldBuildRefusedForItsEditTextsKeepsTheOldField)
{
    TVirelonMainForm& f = Started();
    struct Case {
        Param edit;
        const char* text;
        bool typed; // typed and committed with Return; otherwise put in past the key filter and committed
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
        NumberEdit* edit = EditOf(f, c.edit);
        SCOPED_TRACE(edit->objectName().toStdString() + " \"" + c.text + "\"");
        const QString original = edit->text();
        // Taken after the previous case has put its text back, so each case is measured against
        // the field it starts from.
        const FieldState before(f);
        dialogs.Errors.clear();

        if (c.typed) {
            TypeAndCommit(edit, c.text);
        } else {
            SetTextAndCommit(f, c.edit, QString::fromUtf8(c.text));
        }
        // The whole list is compared, so a second report of the same fault fails the test too.
        EXPECT_EQ(dialogs.Errors, QStringList{c.error});
        EXPECT_TRUE(FieldState(f) == before);
        // The one thing here that a refused build does change. FieldState leaves this flag out on
        // purpose of the comparison above, which would otherwise have to allow for it.
        EXPECT_EQ(f.model().DelayOrderValid, 0);

        // Puts the valid text back, so that the next case has only its own fault. Without this, a
        // speed of 0 would still be there when the period is tried.
        SetTextAndCommit(f, c.edit, original);
    }
    EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
}

// The radius is a result of distance, speed and period, not an input, so its edit and bar only
// display it and stay disabled.
TEST_F(Computations, TheRadiusControlsShowTheDerivedRadius)
{
    TVirelonMainForm& f = Started();
    struct Case {
        const char *distance, *speed, *period;
        int radius;
    };
    // The last case gives a radius of 0. The bar's range then shrinks to 0..0, with minimum,
    // maximum and position all equal.
    for (const Case& c : {Case{"0", "11", "13", 108}, Case{"50", "11", "13", 172}, Case{"18", "26", "15", 0}}) {
        SCOPED_TRACE(c.radius);
        // The three texts are set without a commit, so the button's build has to read them from
        // the edits itself.
        EditOf(f, Param::DistanceToSoma)->setText(c.distance);
        EditOf(f, Param::Speed)->setText(c.speed);
        EditOf(f, Param::Period)->setText(c.period);
        Button(f, "CreateNeuronButton")->click();
        EXPECT_EQ(f.model().RadiusOfReceptiveField, c.radius);
        EXPECT_EQ(EditOf(f, Param::RadiusOfReceptiveField)->text(), QString::number(c.radius));
        TrackBar* bar = BarOf(f, Param::RadiusOfReceptiveField);
        EXPECT_EQ(bar->Min(), 0);
        EXPECT_EQ(bar->Max(), c.radius);
        EXPECT_EQ(bar->Position(), c.radius);
        EXPECT_FALSE(bar->isEnabled());
        EXPECT_FALSE(EditOf(f, Param::RadiusOfReceptiveField)->isEnabled());
    }
}

// A PSTH computation builds the stimulus on its way, and that inner build must not wipe the result
// being computed. PSTHComputing tells the two situations apart. Each build is run once with the
// flag set and once with it cleared, on the same finished PSTH.
TEST_F(Computations, TheFieldAndStimulusBuildsDiscardThePsthOnlyOutsideAPsthComputation)
{
    TVirelonMainForm& f = Started();
    const std::pair<const char*, std::function<void()>> builds[] = {
        {"field", [&] { Button(f, "CreateNeuronButton")->click(); }}, {"stimulus", [&] { Button(f, "CreateStimulusButton")->click(); }}};
    for (const auto& [name, build] : builds) {
        SCOPED_TRACE(name);
        Button(f, "CalculatePeriStimulusTimeHistogramButton")->click();
        const QImage psth = f.Pictures().Psth.copy();
        const std::vector<double> output = f.model().PSTHOutput;
        // Makes sure the table is filled first. Otherwise the check for emptied rows further down
        // would pass without proving anything.
        ASSERT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->Cells(1, 1), QString::fromStdString(FloatToText(output[1])));

        // Set by hand to put the build in the position of one running inside a PSTH computation:
        // picture, values and table must survive it.
        f.model().PSTHComputing = 1;
        build();
        EXPECT_EQ(f.Pictures().Psth, psth);
        EXPECT_EQ(f.model().PSTHOutput, output);
        EXPECT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->Cells(1, 1), QString::fromStdString(FloatToText(output[1])));

        // The same build outside a computation: the picture turns white, the values from point 1
        // on become 0 and the table rows are emptied.
        f.model().PSTHComputing = 0;
        build();
        EXPECT_EQ(f.Pictures().Psth, White());
        EXPECT_EQ(f.model().PSTHOutput[0], output[0]); // point 0 has no row and stays
        EXPECT_TRUE(std::all_of(f.model().PSTHOutput.begin() + 1, f.model().PSTHOutput.end(), [](double v) { return v == 0; }));
        // Starts at 1 because row 0 holds the headings, which must survive the discard. Only rows
        // that still hold text are reported.
        for (int r = 1; r <= PSTHPointCount; ++r)
            if (!Named<StringGrid>(f, "PSTHStringGrid")->Cells(0, r).isEmpty() || !Named<StringGrid>(f, "PSTHStringGrid")->Cells(1, r).isEmpty())
                ADD_FAILURE() << "row " << r << " not emptied";
        EXPECT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->Cells(0, 0), "Time");
        EXPECT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->Cells(1, 0), "Spike frequency");
        EXPECT_TRUE(f.model().PSTHStale);
    }
}

// The computations build on each other, so one button can draw more than one picture: the stimulus
// button also builds the field, and the PSTH button also builds the stimulus. Whichever of these
// builds matches ShownImage draws to the image area; the rest only update their stored picture.
TEST_F(Computations, AComputationShowsAPictureOnlyWhenTheShownImageNamesIt)
{
    TVirelonMainForm& f = Started();
    struct Case {
        const char* build;
        const char* button; // the computation's button
        // 1 stands for the field, 2 for the stimulus and 3 for the PSTH. The values 0 and 4 match
        // none of the three, so nothing may be drawn.
        int shownImage;
        QImage F::StoredPictures::*shows; // nullptr: the image area is not touched
    };
    const Case cases[] = {
        {"field", "CreateNeuronButton", 1, &F::StoredPictures::ReceptiveField},
        {"field", "CreateNeuronButton", 2, nullptr},
        {"field", "CreateNeuronButton", 3, nullptr},
        {"field", "CreateNeuronButton", 4, nullptr},
        {"field", "CreateNeuronButton", 0, nullptr},
        {"stimulus", "CreateStimulusButton", 1, &F::StoredPictures::ReceptiveField}, // by its field build
        {"stimulus", "CreateStimulusButton", 2, &F::StoredPictures::Stimulus},
        {"stimulus", "CreateStimulusButton", 3, nullptr},
        {"psth", "CalculatePeriStimulusTimeHistogramButton", 2, &F::StoredPictures::Stimulus}, // by its stimulus build
        {"psth", "CalculatePeriStimulusTimeHistogramButton", 3, &F::StoredPictures::Psth},
        {"psth", "CalculatePeriStimulusTimeHistogramButton", 4, nullptr},
    };
    // A colour used as a trace in the corner pixel. If it survives the click, the image area was
    // not touched; if a picture is due, it must have been drawn over for the comparison to hold.
    const QColor mark(1, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.build) + " with ShownImage " + std::to_string(c.shownImage));
        f.model().ShownImage = c.shownImage;
        Picture(f)->Canvas().setPixelColor(0, 0, mark);
        Button(f, c.button)->click();
        if (c.shows)
            EXPECT_EQ(Picture(f)->Picture(), f.Pictures().*c.shows);
        else
            EXPECT_EQ(Picture(f)->Picture().pixelColor(0, 0), mark);
    }
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

// The steps build on one another, so their order matters. The inversion set in the third step
// still holds for the disc in the fourth, which is why the disc's centre is 0 there and returns to
// 1 only when the box is cleared.
TEST_F(Computations, StimulusTypeAndInversionControlsRebuildTheStimulus)
{
    TVirelonMainForm& f = Started();
    ClickTab(f, Page(f, "StimulusTabSheet"));
    struct Step {
        const char* what;
        QAbstractButton* button;
        int builds;
        int type, inverted;
        double litAtDiscCentre; // the mask at (250, 220)
    };
    // The disc's centre (250, 220) lies in the grating's lit middle bar too.
    const Step steps[] = {
        {"grating", Named<QRadioButton>(f, "GratingStimulusRadioButton"), 1, 2, 0, 1},
        {"grating again", Named<QRadioButton>(f, "GratingStimulusRadioButton"), 0, 2, 0, 1},
        {"inverted", Named<QCheckBox>(f, "InvertedStimulusCheckBox"), 1, 2, 1, 0},
        {"disc", Named<QRadioButton>(f, "CircularStimulusRadioButton"), 1, 1, 1, 0},
        {"not inverted", Named<QCheckBox>(f, "InvertedStimulusCheckBox"), 1, 1, 0, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The run counter is compared as a difference, because earlier builds have already raised
        // it. Clicking the radio button that is already checked must add 0.
        const int before = f.Runs().Stimulus;
        ClickRadio(s.button);
        EXPECT_EQ(f.Runs().Stimulus - before, s.builds);
        EXPECT_EQ(f.model().StimulusType, s.type);
        EXPECT_EQ(f.model().InvertedStimulus, s.inverted);
        // Rotation matters only for the grating, so its three controls are hidden for type 1, the
        // disc. isHidden() asks about the control's own state, whichever tab is in front.
        EXPECT_EQ(EditOf(f, Param::RotationOfStimulus)->isHidden(), s.type == 1);
        EXPECT_EQ(BarOf(f, Param::RotationOfStimulus)->isHidden(), s.type == 1);
        EXPECT_EQ(LabelOf(f, Param::RotationOfStimulus)->isHidden(), s.type == 1);
        EXPECT_EQ(f.model().StimulusMask[PixelIndex(250, 220)], s.litAtDiscCentre);
        EXPECT_EQ(Picture(f)->Picture(), f.Pictures().Stimulus);
    }
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

// The radius also sets the width of the grating's bars, so 0 is fine for a disc but makes the
// grating divide by zero. The refusal has to come before the mask or the shown picture is changed.
TEST_F(Computations, AGratingOfWidthZeroIsRefusedAndLeavesTheMask)
{
    TVirelonMainForm& f = Started();
    ClickTab(f, Page(f, "StimulusTabSheet"));
    TypeAndCommit(EditOf(f, Param::RadiusOfStimulus), "0"); // a disc of radius 0 is valid
    ASSERT_EQ(f.model().RadiusOfStimulus, 0);
    struct Case {
        double xOffset, yOffset;
        const char* error;
    };
    // The first pixel (0, 0) divides 0 by 0 when the stimulus centre lies on it.
    for (const Case& c : {Case{0, 30, "Floating point division by zero"},
                          Case{-250, 250, "Invalid floating point operation"}}) {
        SCOPED_TRACE(c.error);
        // The centre lies at (250 + x offset, 250 - y offset). Offsets 0 and 30 give (250, 220),
        // so the first pixel divides a non-zero distance by 0. Offsets -250 and 250 give (0, 0),
        // so it divides 0 by 0, which is reported as an invalid operation.
        f.model().StimulusXOffset = c.xOffset;
        f.model().StimulusYOffset = c.yOffset;
        // The second case arrives here with the grating still selected from the first, so the disc
        // is chosen again. In the first case this click changes nothing, and the button below does
        // the build.
        ClickRadio(Named<QRadioButton>(f, "CircularStimulusRadioButton"));
        Button(f, "CreateStimulusButton")->click();
        const Plane<double> mask = f.model().StimulusMask;
        // A disc of radius 0 lights exactly its centre pixel. This gives a mask that can be
        // recognised after the refusal.
        ASSERT_EQ(std::count(mask.begin(), mask.end(), 1.0), 1);
        const QImage shown = Picture(f)->Picture().copy();
        dialogs.Errors.clear();

        ClickRadio(Named<QRadioButton>(f, "GratingStimulusRadioButton"));
        EXPECT_EQ(dialogs.Errors, QStringList{c.error});
        // The type stays on the grating although its build failed; the choice is not rolled back.
        EXPECT_EQ(f.model().StimulusType, 2);
        EXPECT_EQ(f.model().StimulusMask, mask);
        // The field build that runs first has already reset the stored stimulus picture to the
        // plain field, and the failing grating adds nothing to it. The shown picture still has the
        // disc.
        EXPECT_EQ(f.Pictures().Stimulus, f.Pictures().ReceptiveField);
        EXPECT_EQ(Picture(f)->Picture(), shown);
        EXPECT_TRUE(f.model().StimulusStale); // as the field build left it
    }
}

TEST_F(Computations, TheDefaultStimulusBrightensTheFieldWhereItIsLit)
{
    TVirelonMainForm& f = Started();
    ClickTab(f, Page(f, "StimulusTabSheet"));
    const QImage& shown = Picture(f)->Picture();
    auto brightened = [](QColor c) {
        return QColor(std::min(255, c.red() + 200), std::min(255, c.green() + 200), std::min(255, c.blue() + 200));
    };
    // The disc: within 36 pixels of (250, 220), its border included.
    struct Point {
        int x, y;
        bool lit;
    };
    // The points come in pairs on either side of the border. Upwards, y = 184 is 220 - 36 and
    // still lit, while 183 is 37 away and dark; 286 and 287 to the right and 256 and 257 below
    // work the same way.
    for (const Point& p : {Point{250, 220, true}, Point{250, 184, true}, Point{250, 183, false}, Point{286, 220, true},
                           Point{287, 220, false}, Point{250, 256, true}, Point{250, 257, false}, Point{10, 10, false}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        const QColor field = f.Pictures().ReceptiveField.pixelColor(p.x, p.y);
        EXPECT_EQ(shown.pixelColor(p.x, p.y), p.lit ? brightened(field) : field);
    }
    // The field centre is full green, capped at 255 where lit; the outside is black.
    EXPECT_EQ(shown.pixelColor(250, 250), QColor(200, 255, 200));
    // This point is about 339 pixels from the field's centre, far beyond its radius of 106, and
    // outside the disc as well, so nothing colours it.
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(0, 0, 0));
}

TEST_F(Computations, ThePsthFillsItsTableAndLimitsTheRangeBars)
{
    TVirelonMainForm& f = Started();
    // Set by hand, so that the check after the click shows the computation clearing it.
    f.model().PSTHStale = true;
    Named<QPushButton>(f, "CalculatePeriStimulusTimeHistogramButton")->click();
    EXPECT_FALSE(f.model().PSTHStale);
    EXPECT_EQ(f.model().PSTHComputing, 0);
    const StringGrid& grid = *Named<StringGrid>(f, "PSTHStringGrid");
    // One heading row and 1024 rows below it. The last of these stays empty, as checked further
    // down.
    EXPECT_EQ(grid.RowCount(), 1025);
    EXPECT_EQ(grid.ColCount(), 2);
    for (int r = 1; r <= PSTHPointCount - 1; ++r)
        if (grid.Cells(0, r) != QString::number(r)
            || grid.Cells(1, r) != QString::fromStdString(FloatToText(f.model().PSTHOutput[r])))
            ADD_FAILURE() << "row " << r << ": " << grid.Cells(0, r).toStdString() << " "
                          << grid.Cells(1, r).toStdString();
    EXPECT_EQ(grid.Cells(1, 1), "30");           // nothing has arrived yet
    EXPECT_NE(grid.Cells(1, 100), "30");         // the field under the disc responds
    EXPECT_EQ(grid.Cells(0, 1024), "");
    EXPECT_EQ(grid.Cells(1, 1024), "");
    for (Param p : {Param::PSTHbegin, Param::PSTHend}) {
        EXPECT_EQ(BarOf(f, p)->Min(), 0);
        EXPECT_EQ(BarOf(f, p)->Max(), 195);
    }

    // A range end beyond the next run's switch-off point: the bar is limited, the value is not.
    ClickTab(f, Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    // Committed on the experiment page while the bars still reach 195, so 100 is within range when
    // it is entered.
    TypeAndCommit(EditOf(f, Param::PSTHend), "100");
    ASSERT_EQ(f.model().PSTHend, 100);
    ClickTab(f, Page(f, "PSTHTabSheet"));
    // Committing the time scale runs the PSTH again. The switch-off point moves from 195 at scale
    // 0.3 to 58 at scale 1, in line with 195 x 0.3 = 58.5.
    TypeAndCommit(EditOf(f, Param::TimeScale), "1");
    EXPECT_EQ(f.model().TurnOffSignalPSTHResponse, 58);
    for (Param p : {Param::PSTHbegin, Param::PSTHend})
        EXPECT_EQ(BarOf(f, p)->Max(), 58);
    // Limiting the bar moves its position from 100 to 58. That move must not be written back as if
    // the user had made it, or the stored range end and its edit would silently become 58 too.
    EXPECT_EQ(BarOf(f, Param::PSTHend)->Position(), 58);
    EXPECT_EQ(f.model().PSTHend, 100);
    EXPECT_EQ(EditOf(f, Param::PSTHend)->text(), "100");
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
}

TEST_F(Computations, AStimulusBesideTheFieldGivesTheMessageAndAFlatResponse)
{
    TVirelonMainForm& f = Started();
    ClickTab(f, Page(f, "PSTHTabSheet"));
    // The disc around the bottom-right corner, far outside the field of radius 106.
    f.model().StimulusXOffset = 250;
    // Together with the x offset of 250 this puts the centre at (500, 500), about 354 pixels from
    // the field's centre. Even the disc's nearest edge, 36 pixels closer, is still some 318 away.
    // The button builds the stimulus itself, so setting the model is enough.
    f.model().StimulusYOffset = -250;
    Named<QPushButton>(f, "CalculatePeriStimulusTimeHistogramButton")->click();
    EXPECT_EQ(dialogs.Messages, QStringList{"Error: stimulus does not cover the receptive field of neuron.\r\n"
                                            "Please create new stimulus which covers the receptive field of neuron."});
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    // With no input from the field, each point stays at 30, the default spontaneous activity.
    // Unlike after a discard, point 0 is included.
    EXPECT_TRUE(std::all_of(f.model().PSTHOutput.begin(), f.model().PSTHOutput.end(), [](double v) { return v == 30; }));
    for (int r = 1; r <= PSTHPointCount - 1; ++r)
        if (Named<StringGrid>(f, "PSTHStringGrid")->Cells(1, r) != "30")
            ADD_FAILURE() << "row " << r << ": " << Named<StringGrid>(f, "PSTHStringGrid")->Cells(1, r).toStdString();
    // The message does not abort the computation: the result counts as current, the button can be
    // used again and the flat curve is shown.
    EXPECT_FALSE(f.model().PSTHStale);
    EXPECT_TRUE(Named<QPushButton>(f, "CalculatePeriStimulusTimeHistogramButton")->isEnabled());
    EXPECT_EQ(Picture(f)->Picture(), f.Pictures().Psth);
}

} // namespace
} // namespace virelon::test
