#include "ControlsFixture.h"

#include "model/NumberText.h"

#include <QDialog>
#include <QRadioButton>
#include <QTimer>

#include <numbers>

namespace virelon::test {

using EditExit = ControlsWindow;

namespace {
struct Rejection {
    Param param;
    QString text;
    QString message;
};

// A value the edit's bar range holds, different from the default, so a put-back value is told apart
// from the default and from the rejected text.
double StartValue(Param p)
{
    switch (p) {
    case Param::ExponentialDecay: return 0.125;
    case Param::TimeScale: return 0.25;
    case Param::StimulusXOffset: return -12.5;
    default: return 7.5;
    }
}
} // namespace

TEST_F(EditExit, RejectedTextShowsTheRangeAndPutsTheCopyBack)
{
    Started();
    // The rotation's controls are shown for the grating only.
    Named<QRadioButton>(f(), "GratingStimulusRadioButton")->setChecked(true);
    const QString from = QStringLiteral("Please enter value from ");
    const Rejection cases[] = {
        {Param::DistanceToSoma, "51", from + "0 to 50"},
        {Param::DistanceToSoma, "", from + "0 to 50"},
        {Param::ExponentialDecay, "1.001", from + "0 to 1"},
        {Param::Speed, "26.5", from + "0 to 26"},
        {Param::Period, "16", from + "0 to 15"},
        {Param::RadiusOfStimulus, "601", from + "0 to 600"},
        {Param::StimulusXOffset, "250.5", from + "-250 to 250"},
        {Param::StimulusYOffset, "-251", from + "-250 to 250"},
        {Param::RotationOfStimulus, "180.1", from + "0 to 180"},
        {Param::SpontaneousActivity, "100.5", from + "0 to 100"},
        {Param::TimeScale, "0", from + "0.001 to 1"},
        {Param::TimeScale, "0.0009", from + "0.001 to 1"},
        {Param::TimeScale, "1e308", from + "0.001 to 1"},
        {Param::PSTHbegin, "196", from + "0 to 195"},
        {Param::PSTHend, "", from + "0 to 195"},
        {Param::PSTHend, "99999", from + "0 to 195"},
    };
    for (const Rejection& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + RowOf(c.param).EditName);
        NumberEdit* edit = Edit(c.param);
        SetValueOf(f().model(), c.param, StartValue(c.param));
        Enter(edit);
        SetValueOf(f().model(), c.param, 3); // what a Return would have left; the copy is older
        edit->setText(c.text);
        const BuildCounts before = Builds(*form);
        const qsizetype messages = dialogs.Messages.size();
        Leave();
        ASSERT_EQ(dialogs.Messages.size(), messages + 1);
        EXPECT_EQ(dialogs.Messages.back(), c.message);
        const double expected = c.param == Param::PSTHbegin || c.param == Param::PSTHend ? 7 : StartValue(c.param);
        EXPECT_EQ(ValueOf(f().model(), c.param), expected);
        EXPECT_EQ(edit->text(), QString::fromStdString(ValueText(f().model(), c.param)));
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), edit->text());
        EXPECT_EQ(Builds(*form) - before, (BuildCounts{0, 0, 0}));
    }
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(EditExit, TheRotationInRadiansFollowsTheDegreesWhetherAcceptedOrRejected)
{
    Started();
    Named<QRadioButton>(f(), "GratingStimulusRadioButton")->setChecked(true);
    NumberEdit* edit = Edit(Param::RotationOfStimulus);
    f().model().RotationOfStimulus = 30;
    Enter(edit);
    f().model().RotationOfStimulusRadians = 0;
    edit->setText("45");
    Leave();
    EXPECT_EQ(f().model().RotationOfStimulusRadians, 45 * std::numbers::pi / 180);
    Enter(edit);
    edit->setText("190");
    f().model().RotationOfStimulusRadians = 0;
    Leave();
    EXPECT_EQ(dialogs.Messages.size(), 1);
    EXPECT_EQ(f().model().RotationOfStimulus, 45);
    EXPECT_EQ(f().model().RotationOfStimulusRadians, 45 * std::numbers::pi / 180);
}

// Leaving an edit with a changed, accepted number commits it as Return would, in the member's
// order and with its follow-up; an unchanged text commits nothing.
TEST_F(EditExit, AChangedAcceptedNumberIsCommittedAsReturnWould)
{
    Started();
    SelectTab(Page(f(), "PSTHTabSheet"));
    struct Case {
        Param param;
        QString text;
        double value;
        QString shown;
        int position;
        BuildCounts runs;
    };
    const BuildCounts field{1, 0, 0}, stimulus{1, 1, 0}, psth{1, 1, 1}, none{0, 0, 0};
    const Case cases[] = {
        // Bar first: the bar takes the floor and, when it moves, gives value and text.
        {Param::DistanceToSoma, "12.70", 12, "12", 12, field},
        {Param::DistanceToSoma, "12.7", 12.7, "12.7", 12, field}, // the bar stays: the value as typed
        {Param::DistanceToSoma, "12.7", 12.7, "12.7", 12, none},  // unchanged text
        {Param::DistanceToSoma, "0", 0, "0", 0, field},
        {Param::StimulusXOffset, "-12.5", -13, "-13", -13, stimulus},
        {Param::RadiusOfStimulus, ".5", 0, "0", 0, stimulus},
        // Value first: the value as typed, then the bar, whose move replaces it.
        {Param::ExponentialDecay, "0.0519", 0.051, "0.051", 51, field},
        {Param::TimeScale, "0.25", 0.25, "0.25", 250, psth},
        {Param::SpontaneousActivity, "30", 30, "30", 30, none}, // unchanged text
        {Param::SpontaneousActivity, "45.5", 45, "45", 45, psth},
        {Param::PSTHbegin, "100", 100, "100", 100, none},
        // The end: the bar from the real number, the value from the integer, then the field.
        {Param::PSTHend, "150", 150, "150", 150, field},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + RowOf(c.param).EditName);
        NumberEdit* edit = Edit(c.param);
        Enter(edit);
        edit->setText(c.text);
        const BuildCounts before = Builds(*form);
        Leave();
        EXPECT_EQ(ValueOf(f().model(), c.param), c.value);
        EXPECT_EQ(edit->text(), c.shown);
        EXPECT_EQ(Bar(c.param)->Position(), c.position);
        EXPECT_EQ(Builds(*form) - before, c.runs);
        EXPECT_NE(QApplication::focusWidget(), edit);
    }
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

// The commit on leaving uses what the edit shows: the rebuilt field is the one a Return draws.
TEST_F(EditExit, LeavingAndReturnLeaveTheSamePicture)
{
    Started();
    NumberEdit* edit = Edit(Param::DistanceToSoma);
    Enter(edit);
    edit->setText("23");
    Return(edit);
    const QImage byReturn = f().Pictures().ReceptiveField.copy();
    edit->setText("18");
    Leave();
    ASSERT_NE(f().Pictures().ReceptiveField, byReturn);
    Enter(edit);
    edit->setText("23");
    Leave();
    EXPECT_EQ(f().Pictures().ReceptiveField, byReturn);
    EXPECT_EQ(Picture(f())->Picture(), byReturn);
}

// Text that is not a number takes the default; within the bar's range that passes silently.
TEST_F(EditExit, TextThatIsNotANumberTakesTheDefault)
{
    Started();
    struct Case {
        Param param;
        QString text;
        double value;
    };
    const QString longText(10000, '7');
    const Case cases[] = {
        {Param::DistanceToSoma, "abc", 18},
        {Param::DistanceToSoma, "1,5", 18},
        {Param::DistanceToSoma, "1e400", 18},
        {Param::DistanceToSoma, "nan", 18},
        {Param::DistanceToSoma, "inf", 18},
        {Param::DistanceToSoma, longText, 18},
        {Param::DistanceToSoma, longText + ".5", 18},
        {Param::TimeScale, "nan", 0.3},
        {Param::RadiusOfStimulus, "3 6", 36},
        {Param::PSTHbegin, "12.5", 0},
        {Param::PSTHbegin, "99999999999", 0},
        {Param::PSTHend, "12.5", 30},
        {Param::PSTHend, longText, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString() + " in " + RowOf(c.param).EditName);
        NumberEdit* edit = Edit(c.param);
        SetValueOf(f().model(), c.param, 5);
        Enter(edit);
        edit->setText(c.text);
        Leave();
        EXPECT_EQ(ValueOf(f().model(), c.param), c.value);
        EXPECT_EQ(edit->text(), c.text);
    }
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(EditExit, TheEndDefaultBeyondASmallerRangeIsRejected)
{
    Started();
    Bar(Param::PSTHend)->SetMax(20);
    f().model().PSTHend = 12;
    NumberEdit* edit = Edit(Param::PSTHend);
    Enter(edit);
    edit->setText("12.5");
    Leave();
    ASSERT_EQ(dialogs.Messages.size(), 1);
    EXPECT_EQ(dialogs.Messages[0], "Please enter value from 0 to 20");
    EXPECT_EQ(f().model().PSTHend, 12);
    EXPECT_EQ(edit->text(), "12");
}

// The focus goes from one edit with a text out of range to another one: the second edit loses the
// focus again while the first takes it back, and must not ask a second time.
TEST_F(EditExit, OneMessagePerRejectionWhenTheFocusMovesToAnotherInvalidEdit)
{
    Started();
    NumberEdit* distance = Edit(Param::DistanceToSoma);
    NumberEdit* speed = Edit(Param::Speed);
    speed->setText("99");
    Enter(distance);
    distance->setText("51");
    speed->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(dialogs.Messages.size(), 1);
    EXPECT_EQ(dialogs.Messages[0], "Please enter value from 0 to 50");
    EXPECT_EQ(QApplication::focusWidget(), distance);
    EXPECT_EQ(distance->text(), "18");
    EXPECT_EQ(distance->selectedText(), "18");
    EXPECT_EQ(speed->text(), "99");
    EXPECT_EQ(f().model().Speed, 11);

    // Now the other edit's own session: its rejection is its own single message.
    speed->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(dialogs.Messages.size(), 1);
    Leave();
    ASSERT_EQ(dialogs.Messages.size(), 2);
    EXPECT_EQ(dialogs.Messages[1], "Please enter value from 0 to 26");
    EXPECT_EQ(speed->text(), "11");
    EXPECT_EQ(QApplication::focusWidget(), speed);
}

// Another window taking the activation for a while ends no edit session.
TEST_F(EditExit, SwitchingToAnotherWindowAndBackIsNoLeaving)
{
    Started();
    NumberEdit* distance = Edit(Param::DistanceToSoma);
    Enter(distance);
    distance->setText("51");
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(WaitUntilActive(&other));
        EXPECT_TRUE(dialogs.Messages.isEmpty());
    }
    form->activateWindow();
    ASSERT_TRUE(WaitUntilActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), distance);
    EXPECT_EQ(distance->text(), "51");
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    Leave();
    EXPECT_EQ(dialogs.Messages.size(), 1);
}

namespace {
// A message box that really is modal: it takes the activation from the window while it is open.
class ModalBoxDialogs : public ScriptedDialogs {
public:
    bool BoxWasActive = false;
    void ShowMessage(const QString& text) override
    {
        ScriptedDialogs::ShowMessage(text);
        QDialog box;
        box.setModal(true);
        // Answered as soon as it has the activation, as a user can only answer it then.
        QTimer::singleShot(0, &box, [&box, this] {
            BoxWasActive = WaitUntilActive(&box);
            box.accept();
        });
        box.exec();
    }
};
} // namespace

TEST_F(EditExit, AModalBoxTakingTheActivationAsksOnlyOnce)
{
    ModalBoxDialogs boxes;
    Started(boxes, SettingsPath());

    NumberEdit* distance = Edit(Param::DistanceToSoma);
    NumberEdit* speed = Edit(Param::Speed);
    Enter(distance);
    distance->setText("51");
    speed->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(boxes.BoxWasActive);
    EXPECT_EQ(boxes.Messages.size(), 1);
    EXPECT_EQ(distance->text(), "18");
    EXPECT_TRUE(WaitUntilActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), distance);
    EXPECT_EQ(distance->selectedText(), "18");
    // Whatever the re-activation still has queued runs now: it must not ask again.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Messages.size(), 1);
    EXPECT_EQ(f().model().DistanceToSomaBeforeEdit, 18);
    form.reset();
}

} // namespace virelon::test
