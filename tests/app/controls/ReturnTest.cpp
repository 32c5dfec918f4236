/*
 * Types text into an edit, presses Return and checks what reaches the bar, the model, the edit and
 * the computations. A readable number is offered to the bar, which cuts it to a whole step and
 * clamps it to its range; if the bar moves, its position replaces the typed value, otherwise the
 * typed value stays. The range check comes only when the edit loses the focus, so several tests
 * keep the focus in order to see the raw value. The remaining tests cover texts that cannot be
 * read and a computation that fails after the commit.
 */
#include "ControlsFixture.h"

#include <QRadioButton>

#include <cmath>
#include <numbers>

namespace virelon::test {

using ReturnKey = ControlsWindow;

namespace {
// One Return: where the bar stands before, what is typed, and what bar, model and edit hold
// afterwards. The starting position matters as much as the text, since it decides whether the bar
// moves.
struct Commit {
    const char* what;
    Param param;
    int barBefore;
    QString text;
    int bar;
    double value;
    QString shown;
};
} // namespace

TEST_F(ReturnKey, TheBarTakesTheNumberAndTheValueFollowsIt)
{
    Started();
    // The rows come in contrasting pairs. Typing 12.7 with the bar at 18 moves it to 12 and the
    // value becomes 12; with the bar already at 12 nothing moves and 12.7 stays. In the same way
    // 70 becomes 50 from 18, but stays 70 when the bar is at its maximum of 50.
    const Commit cases[] = {
        {"fraction, bar moves", Param::DistanceToSoma, 18, "12.7", 12, 12, "12"},
        {"fraction, bar already there", Param::DistanceToSoma, 12, "12.7", 12, 12.7, "12.7"},
        {"above the range, bar moves", Param::DistanceToSoma, 18, "70", 50, 50, "50"},
        {"above the range, bar at the max", Param::DistanceToSoma, 50, "70", 50, 70, "70"},
        {"speed", Param::Speed, 11, "9.5", 9, 9, "9"},
        {"value first, three decimals", Param::TimeScale, 300, "0.345", 345, 0.345, "0.345"},
        {"value first, four decimals", Param::TimeScale, 300, "0.3456", 345, 0.345, "0.345"},
        {"value first, bar already there", Param::TimeScale, 345, "0.3456", 345, 0.3456, "0.3456"},
        {"value first, 0.3", Param::TimeScale, 500, "0.3", 300, 0.3, "0.3"},
        {"decay", Param::ExponentialDecay, 50, "0.0625", 62, 0.062, "0.062"},
        {"spontaneous activity", Param::SpontaneousActivity, 30, "12.5", 12, 12, "12"},
        {"radius of stimulus", Param::RadiusOfStimulus, 36, "40.5", 40, 40, "40"},
        {"begin", Param::PSTHbegin, 0, "20", 20, 20, "20"},
        {"end, a real number moves the bar", Param::PSTHend, 30, "12.5", 12, 12, "12"},
        {"end, an integer", Param::PSTHend, 30, "40", 40, 40, "40"},
        // Last: the stimulus then lies beside the field, and the range markers would draw over a
        // PSTH computed with it.
        {"offset", Param::StimulusYOffset, 30, "300", 250, 250, "250"},
    };
    for (const Commit& c : cases) {
        SCOPED_TRACE(c.what);
        NumberEdit* edit = Edit(c.param);
        // Setting the bar first also undoes what the previous row left in the same parameter, so
        // rows can repeat a parameter.
        Bar(c.param)->SetPosition(c.barBefore);
        ASSERT_EQ(Bar(c.param)->Position(), c.barBefore);
        Enter(edit);
        edit->setText(c.text);
        Return(edit);
        EXPECT_EQ(Bar(c.param)->Position(), c.bar);
        EXPECT_EQ(ValueOf(f().model(), c.param), c.value);
        EXPECT_EQ(edit->text(), c.shown);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        // An out-of-range text is rejected only when the edit is left.
        Leave();
    }
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    // Only the row that keeps 70 in the edit gives a message. The other texts beyond a range were
    // already replaced by the clamped bar position, 50 or 250, before the edit was left.
    EXPECT_EQ(dialogs.Messages, QStringList{"Please enter value from 0 to 50"});
}

// Each group reruns its own computation; the experiment range reruns nothing, except that the end
// of the range rebuilds the receptive field.
TEST_F(ReturnKey, EachGroupRerunsItsComputation)
{
    Started();
    // The rotation controls are hidden for a circular stimulus, so the rotation row needs the
    // grating.
    Named<QRadioButton>(f(), "GratingStimulusRadioButton")->setChecked(true);
    struct Case {
        Param param;
        QString text;
        BuildCounts runs;
    };
    // Runs are listed as receptive field, stimulus, PSTH. Neuron parameters run the first,
    // stimulus parameters the first two and PSTH parameters all three. Each text differs from the
    // default, so the bar moves as well, and a count of 1 shows that this adds no second run.
    const Case cases[] = {
        {Param::ExponentialDecay, "0.06", {1, 0, 0}},  {Param::DistanceToSoma, "17", {1, 0, 0}},
        {Param::Speed, "12", {1, 0, 0}},               {Param::Period, "12", {1, 0, 0}},
        {Param::RadiusOfStimulus, "30", {1, 1, 0}},    {Param::StimulusXOffset, "5", {1, 1, 0}},
        {Param::StimulusYOffset, "25", {1, 1, 0}},     {Param::RotationOfStimulus, "10", {1, 1, 0}},
        {Param::SpontaneousActivity, "20", {1, 1, 1}}, {Param::TimeScale, "0.4", {1, 1, 1}},
        {Param::PSTHbegin, "5", {0, 0, 0}},            {Param::PSTHend, "25", {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RowOf(c.param).EditName);
        NumberEdit* edit = Edit(c.param);
        Enter(edit);
        edit->setText(c.text);
        // Counted after the focus change and the typing, so that only the Return is measured.
        const BuildCounts before = Builds(*form);
        Return(edit);
        EXPECT_EQ(Builds(*form) - before, c.runs);
    }
    // The keypad's Enter commits too.
    NumberEdit* distance = Edit(Param::DistanceToSoma);
    Enter(distance);
    distance->setText("16");
    const BuildCounts before = Builds(*form);
    Key(distance, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{1, 0, 0}));
    EXPECT_EQ(Bar(Param::DistanceToSoma)->Position(), 16);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(ReturnKey, AnOutOfRangeValueIsUsedByTheRebuild)
{
    Started();
    // With the bar at its maximum, 70 cannot move it and reaches the model unclamped.
    Bar(Param::DistanceToSoma)->SetPosition(50);
    NumberEdit* edit = Edit(Param::DistanceToSoma);
    Enter(edit);
    edit->setText("70");
    Return(edit);
    EXPECT_EQ(f().model().DistanceToSoma, 70);
    const double radius = f().model().RadiusOfReceptiveField;
    // The longest path is the hypotenuse of the radius and the distance, so this holds only if the
    // rebuild used 70 and not the bar's 50.
    EXPECT_EQ(f().model().MaxPathLength, std::sqrt(radius * radius + 70.0 * 70.0));

    // Leaving then rejects the text and puts back the value the edit had when it got the focus,
    // without computing again.
    const BuildCounts before = Builds(*form);
    Leave();
    ASSERT_EQ(dialogs.Messages.size(), 1);
    EXPECT_EQ(dialogs.Messages[0], "Please enter value from 0 to 50");
    // 50 is the value the bar had set before the edit got the focus.
    EXPECT_EQ(f().model().DistanceToSoma, 50);
    EXPECT_EQ(edit->text(), "50");
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{0, 0, 0}));
}

TEST_F(ReturnKey, TheRotationSetsItsRadians)
{
    Started();
    Named<QRadioButton>(f(), "GratingStimulusRadioButton")->setChecked(true);
    NumberEdit* edit = Edit(Param::RotationOfStimulus);
    // The order of the texts matters. 45 moves the bar to 45, so 45.5 finds it in place and keeps
    // its fraction; 200 then moves it to its maximum of 180.
    for (auto [text, degrees] : {std::pair{"45", 45.0}, std::pair{"45.5", 45.5}, std::pair{"200", 180.0}}) {
        Enter(edit);
        edit->setText(text);
        Return(edit);
        EXPECT_EQ(f().model().RotationOfStimulus, degrees) << text;
        // An exact comparison of floating-point numbers, so the expression multiplies before it
        // divides; another order could differ in the last bit.
        EXPECT_EQ(f().model().RotationOfStimulusRadians, degrees * std::numbers::pi / 180) << text;
    }
}

// A text that does not read stops the commit with the conversion error before anything changes.
TEST_F(ReturnKey, TextThatIsNotANumberReportsTheConversionError)
{
    Started();
    struct Case {
        Param param;
        QString text;
        QString error;
    };
    // The kind of number depends on the parameter: 12.5 is refused for the begin because that is
    // read as an integer. A decimal comma, nan and 1e400, which is beyond the range of a double,
    // are refused as real numbers.
    const Case cases[] = {
        {Param::DistanceToSoma, "", "\"\" is an invalid float"},
        {Param::DistanceToSoma, "abc", "\"abc\" is an invalid float"},
        {Param::DistanceToSoma, "1,5", "\"1,5\" is an invalid float"},
        {Param::DistanceToSoma, "1e400", "\"1e400\" is an invalid float"},
        {Param::TimeScale, "nan", "\"nan\" is an invalid float"},
        {Param::RadiusOfStimulus, ".", "\".\" is an invalid float"},
        {Param::PSTHbegin, "12.5", "\"12.5\" is an invalid integer"},
        {Param::PSTHbegin, "", "\"\" is an invalid integer"},
        {Param::PSTHend, "x", "\"x\" is an invalid float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + RowOf(c.param).EditName);
        NumberEdit* edit = Edit(c.param);
        const double value = ValueOf(f().model(), c.param);
        const int position = Bar(c.param)->Position();
        Enter(edit);
        edit->setText(c.text);
        const BuildCounts before = Builds(*form);
        // Errors pile up over the rows, so each row compares with the count just before its own
        // Return.
        const qsizetype errors = dialogs.Errors.size();
        Return(edit);
        ASSERT_EQ(dialogs.Errors.size(), errors + 1);
        EXPECT_EQ(dialogs.Errors.back(), c.error);
        EXPECT_EQ(ValueOf(f().model(), c.param), value);
        EXPECT_EQ(Bar(c.param)->Position(), position);
        EXPECT_EQ(edit->text(), c.text);
        EXPECT_EQ(Builds(*form) - before, (BuildCounts{0, 0, 0}));
        // Puts readable text back, since the next Enter takes the focus away from this edit and
        // would leave it with the bad text.
        edit->setText(QString::fromStdString(ValueText(f().model(), c.param)));
    }
    // A 10 000-character text neither reads nor crashes.
    NumberEdit* distance = Edit(Param::DistanceToSoma);
    Enter(distance);
    // Ten thousand nines are far beyond the largest double, about 1.8e308, and the message must
    // still quote the text in full.
    distance->setText(QString(10000, '9'));
    const qsizetype errors = dialogs.Errors.size();
    Return(distance);
    ASSERT_EQ(dialogs.Errors.size(), errors + 1);
    EXPECT_EQ(dialogs.Errors.back(), "\"" + QString(10000, '9') + "\" is an invalid float");
}

// The end reads its text twice: as a real number for the bar, then as an integer for the value.
TEST_F(ReturnKey, TheEndWithAPointFailsWhenItsBarDoesNotMove)
{
    Started();
    // 12.5 is cut to 12, where the bar already stands, so the text is not rewritten and the
    // integer reading meets "12.5". From 30 the bar would move and turn the text into "12", which
    // reads well.
    Bar(Param::PSTHend)->SetPosition(12);
    NumberEdit* edit = Edit(Param::PSTHend);
    Enter(edit);
    // Set behind the controls' back, so that an untouched value, 25, differs from the bar's 12.
    f().model().PSTHend = 25;
    edit->setText("12.5");
    const BuildCounts before = Builds(*form);
    Return(edit);
    ASSERT_EQ(dialogs.Errors.size(), 1);
    EXPECT_EQ(dialogs.Errors[0], "\"12.5\" is an invalid integer");
    EXPECT_EQ(f().model().PSTHend, 25);
    EXPECT_EQ(edit->text(), "12.5");
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{0, 0, 0}));
}

// Unlike a text that cannot be read, a zero speed is a valid number: bar, value and text are set
// first, and only the rebuild after them divides by zero. Nothing is rolled back.
TEST_F(ReturnKey, AFailingFollowUpKeepsWhatTheCommitSet)
{
    Started();
    NumberEdit* edit = Edit(Param::Speed);
    Enter(edit);
    edit->setText("0");
    Return(edit);
    ASSERT_EQ(dialogs.Errors.size(), 1);
    EXPECT_EQ(dialogs.Errors[0], "Floating point division by zero");
    EXPECT_EQ(f().model().Speed, 0);
    EXPECT_EQ(Bar(Param::Speed)->Position(), 0);
    EXPECT_EQ(edit->text(), "0");
}

} // namespace virelon::test
