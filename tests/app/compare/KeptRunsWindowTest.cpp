// Runs kept for comparison in the window: "Keep curve" and "Keep PSTH" (and Ctrl+K), the kept runs
// drawn under the current one with a legend and listed in columns of their own, "Clear kept",
// the ninth keep, the file they last in, and loading a kept run's parameters. With nothing kept
// the window is exactly what it is without them.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "model/NumberText.h"
#include "persistence/CsvText.h"
#include "persistence/KeptCurvesFile.h"
#include "pictures/KeptOverlay.h"
#include "pictures/Pictures.h"

#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <ostream>
#include <vector>

// Grid cells print as their text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace virelon::test {
namespace {

// The helpers read the window through `form`, so they work only between Started() and
// form.reset(). KeptFile() needs just the settings path, so a test can still look at the file once
// the window is gone.
class KeptRunsWindow : public AppFixture {
protected:
    StringGrid* ExperimentGrid() { return Named<StringGrid>(*form, "CircularStimulusOfVariableRadiusExperimentStringGrid"); }
    void ShowTab(QWidget* page) { ClickTab(*form, page); }
    void RunSweep() { Button(*form, "CircularStimulusOfVariableRadiusExperimentButton")->click(); }
    std::string KeptFile() const { return KeptCurvesFileName(SettingsPath()); }
    // Draws the current results afresh with no kept runs handed to the drawing. Comparing this
    // image with the window's is pixel by pixel, so a single overlay or legend pixel, or a frame
    // grown for a kept curve, makes the two differ.
    QImage PlainExperimentChart()
    {
        QImage picture = pictures::MakeStoredPicture();
        pictures::DrawExperimentChart(form->model(), picture);
        return picture;
    }
    QImage PlainPsthChart()
    {
        QImage picture = pictures::MakeStoredPicture();
        // The chart is drawn from a copy, so the check cannot alter the model the window is
        // showing.
        Model copy = form->model();
        pictures::DrawPsthChart(copy, picture);
        return picture;
    }
    // The column of a grid as texts, rows 1 to `rows`.
    static std::vector<QString> Column(StringGrid* grid, int column, int rows)
    {
        std::vector<QString> cells;
        // Row 0 holds the column's heading, so the first text returned is that of row 1.
        for (int r = 1; r <= rows; ++r)
            cells.push_back(grid->Cells(column, r));
        return cells;
    }
    // What the experiment's grid lists for the current results, rows 1 to `rows`.
    std::vector<QString> ResultTexts(int rows)
    {
        std::vector<QString> cells;
        // Row r lists the result with index r. The result at index 0 is left out, which keeps
        // these texts in step with Column() over the same number of rows.
        for (int r = 1; r <= rows; ++r)
            cells.push_back(QString::fromStdString(FloatToText(form->model().ExperimentResults[static_cast<std::size_t>(r)])));
        return cells;
    }
};

// Counts exact matches only. Pixels blended with their surroundings at the edge of a line do not
// count, so the tests ask for more than zero rather than for a certain number.
int PixelsOf(const QImage& picture, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

TEST_F(KeptRunsWindow, NothingKeptLeavesPicturesGridsAndFilesAsTheyAre)
{
    TVirelonMainForm& f = Started();
    ShowTab(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    // Before the first sweep there is no curve to keep and none to clear, so both buttons start
    // disabled. The sweep enables keeping alone.
    EXPECT_FALSE(Named<QPushButton>(f, "KeepCurveButton")->isEnabled());
    EXPECT_FALSE(Named<QPushButton>(f, "ClearKeptCurvesButton")->isEnabled());
    RunSweep();
    EXPECT_TRUE(Named<QPushButton>(f, "KeepCurveButton")->isEnabled());
    EXPECT_TRUE(f.Pictures().Experiment == PlainExperimentChart());
    EXPECT_EQ(ExperimentGrid()->ColCount(), 2);
    ShowTab(Page(f, "PSTHTabSheet"));
    // The PSTH needs no run button: its keep button is enabled as soon as the tab is shown.
    EXPECT_TRUE(Named<QPushButton>(f, "KeepPSTHButton")->isEnabled());
    EXPECT_TRUE(f.Pictures().Psth == PlainPsthChart());
    EXPECT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->ColCount(), 2);
    EXPECT_EQ(Named<QProgressBar>(f, "ExperimentProgressBar")->text(), "100%");
    // The window is closed and destroyed before the folder is examined, so anything written on the
    // way out is counted too.
    form->close();
    form.reset();
    EXPECT_FALSE(std::filesystem::exists(KeptFile()));
    EXPECT_EQ(folder.EntryCount(), 1u) << "only the settings file";
}

TEST_F(KeptRunsWindow, KeepChangeRunKeepClearAndANinthKeep)
{
    TVirelonMainForm& f = Started();
    ShowTab(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    RunSweep();
    // A sweep has results for the radii 0 up to, but not including, the field radius rounded down.
    // With a field radius of 10.4 these are 0 to 9, and rows 1 to 9 are compared: 10 - 1 = 9.
    const int rows = FloorToInt32(f.model().RadiusOfReceptiveField) - 1;
    // Taken as texts now, because the next sweep replaces the results in the model.
    const std::vector<QString> atDefaults = ResultTexts(rows);
    QTest::mouseClick(Named<QPushButton>(f, "KeepCurveButton"), Qt::LeftButton);
    // The same curve kept: the picture now has its legend and the kept curve's colour.
    EXPECT_EQ(ExperimentGrid()->ColCount(), 3);
    // The kept run has the same parameters as the current one, so there is no difference to name
    // it by and it gets its number instead.
    EXPECT_EQ(ExperimentGrid()->Cells(2, 0), "Kept 1");
    EXPECT_EQ(Column(ExperimentGrid(), 2, rows), atDefaults);
    EXPECT_GT(PixelsOf(f.Pictures().Experiment, pictures::KeptCurveStyle(0).Colour), 0);
    EXPECT_TRUE(Picture(f)->Picture() == f.Pictures().Experiment);

    SetTextAndCommit(f, Param::DistanceToSoma, QStringLiteral("30"));
    ShowTab(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    RunSweep();
    // The number of rows is worked out again from the model after the change, since the length of
    // a sweep follows the field radius. The kept column is still compared over the rows of its own
    // sweep.
    const int rows30 = FloorToInt32(f.model().RadiusOfReceptiveField) - 1;
    EXPECT_EQ(ExperimentGrid()->ColCount(), 3);
    // The heading depends on the current parameters. Now that the current distance is 30, the kept
    // run is named by the parameter that differs and by its own value, 18, without being kept
    // again.
    EXPECT_EQ(ExperimentGrid()->Cells(2, 0), "Distance to soma 18");
    EXPECT_EQ(Column(ExperimentGrid(), 1, rows30), ResultTexts(rows30));
    EXPECT_EQ(Column(ExperimentGrid(), 2, rows), atDefaults);
    // The current curve is drawn as specified in the frame grown for the kept one, on top.
    EXPECT_FALSE(f.Pictures().Experiment == PlainExperimentChart());
    EXPECT_GT(PixelsOf(f.Pictures().Experiment, pictures::KeptCurveStyle(0).Colour), 0);

    QTest::mouseClick(Named<QPushButton>(f, "KeepCurveButton"), Qt::LeftButton);
    EXPECT_EQ(ExperimentGrid()->ColCount(), 4);
    EXPECT_EQ(ExperimentGrid()->Cells(2, 0), "Distance to soma 18");
    // This run was kept at 30, which is also the current distance, so it goes by its number. The
    // number counts the keeps, and the first run goes on being named by its difference.
    EXPECT_EQ(ExperimentGrid()->Cells(3, 0), "Kept 2");
    EXPECT_GT(PixelsOf(f.Pictures().Experiment, pictures::KeptCurveStyle(1).Colour), 0);

    // Two runs are kept already, so keeps 3 to 8 fill the eight places. With the two columns that
    // are there without kept runs, the grid has 8 + 2 = 10.
    for (int keep = 3; keep <= 8; ++keep)
        QTest::mouseClick(Named<QPushButton>(f, "KeepCurveButton"), Qt::LeftButton);
    EXPECT_EQ(ExperimentGrid()->ColCount(), 10);
    // A keep that pushes nothing out leaves the text of the finished sweep in the bar.
    EXPECT_EQ(Named<QProgressBar>(f, "ExperimentProgressBar")->text(), "100%");
    QTest::mouseClick(Named<QPushButton>(f, "KeepCurveButton"), Qt::LeftButton); // the ninth takes the first's place
    EXPECT_EQ(ExperimentGrid()->ColCount(), 10);
    // The newest run stands in the column of the one it replaces, and the other columns do not
    // move up.
    EXPECT_EQ(ExperimentGrid()->Cells(2, 0), "Kept 9");
    EXPECT_EQ(Named<QProgressBar>(f, "ExperimentProgressBar")->text(), "Kept 9 replaces kept 1, the oldest: 8 at most.");

    QTest::mouseClick(Named<QPushButton>(f, "ClearKeptCurvesButton"), Qt::LeftButton);
    EXPECT_EQ(ExperimentGrid()->ColCount(), 2);
    // Clearing also takes back the message about the replaced run.
    EXPECT_EQ(Named<QProgressBar>(f, "ExperimentProgressBar")->text(), "100%");
    EXPECT_TRUE(f.Pictures().Experiment == PlainExperimentChart());
    EXPECT_TRUE(Picture(f)->Picture() == PlainExperimentChart());
    EXPECT_FALSE(Named<QPushButton>(f, "ClearKeptCurvesButton")->isEnabled());
    // No run of either kind is left, so the file is gone altogether rather than left behind empty.
    EXPECT_FALSE(std::filesystem::exists(KeptFile()));
}

TEST_F(KeptRunsWindow, CtrlKKeepsThePsthShownAndOnlyThere)
{
    TVirelonMainForm& f = Started();
    ShowTab(Page(f, "ReceptiveFieldTabSheet"));
    QTest::keyClick(&f, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(f.Kept().Empty());

    ShowTab(Page(f, "PSTHTabSheet"));
    // A copy, since the edit of the spontaneous activity further down computes a new PSTH.
    const std::vector<double> first = f.model().PSTHOutput;
    // Also from an edit, whose own Ctrl+K would delete to the end of its line.
    NumberEdit* edit = EditOf(f, Param::TimeScale);
    edit->setFocus(Qt::MouseFocusReason);
    // With the cursor at the start, deleting to the end of the line would empty the edit. The
    // unchanged "0.3" therefore shows that the key reached the window's shortcut and not the
    // edit's.
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "0.3");
    ASSERT_EQ(f.Kept().Psth.Size(), 1u);
    EXPECT_EQ(f.Kept().Psth.Runs()[0].Values, first);
    EXPECT_TRUE(Picture(f)->accessibleDescription().endsWith("; kept for comparison: Kept 1"))
        << Picture(f)->accessibleDescription().toStdString();
    EXPECT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->ColCount(), 3);
    EXPECT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->Cells(2, 0), "Kept 1");

    SetTextAndCommit(f, Param::SpontaneousActivity, QStringLiteral("10"));
    // Committing the edit is enough for a new PSTH. Column 1 follows it, while the kept column
    // holds the old numbers and is now named by the old value, 30.
    EXPECT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->Cells(2, 0), "Spontaneous activity 30");
    EXPECT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->Cells(2, 5), QString::fromStdString(FloatToText(first[5])));
    EXPECT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->Cells(1, 5), QString::fromStdString(FloatToText(f.model().PSTHOutput[5])));
    EXPECT_GT(PixelsOf(f.Pictures().Psth, pictures::KeptCurveStyle(0).Colour), 0);
    // The experiment's curves are a kind of their own.
    EXPECT_TRUE(f.Kept().Experiment.Empty());

    QTest::mouseClick(Named<QPushButton>(f, "ClearKeptPSTHButton"), Qt::LeftButton);
    EXPECT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->ColCount(), 2);
    EXPECT_TRUE(f.Pictures().Psth == PlainPsthChart());
}

TEST_F(KeptRunsWindow, KeptRunsLastAcrossSessionsBesideTheSettings)
{
    TVirelonMainForm& f = Started();
    ShowTab(Page(f, "PSTHTabSheet"));
    QTest::mouseClick(Named<QPushButton>(f, "KeepPSTHButton"), Qt::LeftButton);
    const std::vector<double> kept = f.model().PSTHOutput;
    // The file is there while the window is still open, so a keep is written at once and does not
    // wait for the close.
    ASSERT_TRUE(std::filesystem::exists(KeptFile()));
    form->close();
    form.reset();
    EXPECT_EQ(ReadFile(SettingsPath()).find("Kept"), std::string::npos) << "the settings hold none of it";

    // The second window starts on the same folder. The first reference is dangling after the
    // reset, hence a new one.
    TVirelonMainForm& again = Started();
    ASSERT_EQ(again.Kept().Psth.Size(), 1u);
    // The numbers are compared as doubles without tolerance, so writing and reading the file must
    // not round them.
    EXPECT_EQ(again.Kept().Psth.Runs()[0].Values, kept);
    EXPECT_EQ(Named<StringGrid>(again, "PSTHStringGrid")->ColCount(), 3);
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

TEST_F(KeptRunsWindow, ADamagedFileIsReportedOnceAndLeftAsItIs)
{
    const std::string damaged = "[psth 1]\nSpeed=fast\n";
    // Written before Started(), because the file is read at the start.
    WriteFile(KeptFile(), damaged);
    TVirelonMainForm& f = Started();
    ASSERT_EQ(dialogs.Messages.size(), 1);
    EXPECT_TRUE(dialogs.Messages[0].startsWith("The kept curves file \"" + QString::fromStdString(KeptFile())))
        << dialogs.Messages[0].toStdString();
    ShowTab(Page(f, "PSTHTabSheet"));
    QTest::mouseClick(Named<QPushButton>(f, "KeepPSTHButton"), Qt::LeftButton);
    EXPECT_EQ(f.Kept().Psth.Size(), 1u); // kept for the session
    form->close();
    form.reset();
    // Neither the keep made in this session nor the close may write over a file that could not be
    // read.
    EXPECT_EQ(ReadFile(KeptFile()), damaged);
    EXPECT_EQ(dialogs.Messages.size(), 1);
}

TEST_F(KeptRunsWindow, AHostileFileIsRefusedAtStartAndNothingOfItReachesTheSettings)
{
    // Each name but the last is a file of the test data. The last stands for a folder lying where
    // the file should be.
    for (const char* name : {"nan-parameter", "inf-parameter", "huge-range-end", "number-near-int-max", "huge-value",
                             "good-then-inf", "a folder"}) {
        SCOPED_TRACE(name);
        // The path is emptied before each round, whatever the round before left there. A path that
        // does not exist is no error here.
        std::filesystem::remove_all(KeptFile());
        // Stays empty for the folder, which has no contents to compare at the end of the round.
        std::string before;
        if (std::string(name) == "a folder") {
            std::filesystem::create_directory(KeptFile());
        } else {
            before = ReadFile(std::string(VIRELON_TEST_DATA) + "/hostile/" + name + ".kept-curves");
            WriteFile(KeptFile(), before);
        }
        // Messages add up over the rounds, and each round expects exactly one.
        dialogs.Messages.clear();
        TVirelonMainForm& f = Started();
        ASSERT_EQ(dialogs.Messages.size(), 1);
        EXPECT_TRUE(dialogs.Messages[0].startsWith("The kept curves file")) << dialogs.Messages[0].toStdString();
        EXPECT_TRUE(f.Kept().Empty());
        ShowTab(Page(f, "PSTHTabSheet"));
        QTest::mouseClick(Named<QPushButton>(f, "KeepPSTHButton"), Qt::LeftButton);
        form->close();
        form.reset();
        EXPECT_EQ(dialogs.Messages.size(), 1) << "reported once, at start";
        EXPECT_TRUE(dialogs.Errors.isEmpty());
        if (!before.empty())
            EXPECT_EQ(ReadFile(KeptFile()), before);
        // Read only after the close, when the settings have been written. The searches cover the
        // whole file, names as well as values, and heed upper and lower case.
        const std::string settings = ReadFile(SettingsPath());
        EXPECT_EQ(settings.find("Nan"), std::string::npos) << settings;
        EXPECT_EQ(settings.find("Inf"), std::string::npos) << settings;
    }
    // The last round leaves a folder at the path.
    std::filesystem::remove_all(KeptFile());
}

TEST_F(KeptRunsWindow, TheContextMenuLoadsAKeptRunsParameters)
{
    TVirelonMainForm& f = Started();
    ShowTab(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    // Even on a tab that can keep runs there is no menu, not an empty one, until something is
    // kept.
    EXPECT_EQ(f.KeptRunsMenu(&f), nullptr);
    RunSweep();
    QTest::mouseClick(Named<QPushButton>(f, "KeepCurveButton"), Qt::LeftButton);
    SetTextAndCommit(f, Param::DistanceToSoma, QStringLiteral("30"));
    ShowTab(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    RunSweep();

    std::unique_ptr<QMenu> menu(f.KeptRunsMenu(&f));
    ASSERT_NE(menu, nullptr);
    auto* load = menu->findChild<QAction*>(QStringLiteral("LoadKeptParameters1"));
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->text(), "Load neuron parameters of \u201cDistance to soma 18\u201d");
    load->trigger();
    // Both the model and the edit must be back at 18: a load that changed only one of them would
    // leave the window showing a value it does not compute with.
    EXPECT_EQ(f.model().DistanceToSoma, DefaultDistanceToSoma);
    EXPECT_EQ(EditOf(f, Param::DistanceToSoma)->text(), "18");
    EXPECT_EQ(f.windowTitle(), "Virelon");
    EXPECT_TRUE(dialogs.Errors.isEmpty());

    // The picture's own context menu is that one, on the tab that has kept runs only.
    emit Picture(f)->customContextMenuRequested(QPoint(450, 20));
    auto* shown = f.findChild<QMenu*>(QStringLiteral("KeptRunsMenu"));
    ASSERT_NE(shown, nullptr);
    // One kept run gives one action.
    EXPECT_EQ(shown->actions().size(), 1);
    shown->close();
    ShowTab(Page(f, "PSTHTabSheet"));
    EXPECT_EQ(f.KeptRunsMenu(&f), nullptr);
}

TEST_F(KeptRunsWindow, TheSavedCsvHasTheKeptCurvesBesideTheCurrentOne)
{
    TVirelonMainForm& f = Started();
    ShowTab(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    RunSweep();
    const std::vector<double> atDefaults = f.model().ExperimentResults;
    // The analysis of the curve while it is the current one, as its own CSV gives it.
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("alone")));
    // Filter 2 saves as .csv and filter 1 as .txt. The extension is added to the name, which is
    // given without one.
    dialogs.NextSaveFilterIndex = 2;
    Action(f, "MenuSaveExperimentData")->trigger();
    std::vector<std::string> analysisAlone;
    {
        std::istringstream in(ReadFile(folder.File("alone") + ".csv"));
        // The file's lines end in "\r\n" and getline removes only the "\n", so each collected line
        // still ends in "\r". That is why the search below appends just "\n". Dropping the first
        // two characters turns "# analysis: x" into "analysis: x", ready to follow "# curve 2: ".
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("# analysis: "))
                analysisAlone.push_back(line.substr(2));
    }
    // Without this check an empty list would let the loop over the analysis lines pass without
    // comparing anything.
    ASSERT_GT(analysisAlone.size(), 30u);
    QTest::mouseClick(Named<QPushButton>(f, "KeepCurveButton"), Qt::LeftButton);
    SetTextAndCommit(f, Param::DistanceToSoma, QStringLiteral("30"));
    ShowTab(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    RunSweep();
    const std::vector<double> at30 = f.model().ExperimentResults;
    // The rows run to the longer of the two sweeps, whichever that is.
    const int largest = std::max(FloorToInt32(f.model().RadiusOfReceptiveField), FloorToInt32(DefaultRadiusOfReceptiveField));

    const std::string name = folder.File("both");
    dialogs.SaveAnswers.push_back(QString::fromStdString(name));
    dialogs.NextSaveFilterIndex = 2;
    Action(f, "MenuSaveExperimentData")->trigger();
    const std::string csv = ReadFile(name + ".csv");
    // The current run is curve 1, and the kept ones are numbered from 2 in the same file.
    EXPECT_NE(csv.find("# curve 1 = current run\r\n"), std::string::npos);
    EXPECT_NE(csv.find("# curve 2 = Distance to soma 18\r\n"), std::string::npos);
    EXPECT_NE(csv.find("# curve 2: Distance to soma (DistanceToSoma) [pixels] = 18\r\n"), std::string::npos);
    EXPECT_NE(csv.find("# curve 1: Distance to soma (DistanceToSoma) [pixels] = 30\r\n"), std::string::npos);
    // The kept curve is analysed as it was while current; the current one has its own analysis.
    for (const std::string& line : analysisAlone)
        EXPECT_NE(csv.find("# curve 2: " + line + "\n"), std::string::npos) << line;
    EXPECT_NE(csv.find("# curve 1: analysis: PreferredRadius = "), std::string::npos);
    // Every radius of either sweep, with the numbers of the two runs.
    for (int r = 0; r < largest; ++r) {
        // A radius beyond a run's own sweep gives an empty cell. With field radii of 10 for the
        // current run and 7 for the kept one, radius 8 reads "8,<value>,".
        auto cell = [&](const std::vector<double>& results, double fieldRadius) {
            return r < FloorToInt32(fieldRadius) ? ExactNumberText(results[static_cast<std::size_t>(r)]) : std::string();
        };
        // The line end in front ties the row to the start of a line. Without it, the row for
        // radius 1 could be found inside that for radius 11.
        const std::string row = "\r\n" + std::to_string(r) + "," + cell(at30, f.model().RadiusOfReceptiveField) + ","
                                + cell(atDefaults, DefaultRadiusOfReceptiveField) + "\r\n";
        EXPECT_NE(csv.find(row), std::string::npos) << row;
    }
    // The plain text stays the specified one.
    dialogs.SaveAnswers.push_back(QString::fromStdString(name));
    dialogs.NextSaveFilterIndex = 1;
    Action(f, "MenuSaveExperimentData")->trigger();
    EXPECT_EQ(ReadFile(name + ".txt").find("Distance"), std::string::npos);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(KeptRunsWindow, AFailedWriteIsReportedAndLosesNothing)
{
    TVirelonMainForm& f = Started();
    ShowTab(Page(f, "PSTHTabSheet"));
    QTest::mouseClick(Named<QPushButton>(f, "KeepPSTHButton"), Qt::LeftButton);
    const std::string before = ReadFile(KeptFile());
    // A folder where the new file would go: the rename cannot replace it, as root too.
    std::filesystem::rename(KeptFile(), KeptFile() + ".moved");
    std::filesystem::create_directory(KeptFile());
    QTest::mouseClick(Named<QPushButton>(f, "KeepPSTHButton"), Qt::LeftButton);
    // A failed write counts as an error, whereas an unreadable file at the start is reported as a
    // message.
    ASSERT_EQ(dialogs.Errors.size(), 1);
    // The run is kept in the window although it could not be written.
    EXPECT_EQ(f.Kept().Psth.Size(), 2u);
    EXPECT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->ColCount(), 4);
    EXPECT_TRUE(std::filesystem::is_directory(KeptFile()));
    EXPECT_EQ(folder.EntryCount(), 2u) << "the moved file and the folder: no temporary file left";
    // Removing a folder this way works only if it is empty, so this step also fails if something
    // was written into it.
    std::filesystem::remove(KeptFile());
    std::filesystem::rename(KeptFile() + ".moved", KeptFile());
    EXPECT_EQ(ReadFile(KeptFile()), before);
}

// "Save figure..." draws the kept curves as the picture does, named as the grid names them.
TEST_F(KeptRunsWindow, TheSavedFigureDrawsAndNamesTheKeptCurves)
{
    TVirelonMainForm& f = Started();
    ShowTab(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    RunSweep();
    const std::string name = folder.File("curves");
    dialogs.SaveAnswers.push_back(QString::fromStdString(name));
    dialogs.NextSaveFilterIndex = 1;
    Action(f, "MenuSaveFigure")->trigger();
    // Read before the second save, which goes to the same name and replaces this file.
    const std::string none = ReadFile(name + ".svg");
    QTest::mouseClick(Named<QPushButton>(f, "KeepCurveButton"), Qt::LeftButton);
    SetTextAndCommit(f, Param::DistanceToSoma, QStringLiteral("30"));
    ShowTab(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    RunSweep();
    dialogs.SaveAnswers.push_back(QString::fromStdString(name));
    // The file exists by now, so the question whether to replace it needs an answer.
    dialogs.ReplaceAnswers = {true};
    Action(f, "MenuSaveFigure")->trigger();
    const std::string svg = ReadFile(name + ".svg");
    EXPECT_EQ(none.find("Distance to soma 18"), std::string::npos);
    EXPECT_NE(svg.find("Distance to soma 18"), std::string::npos);
    EXPECT_NE(svg.find("current run"), std::string::npos);
    // The colour is taken from the style the picture uses, so the figure is held to the same
    // colour as the window without repeating its value here.
    const std::string keptStroke = "stroke=\"" + pictures::KeptCurveStyle(0).Colour.name().toStdString() + "\"";
    EXPECT_NE(svg.find(keptStroke), std::string::npos);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

} // namespace
} // namespace virelon::test
