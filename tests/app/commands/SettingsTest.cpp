// The settings file and the parameter files through the window: what a close writes, what the
// next start restores, the "File" menu's save and load, and files that cannot be written.

#include "CommandsSupport.h"
#include "support/FileTestSupport.h"
#include "support/Unprivileged.h"

#include "persistence/Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

#include <filesystem>
#include <sys/stat.h>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

// Everything the user sees of the persisted state, and the model values behind it, as one text
// so that a difference shows by name.
std::string Shown(TVirelonMainForm& f)
{
    std::ostringstream out;
    const Model& m = f.model();
    // The first pair fixes the element type as const char* and double for the whole list, which
    // lets the other entries stay bare braces. FloatToText writes the shortest form the tests also
    // type, such as "0.5" or "30".
    for (auto [name, v] : {std::pair{"RadiusOfReceptiveField", m.RadiusOfReceptiveField},
                           {"DistanceToSoma", m.DistanceToSoma},
                           {"ExponentialDecay", m.ExponentialDecay},
                           {"Speed", m.Speed},
                           {"Period", m.Period},
                           {"RadiusOfStimulus", m.RadiusOfStimulus},
                           {"StimulusXOffset", m.StimulusXOffset},
                           {"StimulusYOffset", m.StimulusYOffset},
                           {"RotationOfStimulus", m.RotationOfStimulus},
                           {"SpontaneousActivity", m.SpontaneousActivity},
                           {"TimeScale", m.TimeScale}})
        out << name << '=' << FloatToText(v) << '\n';
    // These values share one integer type and go to the stream as they are, so they need their own
    // loop beside the floating-point one.
    for (auto [name, v] : {std::pair{"StimulusType", m.StimulusType},
                           {"InvertedStimulus", m.InvertedStimulus},
                           {"ShownImage", m.ShownImage},
                           {"TurnOffSignalPSTHResponse", m.TurnOffSignalPSTHResponse},
                           {"PSTHbegin", m.PSTHbegin},
                           {"PSTHend", m.PSTHend}})
        out << name << '=' << v << '\n';
    // The edit text and the bar position come from the widgets and not from the model, so a
    // control left behind by a load or a restart makes the text differ even when the model value
    // is right.
    for (const ParameterRow& row : ParameterTable)
        out << row.EditName << " \"" << EditOf(f, row.Id)->text().toStdString() << "\" at " << BarOf(f, row.Id)->Position()
            << '\n';
    // isHidden() asks whether the edit itself was hidden. isVisible() would also be false while
    // another tab is in front or the window is closed, and the text would then change with the
    // page instead of with the stimulus type.
    out << "grating " << Named<QRadioButton>(f, "GratingStimulusRadioButton")->isChecked() << ", disc "
        << Named<QRadioButton>(f, "CircularStimulusRadioButton")->isChecked() << ", inverted " << Named<QCheckBox>(f, "InvertedStimulusCheckBox")->isChecked()
        << ", rotation shown " << !EditOf(f, Param::RotationOfStimulus)->isHidden() << '\n';
    out << "tab " << Pages(f)->currentIndex() << '\n';
    return out.str();
}

// Finds the action by object name and runs its command. The callers check results right after the
// call, so the scripted dialog answers have to be queued before it. ASSERT_NE returns from this
// helper only: a missing action marks the test as failed, but the caller's next lines still run.
void Trigger(TVirelonMainForm& f, const char* actionName)
{
    QAction* action = f.findChild<QAction*>(QString::fromUtf8(actionName));
    ASSERT_NE(action, nullptr) << actionName;
    action->trigger();
}

// Makes the file look old, so that a later rewrite shows in its time stamp.
void Age(const std::string& path)
{
    // A full day back, so that no file system's coarse clock can give a rewritten file the same
    // stamp. Callers age the file first and read the stamp afterwards, then compare it after the
    // next close.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(24));
}

class Settings : public AppFixture {
protected:
    // Closes the window as the user does and checks that it went.
    void CloseWindow()
    {
        // The settings are written inside close(), so the file can be read as soon as this
        // returns. The form object itself stays alive until form.reset(), and a test may still
        // look into it.
        form->close();
        EXPECT_FALSE(form->isVisible());
    }

    // The member hides the free function of the same name, so the call needs the test:: qualifier;
    // without it the lookup would stop at this member, which takes no argument.
    std::vector<std::string> FolderNames() const { return test::FolderNames(folder.Path()); }
};

TEST_F(Settings, FirstCloseWritesOnlyWhatTheNextStartWouldNotReadAnywayAndASecondRewritesNothing)
{
    TVirelonMainForm& f = Started();
    ASSERT_FALSE(fs::exists(SettingsPath())); // reading never creates the file
    const std::string first = Shown(f);
    CloseWindow();
    // Every other value equals its start-up default; the switch-off point is computed.
    EXPECT_EQ(ReadFile(SettingsPath()), "[CircularStimulusExperiment]\nturn_off_signal_PSTH_response=195\n");

    Age(SettingsPath());
    // Read after the ageing and before the second start. An unchanged stamp at the end shows that
    // the second close did not write at all; comparing the content alone would not tell that from
    // writing the same text again.
    const auto stamp = fs::last_write_time(SettingsPath());
    form.reset();
    TVirelonMainForm& g = Started();
    EXPECT_EQ(Shown(g), first);
    CloseWindow();
    EXPECT_EQ(fs::last_write_time(SettingsPath()), stamp);
    // The listing also shows that writing left no second file beside the settings.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"virelon.ini"});
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

// One set of changes goes three ways: into the file at close, back through a restart, and back
// through the "File" menu into a window with defaults. Shown() taken before the first close is the
// yardstick for both ways back.
TEST_F(Settings, ChangesInEverySectionAreWrittenInOrderAndRestoredByARestartAndByLoadingACopy)
{
    TVirelonMainForm& f = Started();
    SetTextAndCommit(f, Param::DistanceToSoma, "1"); // equal to the old comparison value, still stored
    SetTextAndCommit(f, Param::RadiusOfStimulus, "40");
    Find<QRadioButton>("GratingStimulusRadioButton")->click();
    Find<QCheckBox>("InvertedStimulusCheckBox")->click();
    SetTextAndCommit(f, Param::SpontaneousActivity, "12");
    SetTextAndCommit(f, Param::PSTHbegin, "5");
    SetTextAndCommit(f, Param::PSTHend, "50");
    Pages(f)->setCurrentWidget(Page(f, "PSTHTabSheet")); // as the user selects it
    // These checks make sure the edits and the tab change reached the model. Otherwise the
    // comparisons below could pass with values that had never changed.
    ASSERT_EQ(f.model().ShownImage, 3);
    ASSERT_EQ(f.model().DistanceToSoma, 1);
    ASSERT_EQ(f.model().PSTHend, 50);
    const std::string before = Shown(f);
    const QImage shownBefore = Picture(f)->Picture();
    const double radius = f.model().RadiusOfReceptiveField;
    // The radius was not typed in, yet it has left its default as a result of the edits. The
    // expected file text therefore takes it from the model instead of from a literal.
    ASSERT_NE(radius, DefaultRadiusOfReceptiveField);
    CloseWindow();

    // The shown tab is stored first, so in a new file its section leads.
    EXPECT_EQ(ReadFile(SettingsPath()),
              "[VirelonDemo]\nActivePage=3\n\n"
              "[ReceptiveField]\nRadiusOfReceptiveField=" + FloatToText(radius) + "\nDistanceToSoma=1\n\n"
              "[Stimulus]\nRadiusOfStimulus=40\nStimulusType=2\nInvertedStimulus=1\n\n"
              "[PSTH]\nSpontaneousActivity=12\n\n"
              "[CircularStimulusExperiment]\nturn_off_signal_PSTH_response=" + IntToText(f.model().TurnOffSignalPSTHResponse)
                  + "\nbegin_PSTH_circular_stimulus_of_variable_radius_experiment=5"
                    "\nend_PSTH_circular_stimulus_of_variable_radius_experiment=50\n");
    const std::string stored = ReadFile(SettingsPath());
    // Copied now because the settings file is removed further down, before the window that loads
    // the copy starts.
    fs::copy_file(SettingsPath(), folder.File("copy.ini"));

    // A restart shows the same, and its close changes nothing.
    Age(SettingsPath());
    const auto stamp = fs::last_write_time(SettingsPath());
    form.reset();
    TVirelonMainForm& g = Started();
    EXPECT_EQ(Shown(g), before);
    EXPECT_EQ(Text("DistanceToSomaEdit"), "1");
    EXPECT_EQ(Picture(g)->Picture(), shownBefore);
    CloseWindow();
    EXPECT_EQ(fs::last_write_time(SettingsPath()), stamp);

    // A window with the defaults loads the copy as a parameter file.
    fs::remove(SettingsPath());
    form.reset();
    TVirelonMainForm& h = Started();
    // Proves that the new window really differs, so the equality after the load can only come from
    // the load.
    ASSERT_NE(Shown(h), before);
    QStringList captions;
    // Connected after the start, so only title changes made by the load are collected: first the
    // "Loading..." caption, then the plain title again.
    QObject::connect(&h, &QWidget::windowTitleChanged, &h, [&](const QString& t) { captions << t; });
    dialogs.OpenAnswers.push_back(Q(folder.File("copy.ini")));
    Trigger(h, "menuLoadNeuronParameters");
    EXPECT_EQ(dialogs.OpenFilters, QStringList{"TXT file (*.txt)|*.txt|"});
    EXPECT_EQ(Shown(h), before);
    EXPECT_EQ(Picture(h)->Picture(), shownBefore);
    EXPECT_EQ(captions, (QStringList{"Loading... Virelon", "Virelon"}));
    EXPECT_EQ(h.windowTitle(), "Virelon");
    EXPECT_EQ(ReadFile(folder.File("copy.ini")), stored); // only read
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

TEST_F(Settings, TheHandAddedDrawingPathSurvivesEveryWrite)
{
    const std::string handWritten = "[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n";
    WriteFile(SettingsPath(), handWritten);
    // Both speeds differ from the default of 11, so each round has something to store. The first
    // round adds the Parameter1 line, the second finds "12" there and has to replace it with "9".
    for (const char* speed : {"12", "9"}) {
        SCOPED_TRACE(speed);
        TVirelonMainForm& f = Started();
        EXPECT_EQ(f.model().GraphicsEngine, 2); // the canvas path
        SetTextAndCommit(f, Param::Speed, speed);
        CloseWindow();
        const std::string text = ReadFile(SettingsPath());
        // Compares the start of the file byte for byte: the hand-written section stays in front
        // and what the program adds follows it.
        EXPECT_EQ(text.substr(0, handWritten.size()), handWritten);
        // The line breaks on both sides make this a match of the whole line, so a value such as 95
        // would not pass for 9.
        EXPECT_NE(text.find(std::string("\nParameter1=") + speed + "\n"), std::string::npos) << text;
        form.reset();
    }
    EXPECT_EQ(Started().model().GraphicsEngine, 2);
    EXPECT_EQ(Text("SpeedEdit"), "9");
}

TEST_F(Settings, SavedNeuronParametersLoadBackThroughTheFileMenu)
{
    TVirelonMainForm& f = Started();
    SetTextAndCommit(f, Param::ExponentialDecay, "0.08");
    SetTextAndCommit(f, Param::DistanceToSoma, "10");
    SetTextAndCommit(f, Param::Speed, "9");
    SetTextAndCommit(f, Param::Period, "12");
    Find<QRadioButton>("GratingStimulusRadioButton")->click();
    SetTextAndCommit(f, Param::RotationOfStimulus, "30");
    Find<QCheckBox>("InvertedStimulusCheckBox")->click();
    SetTextAndCommit(f, Param::RadiusOfStimulus, "20");
    SetTextAndCommit(f, Param::StimulusXOffset, "-40");
    SetTextAndCommit(f, Param::StimulusYOffset, "25");
    SetTextAndCommit(f, Param::SpontaneousActivity, "12");
    SetTextAndCommit(f, Param::TimeScale, "0.5");
    // Serves two comparisons: right after saving, to show that saving leaves the window alone, and
    // after the resets and the load, to show that everything came back.
    const std::string saved = Shown(f);
    const QImage shown = Picture(f)->Picture();

    // The extension is forced to ".txt": replaced, or appended to a name without one.
    for (auto [typed, written] : {std::pair{"params.dat", "params.txt"}, {"other", "other.txt"}}) {
        dialogs.SaveAnswers.push_back(Q(folder.File(typed)));
        Trigger(f, "menuSaveNeuronParameters");
        EXPECT_TRUE(fs::exists(folder.File(written))) << written;
        EXPECT_FALSE(fs::exists(folder.File(typed))) << typed;
    }
    EXPECT_EQ(dialogs.SaveFilters, QStringList(2, "TXT file (*.txt)|*.txt|"));
    const std::string file = ReadFile(folder.File("params.txt"));
    // The parameter file holds the stimulus kind as two flags, here 0 for the disc and 1 for the
    // grating, where the settings file has the single entry StimulusType=2.
    for (const char* line : {"\nCircularStimulus=0\n", "\nGratingStimulus=1\n", "\nRotationOfStimulus=30\n",
                             "\nInvertedStimulus=1\n", "\nStimulusXOffset=-40\n", "\nExponentialDecay=0.08\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line << " missing in\n" << file;
    EXPECT_EQ(Shown(f), saved); // saving changes nothing

    Find<QPushButton>("ResetNeuronButton")->click();
    Find<QPushButton>("ResetStimulusButton")->click();
    Find<QPushButton>("ResetPSTHButton")->click();
    // Without a visible effect of the three resets, the comparison after loading would prove
    // nothing.
    ASSERT_NE(Shown(f), saved);
    dialogs.OpenAnswers.push_back(Q(folder.File("params.txt")));
    Trigger(f, "menuLoadNeuronParameters");
    EXPECT_EQ(Shown(f), saved);
    EXPECT_EQ(Picture(f)->Picture(), shown);
    EXPECT_EQ(f.windowTitle(), "Virelon");

    // A cancelled dialog changes nothing.
    Find<QPushButton>("ResetStimulusButton")->click();
    // Taken after another reset, so it differs from what params.txt holds and a load that went
    // ahead in spite of the cancel would show.
    const std::string reset = Shown(f);
    dialogs.OpenAnswers.push_back(std::nullopt);
    Trigger(f, "menuLoadNeuronParameters");
    EXPECT_EQ(Shown(f), reset);
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

TEST_F(Settings, AParameterFileThatCannotBeWrittenIsReportedAndNothingIsLost)
{
    const std::string full = folder.File("full.txt");
    // On Linux /dev/full can be opened for writing, but every write to it fails for lack of space.
    // This reaches the failure after the opening, while the missing folder below fails at the
    // opening. The link already ends in ".txt", so the forced extension leaves its name as it is.
    fs::create_symlink("/dev/full", full);
    const std::string missing = folder.File("missing/params.txt");
    struct Case {
        std::string typed;
        std::string error;
    };
    const Case cases[] = {
        {missing, "Unable to create file \"" + missing + "\": No such file or directory"},
        {full, "Disk Full"},
    };
    TVirelonMainForm& f = Started();
    SetTextAndCommit(f, Param::Speed, "9");
    const std::string shown = Shown(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.Errors.clear();
        dialogs.SaveAnswers.push_back(Q(c.typed));
        Trigger(f, "menuSaveNeuronParameters");
        EXPECT_EQ(dialogs.Errors, QStringList{Q(c.error)});
        EXPECT_EQ(Shown(f), shown);
    }
    EXPECT_FALSE(fs::exists(folder.File("missing")));
    // The link is still there and neither failure left another file behind.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"full.txt"});
    // A null pointer means that no override cursor is left on the stack after the failures.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The window goes on: the next save works.
    dialogs.Errors.clear();
    dialogs.SaveAnswers.push_back(Q(folder.File("good.txt")));
    Trigger(f, "menuSaveNeuronParameters");
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    EXPECT_NE(ReadFile(folder.File("good.txt")).find("\nParameter1=9\n"), std::string::npos);
}

TEST_F(Settings, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses)
{
    const std::string missing = folder.File("missing/virelon.ini");
    // The settings path is used as given, with no extension forced on it, so the device can be
    // named directly without a link.
    const std::pair<std::string, std::string> cases[] = {
        {missing, "Unable to create file \"" + missing + "\": No such file or directory"},
        {"/dev/full", "Disk Full"},
    };
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        dialogs.Errors.clear();
        dialogs.CloseErrors.clear();
        Started(dialogs, path);
        SetTextAndCommit(*form, Param::Speed, "9");
        CloseWindow();
        // Through the close's report, which offers no going on: the window closes anyway.
        EXPECT_EQ(dialogs.CloseErrors, QStringList{Q(error)});
        EXPECT_EQ(dialogs.Errors, QStringList{Q(error)});
        // The picture is still there while the window is in use and is released during the close.
        // Finding it null shows that the steps after the failed write ran too.
        EXPECT_TRUE(form->Pictures().ReceptiveField.isNull()); // the close went on
        form.reset();
    }
    EXPECT_FALSE(fs::exists(folder.File("missing")));
}

TEST_F(Settings, AFailedWriteAtCloseKeepsThePreviousSettingsFile)
{
    const std::string previous = "; kept by hand\n[ReceptiveField]\nParameter1=12\n";
    WriteFile(SettingsPath(), previous);
    TVirelonMainForm& f = Started();
    SetTextAndCommit(f, Param::Speed, "9");
    {
        // The limit lives only in this block, so it covers the close and is lifted before the
        // checks.
        FileSizeLimit limit(8); // the new text does not fit
        CloseWindow();
    }
    ASSERT_EQ(dialogs.Errors.size(), 1);
    EXPECT_EQ(dialogs.Errors.front(), "File too large");
    // Speed was 12 in this file and 9 in the window. The old text, comment line included, must be
    // there unchanged, which rules out truncating the file before the new text is complete.
    EXPECT_EQ(ReadFile(SettingsPath()), previous);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"virelon.ini"}); // no half-written file left
}

TEST_F(Settings, TheSaveDialogsAskBeforeReplacingAFileAndNoReturnsToTheDialog)
{
    TVirelonMainForm& f = Started();
    struct Case {
        const char* action;
        const char* existing; // the file the typed name "taken" ends up as
    };
    const Case cases[] = {
        {"menuSaveNeuronParameters", "taken.txt"},
        {"MenuSavePSTHdata", "taken.txt"},
        {"MenuSaveNeuronReceptiveFieldImage", "taken.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // No command writes this word, so finding it later means the file was not touched.
        WriteFile(folder.File(c.existing), "precious");
        dialogs.ReplaceQuestions.clear();
        // Entry 1 is PNG for the picture command and plain text for the data command, which gives
        // "taken" the extensions listed in the table.
        dialogs.NextSaveFilterIndex = 1;
        // The typed name has no extension: the question is about the file that would be written.
        dialogs.SaveAnswers = {Q(folder.File("taken")), Q(folder.File("fresh"))};
        // The single "No" belongs to "taken"; the dialog then opens again and receives "fresh".
        // That name is free, so it raises no question, and exactly one question is expected.
        dialogs.ReplaceAnswers = {false};
        Trigger(f, c.action);
        EXPECT_EQ(dialogs.ReplaceQuestions, QStringList{Q(folder.File(c.existing))});
        EXPECT_EQ(ReadFile(folder.File(c.existing)), "precious");
        const std::string fresh = folder.File(std::string("fresh") + fs::path(c.existing).extension().string());
        EXPECT_TRUE(fs::exists(fresh)) << "No showed the dialog again";
        // The first two cases both end up at fresh.txt. If it stayed, the second case would be
        // asked about that file as well, and the count of questions would be wrong.
        fs::remove(fresh);

        // "Yes" replaces; a cancelled dialog after "No" writes nothing.
        dialogs.SaveAnswers = {Q(folder.File("taken"))};
        dialogs.ReplaceAnswers = {true};
        Trigger(f, c.action);
        EXPECT_NE(ReadFile(folder.File(c.existing)), "precious");
        // The "Yes" has just overwritten the file, so the marker is put back for the round with
        // the cancelled dialog.
        WriteFile(folder.File(c.existing), "precious");
        dialogs.SaveAnswers = {Q(folder.File("taken")), std::nullopt};
        dialogs.ReplaceAnswers = {false};
        Trigger(f, c.action);
        EXPECT_EQ(ReadFile(folder.File(c.existing)), "precious");
        fs::remove(folder.File(c.existing));
    }
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

TEST_F(Settings, LoadingAFileThatHoldsNoParametersIsRefusedAndChangesNothing)
{
    TVirelonMainForm& f = Started();
    // A speed other than the default, so that a refused load which had already reset the values
    // would be noticed.
    SetTextAndCommit(f, Param::Speed, "9");
    // The program's own PSTH export serves as a readable file without parameters; the forced
    // extension turns the name into psth.txt.
    dialogs.SaveAnswers = {Q(folder.File("psth"))};
    Trigger(f, "MenuSavePSTHdata");
    const std::string shown = Shown(f);
    const std::string psth = folder.File("psth.txt");
    const std::string missing = folder.File("gone.txt");
    const std::pair<std::string, QString> cases[] = {
        {psth, Q("\"" + psth + "\" holds no neuron parameters; nothing was loaded.")},
        {missing, Q("Unable to read file \"" + missing + "\": No such file or directory")},
    };
    for (const auto& [path, error] : cases) {
        dialogs.Errors.clear();
        dialogs.OpenAnswers = {Q(path)};
        Trigger(f, "menuLoadNeuronParameters");
        EXPECT_EQ(dialogs.Errors, QStringList{error});
        EXPECT_EQ(Shown(f), shown);
        EXPECT_EQ(f.windowTitle(), "Virelon");
    }
}

TEST_F(Settings, ALoadedFileWhoseBuildFailsIsReportedAndTheLoadStillFinishes)
{
    TVirelonMainForm& f = Started();
    // Parameter1 is the speed, and zero makes the build divide by zero. The page entry is there to
    // show that the load continues after that error: the PSTH tab must still come to the front.
    WriteFile(folder.File("zero.txt"), "[ReceptiveField]\nParameter1=0\n[VirelonDemo]\nActivePage=3\n");
    dialogs.OpenAnswers = {Q(folder.File("zero.txt"))};
    Trigger(f, "menuLoadNeuronParameters");
    EXPECT_EQ(dialogs.Errors, QStringList{"Floating point division by zero"});
    EXPECT_EQ(f.windowTitle(), "Virelon");
    EXPECT_EQ(EditOf(f, Param::Speed)->text(), "0");
    EXPECT_EQ(Pages(f)->currentWidget(), Page(f, "PSTHTabSheet"));
}

TEST_F(Settings, ALineEndingInALoneCrMeansTheSameAfterEveryClose)
{
    WriteFile(SettingsPath(), "[PSTH]\nTimeScale=0.5\r");
    std::vector<std::string> stored;
    // The first start reads the text as written above, the second reads what the first close made
    // of it.
    for (int run = 0; run < 2; ++run) {
        TVirelonMainForm& f = Started();
        EXPECT_EQ(f.model().TimeScale, 0.5) << "start " << run + 1;
        f.close();
        form.reset();
        // Reads the file into a fresh model without a window, so each entry in stored is what the
        // file means after that close. The trailing space in the "0.5 " check below keeps a value
        // like 0.55 from passing.
        Model m;
        ReadSettings(m, SettingsPath());
        stored.push_back(FloatToText(m.TimeScale) + " " + FloatToText(m.Speed) + " " + FloatToText(m.RadiusOfReceptiveField));
    }
    EXPECT_EQ(stored[0], stored[1]);
    EXPECT_EQ(stored[0].substr(0, 4), "0.5 ");
    EXPECT_NE(ReadFile(SettingsPath()).find("TimeScale=0.5\r"), std::string::npos);
}

TEST_F(Settings, AnUnreadableSettingsFileIsNamedOnceAtStartAndLeftAsItIs)
{
    const std::string text = "; my notes\n[Mine]\nkeep=this\n[ReceptiveField]\nParameter1=9\n";
    WriteFile(SettingsPath(), text);
    // File modes do not stop root from reading, so the window has to run without privileges for
    // mode 0 to have an effect, and that user needs access to the folder.
    GiveToUnprivileged(folder.Path());
    ::chmod(SettingsPath().c_str(), 0);
    const ChildRun run = RunUnprivileged([&] {
        TVirelonMainForm& f = Started();
        const std::string speedAtStart = FloatToText(f.model().Speed);
        // Gives the close a changed value to store; the file must stay untouched even so.
        SetTextAndCommit(f, Param::Speed, "7");
        f.close();
        // The checks outside go by this one text: messages, errors, title and start speed,
        // separated by "#". In the expected result the "##" stands for an empty error list, and
        // the final 11 is the default speed, not the 9 in the file.
        const std::string out = dialogs.Messages.join('|').toStdString() + "#" + dialogs.Errors.join('|').toStdString()
                                + "#" + f.windowTitle().toStdString() + "#" + speedAtStart;
        form.reset();
        return out;
    });
    ::chmod(SettingsPath().c_str(), 0600);
    // Comes after the mode is restored, since a skip leaves the test at once, and the file has to
    // be readable again for the comparison below.
    SKIP_UNLESS_RAN(run);
    EXPECT_EQ(run.Result, "The settings file \"" + SettingsPath()
                              + "\" cannot be read: Permission denied. Virelon starts with its default settings and "
                                "leaves that file as it is.##Virelon#11");
    EXPECT_EQ(ReadFile(SettingsPath()), text);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"virelon.ini"});
}

} // namespace
} // namespace virelon::test
