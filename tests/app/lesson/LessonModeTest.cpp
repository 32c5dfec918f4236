// Lesson mode through the window: what a lesson hides and locks, the empty field, mapping by mouse
// and keys, the reveal and its score, closing the lesson, and the settings file left as it was.

#include "support/AppFixture.h"
#include "support/ParameterFiles.h"
#include "support/WindowSteps.h"

#include "app/lesson/LessonSession.h"
#include "model/NumberText.h"
#include "persistence/Lesson.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <filesystem>
#include <sstream>

namespace virelon::test {
namespace {

// Finds the action by object name and triggers it. ASSERT_NE leaves only this helper when the name
// is unknown: the failure is recorded, but the calling test goes on with its next line.
void Trigger(TVirelonMainForm& f, const char* actionName)
{
    QAction* action = f.findChild<QAction*>(QString::fromUtf8(actionName));
    ASSERT_NE(action, nullptr) << actionName;
    action->trigger();
}

// Each parameter control as a user meets it: the text shown, whether it can be used, the bar.
std::string Controls(TVirelonMainForm& f)
{
    // Writes the state as text so that a test can compare the whole window before and after with
    // one EXPECT_EQ, or search for one control's line, such as: RadiusOfStimulus "12" off bar
    // shown off, followed by the bar's position.
    std::ostringstream out;
    for (const ParameterRange& p : ParameterRanges) {
        // An edit whose echo mode is not Normal is written as "", because text() would still
        // return the real value that the user cannot see. The bar is asked isHidden() and not
        // isVisible(), since a bar on a tab page that is not in front is not visible even though
        // nobody hid it.
        NumberEdit* e = EditOf(f, p.Id);
        out << p.Name << " \"" << (e->echoMode() == QLineEdit::Normal ? e->text().toStdString() : "") << "\" "
            << (e->isEnabled() ? "on" : "off") << " bar " << (BarOf(f, p.Id)->isHidden() ? "hidden" : "shown") << ' '
            << (BarOf(f, p.Id)->isEnabled() ? "on" : "off") << ' ' << BarOf(f, p.Id)->Position() << '\n';
    }
    // The flags are streamed as 0 or 1 without separators, so their order is what gives them
    // meaning: "inverted 00" is a check box that is off and unchecked, and the four digits after
    // "resets" stand for neuron, stimulus, PSTH and circular experiment.
    out << "inverted " << Named<QCheckBox>(f, "InvertedStimulusCheckBox")->isEnabled() << Named<QCheckBox>(f, "InvertedStimulusCheckBox")->isChecked()
        << " disc " << Named<QRadioButton>(f, "CircularStimulusRadioButton")->isEnabled() << " grating " << Named<QRadioButton>(f, "GratingStimulusRadioButton")->isEnabled()
        << " resets " << Named<QPushButton>(f, "ResetNeuronButton")->isEnabled() << Named<QPushButton>(f, "ResetStimulusButton")->isEnabled()
        << Named<QPushButton>(f, "ResetPSTHButton")->isEnabled() << Named<QPushButton>(f, "ResetCircularExperimentButton")->isEnabled() << '\n';
    return out.str();
}

class LessonMode : public AppFixture {
protected:
    std::string LessonPath() const { return folder.File("lab.vlesson"); }

    // Puts parameter values and lesson into one file. The parameter text is written first and
    // WriteLesson then works on the same path, so the order must stay: the tests expect to read
    // both back from the result.
    void WriteLessonFile(const Lesson& lesson, const std::map<std::string, std::string>& values = {})
    {
        WriteFile(LessonPath(), ParameterFileText(values));
        WriteLesson(LessonPath(), lesson);
    }
    // The lesson most tests start from. It covers both ways of withholding a control:
    // HideReceptiveField blanks the field's values, while the names in Locked stay readable but
    // cannot be changed. Tests that need something else change the returned copy.
    static Lesson Hidden()
    {
        Lesson l;
        l.Title = "The mystery neuron";
        l.Instructions = "Probe with the small disc.\nMark what you find.";
        l.HideReceptiveField = true;
        l.Locked = {"RadiusOfStimulus", "InvertedStimulus"};
        l.AllowReveal = true;
        return l;
    }
    // A settings file whose values differ from the lesson's.
    void WriteSettings()
    {
        // StimulusYOffset is left out here although the closing test sets it to -33 during the
        // lesson, so a value leaking out of the lesson would show up as a difference in the saved
        // file.
        WriteFile(SettingsPath(), "[ReceptiveField]\nParameter1=9\n[Stimulus]\nRadiusOfStimulus=50\nStimulusXOffset=-20\n"
                                  "[VirelonDemo]\nActivePage=2\n");
    }
    // The window started as `virelon lab.vlesson` starts it.
    TVirelonMainForm& StartedWithLesson()
    {
        // The lesson is handed over before the window is shown, so a test gets a window whose
        // startup step is done and whose lesson is already open. The waits use EXPECT because a
        // function that returns a value cannot use ASSERT.
        Create();
        form->OpenLessonAtStart(QString::fromStdString(LessonPath()));
        form->show();
        form->activateWindow();
        EXPECT_TRUE(WaitForStartupStep(*form));
        EXPECT_TRUE(WaitUntilActive(form.get()));
        return *form;
    }
    // Throws when no lesson is open instead of dereferencing null; GoogleTest then reports the
    // exception as a failure of that test and the run continues. Ask for the session again after
    // closing or reopening a lesson, since OpenLessonSession() returns null once it is closed.
    const LessonSession& Session() const
    {
        const LessonSession* s = form->OpenLessonSession();
        if (!s)
            throw std::runtime_error("no lesson is open");
        return *s;
    }
};

TEST_F(LessonMode, HidesAndLocksExactlyTheNamedControlsAndShowsAnEmptyField)
{
    WriteLessonFile(Hidden(), {{"RadiusOfStimulus", "12"}});
    TVirelonMainForm& f = StartedWithLesson();
    ASSERT_NE(f.OpenLessonSession(), nullptr);
    // Taken before anything is edited, so that the greater count at the end shows that the PSTH
    // was computed again during the lesson.
    const int psthRuns = f.Runs().Psth;

    const std::string controls = Controls(f);
    // The four hidden parameters have a blank edit, and their bar is hidden as well, since a bar's
    // position would give the value away.
    for (const char* hidden : {"ExponentialDecay", "DistanceToSoma", "Speed", "Period"})
        EXPECT_NE(controls.find(std::string(hidden) + " \"\" off bar hidden off"), std::string::npos) << controls;
    // The empty field shows the radius: its value is no secret, and it follows the others.
    EXPECT_NE(controls.find("RadiusOfReceptiveField \"106\" off bar shown off"), std::string::npos) << controls;
    // Locked but not hidden: the 12 from the lesson file stays readable and the bar stays in view,
    // both switched off.
    EXPECT_NE(controls.find("RadiusOfStimulus \"12\" off bar shown off"), std::string::npos) << controls;
    for (const char* free : {"StimulusXOffset", "StimulusYOffset", "SpontaneousActivity", "TimeScale", "PSTHbegin"})
        EXPECT_NE(controls.find(std::string(free) + " \""), std::string::npos);
    EXPECT_NE(controls.find("StimulusXOffset \"0\" on bar shown on"), std::string::npos) << controls;
    // The neuron and stimulus resets are off because they cover hidden or locked values, while the
    // PSTH and circular experiment resets stay on. The stimulus type can still be chosen, as
    // Locked names only the radius and the inversion.
    EXPECT_NE(controls.find("inverted 00 disc 1 grating 1 resets 0011"), std::string::npos) << controls;
    // The hidden edits still hold their values for the computations.
    EXPECT_EQ(EditOf(f, Param::Speed)->text(), "11");

    EXPECT_TRUE(f.windowTitle().contains("The mystery neuron"));
    ASSERT_NE(Named<QLabel>(f, "LessonLine"), nullptr);
    EXPECT_TRUE(Named<QLabel>(f, "LessonLine")->isVisible());
    // The title, a line break and the instructions, whose own line break is kept, which makes
    // three lines.
    EXPECT_EQ(Named<QLabel>(f, "LessonLine")->text(), "The mystery neuron\nProbe with the small disc.\nMark what you find.");
    EXPECT_FALSE(f.findChild<QAction*>("menuLoadNeuronParameters")->isEnabled());

    ClickTab(f, Page(f, "ReceptiveFieldTabSheet"));
    // The expected picture is made from nothing but the radius and a colour, so equality shows
    // that no hidden parameter has influenced what is drawn.
    EXPECT_EQ(f.Pictures().ReceptiveField, EmptyFieldPicture(f.model().RadiusOfReceptiveField, qRgb(0, 0, 255)));
    EXPECT_EQ(Picture(f)->Picture(), f.Pictures().ReceptiveField);
    // The stimulus and the PSTH work as usual.
    SetTextAndCommit(f, Param::StimulusXOffset, "40");
    ClickTab(f, Page(f, "PSTHTabSheet"));
    EXPECT_GT(f.Runs().Psth, psthRuns);
    EXPECT_EQ(f.model().StimulusXOffset, 40);
}

// Two ways out of a lesson are checked: closing the lesson, which must bring the window back, and
// closing the window with the lesson still open, which must save the settings from before it.
TEST_F(LessonMode, ClosingRestoresTheWindowAndTheSettingsFileStaysAsBefore)
{
    // What a start and a close without any lesson leave in the settings file.
    WriteSettings();
    {
        TVirelonMainForm& f = Started();
        f.close();
    }
    // The reference is what the program itself writes on closing, not the text from
    // WriteSettings(), because a plain start and close may already write the file differently.
    const std::string settingsWithoutLesson = ReadFile(SettingsPath());
    // The first window must be gone and the file rewritten, so that the second start reads the
    // same settings as the first.
    form.reset();
    WriteSettings();

    WriteLessonFile(Hidden());
    TVirelonMainForm& f = Started();
    const std::string before = Controls(f);
    const QImage fieldBefore = f.Pictures().ReceptiveField;
    const QString titleBefore = f.windowTitle();
    // The scripted answer has to be queued before the action is triggered, because the dialog is
    // answered while trigger() is still running.
    dialogs.OpenAnswers.push_back(QString::fromStdString(LessonPath()));
    Trigger(f, "menuOpenLesson");
    ASSERT_NE(f.OpenLessonSession(), nullptr);
    // An edit made inside the lesson; the comparison with the earlier controls after closing shows
    // that it was undone.
    SetTextAndCommit(f, Param::StimulusYOffset, "-33");
    ClickTab(f, Page(f, "PSTHTabSheet"));

    Trigger(f, "menuCloseLesson");
    EXPECT_EQ(f.OpenLessonSession(), nullptr);
    EXPECT_EQ(Controls(f), before);
    EXPECT_EQ(f.Pictures().ReceptiveField, fieldBefore);
    EXPECT_EQ(f.windowTitle(), titleBefore);
    EXPECT_FALSE(Named<QLabel>(f, "LessonLine")->isVisible());
    EXPECT_TRUE(f.findChild<QAction*>("menuLoadNeuronParameters")->isEnabled());

    // Opened again and left open at the close: the settings are those from before the lesson.
    dialogs.OpenAnswers.push_back(QString::fromStdString(LessonPath()));
    Trigger(f, "menuOpenLesson");
    SetTextAndCommit(f, Param::StimulusYOffset, "-33");
    f.close();
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join("\n").toStdString();
    // The window closed with -33 in the edit and the lesson open, yet the file equals the one from
    // the run without a lesson.
    EXPECT_EQ(ReadFile(SettingsPath()), settingsWithoutLesson);
}

TEST_F(LessonMode, LoadNeuronParametersOfALessonFileIgnoresTheLesson)
{
    // Parameter1 is the file's key for the Speed edit, so the 7 shows that the values were read
    // while the title, the hiding and the locks were passed over.
    WriteLessonFile(Hidden(), {{"Parameter1", "7"}});
    TVirelonMainForm& f = Started();
    dialogs.OpenAnswers.push_back(QString::fromStdString(LessonPath()));
    Trigger(f, "menuLoadNeuronParameters");
    EXPECT_EQ(f.OpenLessonSession(), nullptr);
    EXPECT_EQ(EditOf(f, Param::Speed)->text(), "7");
    EXPECT_EQ(EditOf(f, Param::Speed)->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(f.windowTitle(), "Virelon");
}

TEST_F(LessonMode, AFileWithoutALessonIsRefusedAndChangesNothing)
{
    // The file has a valid parameter of its own. The unchanged controls at the end therefore show
    // that the refusal comes before any value reaches the window.
    WriteFile(LessonPath(), ParameterFileText({{"Parameter1", "7"}}));
    TVirelonMainForm& f = Started();
    const std::string before = Controls(f);
    dialogs.OpenAnswers.push_back(QString::fromStdString(LessonPath()));
    Trigger(f, "menuOpenLesson");
    EXPECT_EQ(f.OpenLessonSession(), nullptr);
    ASSERT_EQ(dialogs.Errors.size(), 1);
    EXPECT_TRUE(dialogs.Errors[0].contains("no lesson"));
    EXPECT_EQ(Controls(f), before);
}

// Marks are kept in field coordinates with the origin in the middle of the picture and y upwards:
// x = pixel x - 250, y = 250 - pixel y. A click at (260, 240) becomes (10, 10), and one at (100,
// 400) becomes (-150, -150).
TEST_F(LessonMode, MarksByMouseAndByKeysOnTheFieldTabOnly)
{
    WriteLessonFile(Hidden());
    TVirelonMainForm& f = StartedWithLesson();
    ImageView* picture = Picture(f);

    ClickTab(f, Page(f, "StimulusTabSheet"));
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(260, 240));
    EXPECT_TRUE(Session().Map.Marks.empty()) << "the stimulus tab does not map";

    ClickTab(f, Page(f, "ReceptiveFieldTabSheet"));
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(260, 240));
    QTest::mouseClick(picture, Qt::RightButton, {}, QPoint(100, 400));
    EXPECT_EQ(Session().Map.Marks, (std::vector<MapMark>{{10, 10, true}, {-150, -150, false}}));
    // This is field point (-148, -147), 2 and 3 pixels away from the OFF mark and near enough to
    // count as on it. The left button removes the mark although it would otherwise make an ON
    // mark.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(102, 397)); // on the OFF mark: removes it
    EXPECT_EQ(Session().Map.Marks, (std::vector<MapMark>{{10, 10, true}}));
    // The marks are drawn over the empty field.
    EXPECT_NE(f.Pictures().ReceptiveField, EmptyFieldPicture(f.model().RadiusOfReceptiveField, qRgb(0, 0, 255)));
    EXPECT_EQ(f.Pictures().ReceptiveField.pixel(260, 240), qRgb(255, 255, 255));

    // The cursor is where the last click was (102, 397); the keys move it and mark there.
    ASSERT_TRUE(picture->hasFocus());
    // An arrow key moves the cursor by 1 pixel, with Shift by 10. From (102, 397) it goes to (112,
    // 396), which is field point (-138, -146) and gets an ON mark from Space. Shift+Down leads to
    // (112, 406), or (-138, -156), where Shift+Space makes an OFF mark.
    QTest::keyClick(picture, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(picture, Qt::Key_Up);
    QTest::keyClick(picture, Qt::Key_Space);
    QTest::keyClick(picture, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(picture, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(Session().Map.Marks,
              (std::vector<MapMark>{{10, 10, true}, {-138, -146, true}, {-138, -156, false}}));
    // Delete takes away the OFF mark under the cursor and leaves two marks. The first Shift+Space
    // makes it three again; the second finds a mark in place and adds none.
    QTest::keyClick(picture, Qt::Key_Delete);
    QTest::keyClick(picture, Qt::Key_Space, Qt::ShiftModifier); // on a mark: turns it, no second mark
    QTest::keyClick(picture, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(Session().Map.Marks.size(), 3u);
    // The cursor stays in the picture.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(picture, Qt::Key_Left, Qt::ShiftModifier);
    // Sixty steps of 10 pixels are far more than the 112 to the left edge, so the cursor must have
    // stopped at 0.
    EXPECT_EQ(Session().Cursor.x(), 0);
}

TEST_F(LessonMode, RevealShowsTodaysPictureOfTheField)
{
    WriteLessonFile(Hidden());
    // Today's picture for these parameters, in a window without the lesson.
    QImage truth;
    {
        TVirelonMainForm& g = Started();
        dialogs.OpenAnswers.push_back(QString::fromStdString(LessonPath()));
        // Loading the file as neuron parameters ignores its lesson, so this window draws the same
        // neuron openly.
        Trigger(g, "menuLoadNeuronParameters");
        // A deep copy, because the window that owns the picture is destroyed before the
        // comparison.
        truth = g.Pictures().ReceptiveField.copy();
        g.close();
        form.reset();
    }
    TVirelonMainForm& f = StartedWithLesson();
    ClickTab(f, Page(f, "ReceptiveFieldTabSheet"));
    Trigger(f, "menuRevealField");
    // No marks were made, so nothing is drawn over the field and the pictures can be compared
    // whole.
    EXPECT_EQ(f.Pictures().ReceptiveField, truth);
    form.reset();
}

TEST_F(LessonMode, RevealJudgesTheMarksAndTheMapFileRecordsIt)
{
    WriteLessonFile(Hidden());
    TVirelonMainForm& f = StartedWithLesson();
    ClickTab(f, Page(f, "ReceptiveFieldTabSheet"));
    // The two clicks become field points (0, 0) and (5, 0). Five pixels apart is far enough for
    // the second to make a new mark instead of removing the first.
    QTest::mouseClick(Picture(f), Qt::LeftButton, {}, QPoint(250, 250));  // ON in the ON centre: right
    QTest::mouseClick(Picture(f), Qt::RightButton, {}, QPoint(255, 250)); // OFF there: wrong
    Trigger(f, "menuRevealField");
    // The score is there to dereference only once the reveal has judged the marks.
    const MapScore& score = *Session().Map.Score;
    EXPECT_EQ(score.Right, 1);
    EXPECT_EQ(score.Made, 2);
    EXPECT_GT(score.TrueCentreRadius, 0);
    // The pixels tested lie on the arms of the signs, 4 above the centre of the "+" and 4 to the
    // right of the centre of the "-". The next check, at (250, 200), is clear of both marks and
    // must show the true field.
    EXPECT_EQ(f.Pictures().ReceptiveField.pixel(250, 246), qRgb(255, 255, 0)); // the right "+": yellow
    EXPECT_EQ(f.Pictures().ReceptiveField.pixel(259, 250), qRgb(255, 0, 255)); // the wrong "-": magenta
    EXPECT_EQ(f.Pictures().ReceptiveField.pixel(250, 200), f.Shown().TrueField().pixel(250, 200));
    EXPECT_FALSE(f.findChild<QAction*>("menuRevealField")->isEnabled());
    // After the reveal the field's values are shown.
    EXPECT_EQ(EditOf(f, Param::Speed)->echoMode(), QLineEdit::Normal);
    // The single ON mark sits at the field's origin, so the radius it suggests is 0.
    EXPECT_TRUE(Named<QLabel>(f, "LessonLine")->text().endsWith(
        QStringLiteral("\nRevealed: 1 of 2 marks right; the ON centre's radius is %1 pixels, your ON marks suggest 0.")
            .arg(score.TrueCentreRadius)))
        << Named<QLabel>(f, "LessonLine")->text().toStdString();

    // The answer has no extension; the map is then read from map.txt, so saving must have added
    // it.
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("map")));
    Trigger(f, "menuSaveMap");
    const std::string map = ReadFile(folder.File("map.txt"));
    EXPECT_NE(map.find("ON 0 0 right\nOFF 5 0 wrong\nRevealed=1\nRight=1\nMade=2\n"), std::string::npos) << map;
}

TEST_F(LessonMode, RevealIsOfferedOnlyWhenTheLessonAllowsIt)
{
    Lesson l = Hidden();
    l.AllowReveal = false;
    WriteLessonFile(l);
    TVirelonMainForm& f = StartedWithLesson();
    EXPECT_FALSE(f.findChild<QAction*>("menuRevealField")->isEnabled());
    // Triggered in spite of being off: the session must stay unrevealed and the field empty.
    Action(f, "menuRevealField")->trigger();
    EXPECT_FALSE(Session().Revealed);
    EXPECT_EQ(f.Pictures().ReceptiveField, EmptyFieldPicture(f.model().RadiusOfReceptiveField, qRgb(0, 0, 255)));
}

TEST_F(LessonMode, SeededNeuronIsTheSameForTheSameSeed)
{
    Lesson l = Hidden();
    l.RandomSeedAsked = true;
    l.RandomRanges = {{Param::DistanceToSoma, 5, 30}};
    WriteLessonFile(l);
    // One answer for one prompt. When the lesson is opened again below, the queue is empty, which
    // counts as cancelling the prompt.
    dialogs.TextAnswers.push_back(QStringLiteral("42"));
    TVirelonMainForm& f = StartedWithLesson();
    EXPECT_EQ(dialogs.TextPrompts.size(), 1);
    // The first 53-bit number of MT19937 seeded with 42 is 0.3745401188473625: 5 + 0.3745... * 25
    // = 14.36, on the step 14.
    EXPECT_EQ(f.model().DistanceToSoma, 14);
    EXPECT_EQ(*Session().Map.Seed, 42u);

    // A cancelled seed opens nothing.
    Trigger(f, "menuCloseLesson");
    dialogs.OpenAnswers.push_back(QString::fromStdString(LessonPath()));
    Trigger(f, "menuOpenLesson");
    EXPECT_EQ(f.OpenLessonSession(), nullptr);
}

// A text that is no seed keeps the prompt open and says what a seed is; the student's name and seed
// then name the lesson line, the map and the map's file.
TEST_F(LessonMode, TheSeedPromptRefusesWhatIsNoSeedAndTakesTheStudentsName)
{
    Lesson l = Hidden();
    l.RandomSeedAsked = true;
    l.RandomRanges = {{Param::DistanceToSoma, 5, 30}};
    WriteLessonFile(l);
    // Letters, a negative number, 4294967296, which is one more than 32 bits can hold, and a
    // fraction are refused. The last answer is the largest seed, 4294967295, and the spaces around
    // it are ignored.
    dialogs.TextAnswers = {QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral("4294967296"), QStringLiteral("1.5"),
                           QStringLiteral(" 4294967295 ")};
    dialogs.NameAnswers = {QStringLiteral("Ada Lovelace")};
    TVirelonMainForm& f = StartedWithLesson();
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join("\n").toStdString();
    // Five answers give four refusals, and these are shown at the prompt and not as error dialogs,
    // so Errors stays empty.
    ASSERT_EQ(dialogs.SeedProblems.size(), 4);
    for (const QString& problem : dialogs.SeedProblems)
        EXPECT_TRUE(problem.contains(QStringLiteral("0 to 4294967295"))) << problem.toStdString();
    EXPECT_TRUE(dialogs.SeedProblems[0].contains(QStringLiteral("\"abc\"")));
    ASSERT_NE(f.OpenLessonSession(), nullptr);
    EXPECT_EQ(*Session().Map.Seed, 4294967295u);
    EXPECT_TRUE(Named<QLabel>(f, "LessonLine")->text().endsWith(QStringLiteral("\nAda Lovelace, seed 4294967295")))
        << Named<QLabel>(f, "LessonLine")->text().toStdString();

    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("mine")));
    Trigger(f, "menuSaveMap");
    // The space in the name becomes an underscore in the proposed file name, while the map itself
    // keeps the name as typed.
    EXPECT_EQ(dialogs.SaveNames.back(), QStringLiteral("map-Ada_Lovelace-4294967295.txt"));
    const std::string map = ReadFile(folder.File("mine.txt"));
    EXPECT_NE(map.find("Name=Ada Lovelace\nSeed=4294967295\n"), std::string::npos) << map;
    // The next map is proposed in the folder the last one went to.
    dialogs.SaveAnswers.push_back(std::nullopt);
    Trigger(f, "menuSaveMap");
    EXPECT_EQ(dialogs.SaveNames.back(), QString::fromStdString(folder.File("map-Ada_Lovelace-4294967295.txt")));
}

// Marks never saved are not lost without a question, whether the window or the lesson closes.
TEST_F(LessonMode, ClosingWithUnsavedMarksAsksFirst)
{
    using Choice = Dialogs::UnsavedChoice;
    // One row is one way of closing with a mark unsaved. The last two fields are the expected
    // outcome: whether the window or lesson really closed, and whether map.txt exists afterwards.
    // A cancelled save dialog counts as a cancelled close, even though Save was chosen.
    struct Case {
        const char* what;
        bool window; // the window closes, else "Close lesson"
        Choice answer;
        bool saveCancelled; // the save dialog then cancelled
        bool closed, saved;
    };
    const Case cases[] = {
        {"window, save", true, Choice::Save, false, true, true},
        {"window, save cancelled", true, Choice::Save, true, false, false},
        {"window, discard", true, Choice::Discard, false, true, false},
        {"window, cancel", true, Choice::Cancel, false, false, false},
        {"lesson, save", false, Choice::Save, false, true, true},
        {"lesson, discard", false, Choice::Discard, false, true, false},
        {"lesson, cancel", false, Choice::Cancel, false, false, false},
    };
    WriteLessonFile(Hidden());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A map left by an earlier row would make the check for a saved file pass wrongly;
        // removing a file that does not exist is no error.
        std::filesystem::remove(folder.File("map.txt"));
        dialogs.UnsavedQuestions.clear();
        TVirelonMainForm& f = StartedWithLesson();
        ClickTab(f, Page(f, "ReceptiveFieldTabSheet"));
        // Nothing to lose yet: no question.
        Trigger(f, "menuCloseLesson");
        EXPECT_TRUE(dialogs.UnsavedQuestions.isEmpty());
        dialogs.OpenAnswers.push_back(QString::fromStdString(LessonPath()));
        Trigger(f, "menuOpenLesson");
        ClickTab(f, Page(f, "ReceptiveFieldTabSheet"));
        QTest::mouseClick(Picture(f), Qt::LeftButton, {}, QPoint(260, 240));

        // The queues are assigned and not appended to, because discard and cancel never use the
        // save answer and it would otherwise be left for the next row.
        dialogs.UnsavedAnswers = {c.answer};
        dialogs.SaveAnswers = {c.saveCancelled ? std::nullopt : std::optional(QString::fromStdString(folder.File("map")))};
        if (c.window)
            f.close();
        else
            Trigger(f, "menuCloseLesson");
        EXPECT_EQ(dialogs.UnsavedQuestions.size(), 1);
        // A window row is judged by visibility, a lesson row by whether a session is still open.
        EXPECT_EQ(c.window ? !f.isVisible() : f.OpenLessonSession() == nullptr, c.closed);
        EXPECT_EQ(std::filesystem::exists(folder.File("map.txt")), c.saved);
        if (c.closed && !c.window) {
            f.close(); // the lesson went with its marks: nothing more to ask
            EXPECT_EQ(dialogs.UnsavedQuestions.size(), 1);
        }
        if (!c.closed) {
            // Saved afterwards, the map has nothing left to lose.
            dialogs.SaveAnswers = {QString::fromStdString(folder.File("map"))};
            // Saving clears the unsaved state, so the close that follows goes through without a
            // second question.
            Trigger(f, "menuSaveMap");
            f.close();
            EXPECT_EQ(dialogs.UnsavedQuestions.size(), 1);
            EXPECT_FALSE(f.isVisible());
        }
        form.reset();
    }
}

TEST_F(LessonMode, TheExperimentRunsAndLeavesTheLockedRangeLocked)
{
    Lesson l;
    l.Title = "Area summation";
    l.Locked = {"PSTHbegin"};
    // Parameter1 is the Speed edit again, which is why it reads 2 at the end.
    WriteLessonFile(l, {{"Parameter1", "2"}, {"Parameter2", "3"}}); // a small field: a short sweep
    TVirelonMainForm& f = StartedWithLesson();
    ClickTab(f, Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    QTest::mouseClick(Named<QPushButton>(f, "CircularStimulusOfVariableRadiusExperimentButton"), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !f.ExperimentRunning(); }));
    EXPECT_GT(f.model().ExperimentResults[1], 0);
    // The finished run must not switch the locked edit and bar back on, while PSTHend, which the
    // lesson does not name, has to be usable again.
    EXPECT_FALSE(EditOf(f, Param::PSTHbegin)->isEnabled());
    EXPECT_FALSE(BarOf(f, Param::PSTHbegin)->isEnabled());
    EXPECT_TRUE(EditOf(f, Param::PSTHend)->isEnabled());
    // This reset stays on in the lesson that locks only stimulus controls; here it is off because
    // PSTHbegin is locked.
    EXPECT_FALSE(Named<QPushButton>(f, "ResetCircularExperimentButton")->isEnabled());
    // A lesson that does not hide the field shows it, and its values.
    EXPECT_EQ(EditOf(f, Param::Speed)->text(), "2");
    EXPECT_EQ(EditOf(f, Param::Speed)->echoMode(), QLineEdit::Normal);
}

} // namespace
} // namespace virelon::test
