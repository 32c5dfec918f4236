// The Spikes tab: away until View > "Spike trains" puts it after the other tabs, and with it away
// the window, its pictures and its settings file as always; on, trials drawn from the PSTH, the
// raster's ticks where the spikes are, the seed and "New trials", the settings kept in their own
// section, the saves.

#include "support/ReportPages.h"
#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "app/spikes/SpikesPage.h"
#include "persistence/KeptCurvesFile.h"
#include "pictures/SpikesPicture.h"
#include "sound/SoundEngine.h"
#include "sound/SoundOutput.h"

#include <QCheckBox>
#include <QPushButton>
#include <QLabel>

#include <QAction>
#include <QPageSize>
#include <QPainter>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabBar>

namespace virelon::test {
namespace {

// Helpers for driving a real window with the Spikes tab. A test writes the settings file if it
// needs one, calls Started(), acts through menus, tabs and edits, then reads the page's state
// through Spikes() or the file through ClosedSettings(). The folder lasts for the whole test, so a
// second Started() reads what the first window left there.
class SpikesTab : public AppFixture {
protected:
    // Finds the page by name whether or not it is among the tabs, which is why indexOf() can be
    // asked about it while it is away.
    QWidget* SpikesPageWidget() { return Page(*form, "SpikesTabSheet"); }
    // The menu item toggles the view, so a second call takes the tab away again.
    void TurnOn() { Action(*form, "MenuSpikeTrains")->trigger(); }
    const SpikesPage& Spikes() { return form->Spikes(); }
    // Object names of the visible items in menu order, separators left out, so last() is the item
    // a user sees at the bottom.
    QStringList VisibleItems(const char* menu)
    {
        QStringList names;
        for (QAction* a : Find<QMenu>(menu)->actions())
            if (a->isVisible() && !a->isSeparator())
                names << a->objectName();
        return names;
    }
    // Closes the window and returns its settings file.
    std::string ClosedSettings()
    {
        // The window is closed and destroyed before the file is read, so whatever it writes on its
        // way out is included. Afterwards `form` is null: a test must call Started() again before
        // it uses any helper that reaches the window.
        form->close();
        form.reset();
        return ReadFile(SettingsPath());
    }
};

TEST_F(SpikesTab, AwayByDefaultAndTheWindowIsAsAlways)
{
    Started();
    EXPECT_EQ(Pages(*form)->count(), 5);
    // indexOf() answers -1 for a widget that is not one of the tabs; the page itself still exists.
    EXPECT_EQ(Pages(*form)->indexOf(SpikesPageWidget()), -1);
    EXPECT_FALSE(Pages(*form)->tabBar()->usesScrollButtons());
    for (const char* menu : {"MenuFile", "MenuEdit"})
        for (const QString& name : VisibleItems(menu))
            EXPECT_FALSE(name.contains(QStringLiteral("Spike"))) << name.toStdString();
    EXPECT_FALSE(Action(*form, "MenuSpikeTrains")->isChecked());
    ClickTab(*form, Page(*form, "PSTHTabSheet"));
    const std::string settings = ClosedSettings();
    EXPECT_EQ(settings.find("[Spikes]"), std::string::npos) << settings;
}

TEST_F(SpikesTab, OnItIsTheLastTabAndDrawsTrialsFromThePsth)
{
    Started();
    TurnOn();
    ASSERT_EQ(Pages(*form)->indexOf(SpikesPageWidget()), Pages(*form)->count() - 1);
    EXPECT_EQ(Pages(*form)->tabText(Pages(*form)->count() - 1), "Spikes");
    EXPECT_TRUE(VisibleItems("MenuFile").contains("MenuSaveSpikeTimes"));
    EXPECT_EQ(VisibleItems("MenuFile").last(), "menuExit");
    ClickTab(*form, SpikesPageWidget());
    // Trains() is dereferenced below, so the test stops here if showing the tab drew nothing.
    ASSERT_TRUE(Spikes().HasTrains());
    EXPECT_EQ(form->model().ShownImage, ShownPictures::SpikesImage);
    EXPECT_EQ(Spikes().DrawnFrom(), form->model().PSTHOutput);
    EXPECT_EQ(Spikes().Trains()->TrialCount(), 20);
    // The picture on screen is the stored Spikes picture itself, pixel for pixel, as long as no
    // cursor runs over it.
    EXPECT_EQ(Picture(*form)->Picture(), form->Pictures().Spikes);
    EXPECT_TRUE(Picture(*form)->accessibleDescription().startsWith("Spikes: raster of 20 trials, seed 1,"))
        << Picture(*form)->accessibleDescription().toStdString();

    // Away again while shown: the PSTH tab takes its place and the items go.
    TurnOn();
    EXPECT_EQ(Pages(*form)->indexOf(SpikesPageWidget()), -1);
    EXPECT_EQ(Pages(*form)->currentWidget(), Page(*form, "PSTHTabSheet"));
    // The shown image has to change together with the tab; left at SpikesImage, the window would
    // go on showing a raster whose tab is gone.
    EXPECT_EQ(form->model().ShownImage, 3);
    EXPECT_FALSE(VisibleItems("MenuFile").contains("MenuSaveSpikeTimes"));
}

TEST_F(SpikesTab, TheRastersTicksAreWhereTheSpikesAre)
{
    // A low rate, so that most pixel columns of a row hold no spike or one.
    WriteFile(SettingsPath(), "[PSTH]\nSpontaneousActivity=0.2\n[Spikes]\nTab=1\nTrials=7\n");
    Started();
    ClickTab(*form, SpikesPageWidget());
    // A reference into the page, valid here because nothing below redraws the trials.
    const spikes::SpikeTrains& trains = *Spikes().Trains();
    ASSERT_EQ(trains.TrialCount(), 7);
    const QImage& picture = form->Pictures().Spikes;
    const pictures::RasterGeometry g = pictures::StoredRasterGeometry(trains);
    for (int i = 0; i < trains.TrialCount(); ++i) {
        // Counts the spikes for each pixel column of this trial's row, column 0 being the left
        // edge of the raster's area. The index relies on g.X(t) staying inside the area's width
        // for each spike time.
        std::vector<int> spikesAt(static_cast<std::size_t>(g.Area.width()), 0);
        for (double t : trains.Trial(i))
            ++spikesAt[static_cast<std::size_t>(g.X(t) - g.Area.left())];
        for (int y = g.RowTop(i); y < g.RowBottom(i); ++y)
            for (int x = 0; x < g.Area.width(); ++x) {
                // Any pixel that is not pure white counts as part of a tick. Two spikes in one
                // column give a count of 2 but a single tick, so only "more than none" is
                // compared. The check works both ways: a tick without a spike fails as well as a
                // spike without a tick.
                const bool tick = picture.pixel(g.Area.left() + x, y) != qRgb(255, 255, 255);
                ASSERT_EQ(tick, spikesAt[static_cast<std::size_t>(x)] > 0) << "trial " << i << " column " << x;
            }
    }
}

TEST_F(SpikesTab, TheSeedIsShownChangeableAndNewTrialsDrawsTheNext)
{
    WriteFile(SettingsPath(), "[Spikes]\nTab=1\nTrials=3\n");
    Started();
    ClickTab(*form, SpikesPageWidget());
    auto* seed = Find<QLineEdit>("SpikeSeedEdit");
    EXPECT_EQ(seed->text(), "1");
    // Held by value, since the next commit replaces the page's trials.
    const spikes::SpikeTimes first = Spikes().Trains()->Times;

    TypeAndCommit(seed, "77");
    EXPECT_EQ(Spikes().Trains()->Settings.Seed, 77u);
    const spikes::SpikeTimes seventySeven = Spikes().Trains()->Times;
    EXPECT_NE(seventySeven, first);

    // "New trials" adds one to the seed, 77 to 78, and draws from that. The number in the edit
    // therefore names the trials on screen.
    QTest::mouseClick(Button(*form, "NewTrialsButton"), Qt::LeftButton);
    EXPECT_EQ(seed->text(), "78");
    EXPECT_NE(Spikes().Trains()->Times, seventySeven);

    // Going back to 77 after 78 must give the very same spike times: the trials depend on the seed
    // and not on how many draws came before.
    TypeAndCommit(seed, "77");
    EXPECT_EQ(Spikes().Trains()->Times, seventySeven);

    // Cleared so that the count below is of this refusal alone. 4294967296 is 2 to the power 32,
    // one more than the largest seed, 4294967295; the edit falls back to the last accepted text,
    // 77.
    dialogs.Messages.clear();
    TypeAndCommit(seed, "4294967296");
    EXPECT_EQ(seed->text(), "77");
    ASSERT_EQ(dialogs.Messages.size(), 1);
    EXPECT_TRUE(dialogs.Messages[0].contains("4294967295"));
}

TEST_F(SpikesTab, ItsSettingsLastInTheirOwnSectionAndBringTheTabBack)
{
    WriteFile(SettingsPath(), "[Spikes]\nTab=1\n");
    Started();
    ClickTab(*form, SpikesPageWidget());
    // Above 2147483647, so the seed would not survive a trip through a signed 32-bit integer on
    // its way to the file and back.
    TypeAndCommit(Find<QLineEdit>("SpikeSeedEdit"), "4000000000");
    TypeAndCommit(Find<QLineEdit>("RefractoryPeriodEdit"), "0.01");
    TypeAndCommit(Find<QLineEdit>("BinWidthEdit"), "1.5");
    const std::string settings = ClosedSettings();
    // The keys are looked for from the section's heading onwards, so that a key of the same name
    // in an earlier section cannot pass for one of these.
    const std::size_t section = settings.find("[Spikes]");
    ASSERT_NE(section, std::string::npos);
    for (const char* key : {"Seed=4000000000", "RefractoryPeriod=0.01", "BinWidth=1.5", "TabShown=1"})
        EXPECT_NE(settings.find(key, section), std::string::npos) << key;
    // The specified key keeps the PSTH tab.
    EXPECT_NE(settings.find("ActivePage=3"), std::string::npos);

    Started();
    EXPECT_EQ(Pages(*form)->currentWidget(), SpikesPageWidget());
    ASSERT_TRUE(Spikes().HasTrains());
    EXPECT_EQ(Spikes().Trains()->Settings.Seed, 4000000000u);
    // Read from the counted PSTH and not from the settings, so the restored width is shown to be
    // in use.
    EXPECT_EQ(Spikes().Counted()->Width, 1.5);
}

TEST_F(SpikesTab, HandEditedValuesItCannotUseAreSaidOnceAtStartAndReadAsDefaults)
{
    // Six values refused for different reasons: too many trials, a negative seed, a period that is
    // not finite, a zero width, a finite but far too large volume and a negative speed. Tab=1 is
    // good and still counts, so the tab is there despite its neighbours.
    WriteFile(SettingsPath(), "[Spikes]\nTab=1\nTrials=100000\nSeed=-3\nRefractoryPeriod=inf\nBinWidth=0\n"
                              "Volume=1e308\nPlaySpeed=-1\n");
    Started();
    const spikes::SpikesSettings& s = Spikes().Settings();
    EXPECT_EQ(s.Trials.Trials, spikes::DefaultTrials);
    EXPECT_EQ(s.Trials.Seed, spikes::DefaultSeed);
    EXPECT_EQ(s.Trials.Refractory, 0);
    EXPECT_EQ(s.BinWidth, spikes::DefaultBinWidth);
    EXPECT_EQ(s.Volume, spikes::DefaultVolume);
    EXPECT_EQ(s.PlaySpeed, spikes::DefaultPlaySpeed);
    // One message names all six refused entries, rather than one message for each.
    ASSERT_EQ(dialogs.Messages.size(), 1);
    for (const char* refused : {"Trials=100000", "Seed=-3", "RefractoryPeriod=inf", "BinWidth=0", "Volume=1e308",
                                "PlaySpeed=-1"})
        EXPECT_TRUE(dialogs.Messages[0].contains(QString::fromUtf8(refused))) << refused;
    EXPECT_TRUE(dialogs.Messages[0].contains("[Spikes]"));
    // Nothing of it is refused again when the tab is shown.
    for (int i = 0; i < 2; ++i) {
        ClickTab(*form, SpikesPageWidget());
        EXPECT_TRUE(Spikes().HasTrains());
        ClickTab(*form, Page(*form, "PSTHTabSheet"));
    }
    EXPECT_EQ(dialogs.Messages.size(), 1);
    // The hand edits the session did not change stay as they were written.
    const std::string settings = ClosedSettings();
    // The defaults are used in memory only; the refused text stays in the file because no edit
    // replaced it. A bin width that gives too many bins is treated differently: its replacement is
    // written to the file.
    EXPECT_NE(settings.find("RefractoryPeriod=inf"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Trials=100000"), std::string::npos) << settings;
}

TEST_F(SpikesTab, ABinWidthGivingTooManyBinsIsMendedOnceAtStartAndAfterATimeScaleChange)
{
    // 307.2 time units in bins of 0.0001: three million bins.
    WriteFile(SettingsPath(), "[Spikes]\nTab=1\nBinWidth=0.0001\n");
    Started();
    // The width is a valid number by itself and is refused only because of the number of bins it
    // gives, so this check needs the time scale as well as the [Spikes] section.
    EXPECT_EQ(Spikes().Settings().BinWidth, spikes::DefaultBinWidth);
    ASSERT_EQ(dialogs.Messages.size(), 1);
    EXPECT_TRUE(dialogs.Messages[0].contains("0.0001")) << dialogs.Messages[0].toStdString();
    EXPECT_EQ(Find<QLineEdit>("BinWidthEdit")->text(), "3");
    for (int i = 0; i < 2; ++i) {
        ClickTab(*form, SpikesPageWidget());
        ClickTab(*form, Page(*form, "PSTHTabSheet"));
    }
    EXPECT_EQ(dialogs.Messages.size(), 1);
    // The mended width is saved, so the next start has nothing to mend and no message to show.
    EXPECT_NE(ClosedSettings().find("BinWidth=3"), std::string::npos);

    // A width that fits the time scale it was typed at, until the time scale grows.
    WriteFile(SettingsPath(), "[PSTH]\nTimeScale=0.01\n[Spikes]\nTab=1\nBinWidth=0.0002\n");
    Started();
    ClickTab(*form, SpikesPageWidget());
    // The PSTH's 1024 steps of 0.01 span 10.24 time units, which makes 51200 bins of 0.0002:
    // accepted.
    ASSERT_EQ(Spikes().Counted()->Width, 0.0002);
    dialogs.Messages.clear();
    ClickTab(*form, Page(*form, "PSTHTabSheet"));
    // At 0.3 the span is 307.2 time units and the same width would give 1536000 bins. The width is
    // replaced by the default, with one message, however often the tab is shown afterwards.
    TypeAndCommit(Find<QLineEdit>("TimeScaleEdit"), "0.3");
    for (int i = 0; i < 2; ++i) {
        ClickTab(*form, SpikesPageWidget());
        ASSERT_TRUE(Spikes().HasTrains());
        EXPECT_EQ(Spikes().Counted()->Width, spikes::DefaultBinWidth);
        ClickTab(*form, Page(*form, "PSTHTabSheet"));
    }
    EXPECT_EQ(dialogs.Messages.size(), 1);
}

TEST_F(SpikesTab, TheLabReportHasTheSpikesOnlyOnceTrialsAreDrawn)
{
    Started();
    // The report's pages as images before the view is turned on, the baseline for both comparisons
    // below.
    const std::vector<QImage> unused = ReportPages(*form);
    TurnOn();
    EXPECT_EQ(ReportPages(*form), unused) << "the view alone changed the report";
    ClickTab(*form, SpikesPageWidget());
    const std::vector<QImage> withSpikes = ReportPages(*form);
    EXPECT_NE(withSpikes, unused);
    // The spikes may fit into space left on an existing page, so the number of pages need not
    // grow.
    EXPECT_GE(withSpikes.size(), unused.size());
}

TEST_F(SpikesTab, SavesWriteTheTextsAndPictureOfTheTrialsShown)
{
    WriteFile(SettingsPath(), "[Spikes]\nTab=1\nTrials=2\n");
    Started();
    ClickTab(*form, SpikesPageWidget());
    // Answers are used up in order, one for each save, so this list must follow the order of the
    // triggers below. Two names test the extension: "times.txt" ends up as times.csv and "counted"
    // as counted.csv.
    for (const char* name : {"times.txt", "counted", "raster.png", "figure.svg"})
        dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File(name)));
    Action(*form, "MenuSaveSpikeTimes")->trigger();
    Action(*form, "MenuSaveCountedPSTH")->trigger();
    Action(*form, "MenuSaveSpikesImage")->trigger();
    Action(*form, "MenuSaveSpikesFigure")->trigger();
    EXPECT_EQ(ReadFile(folder.File("times.csv")), Spikes().SpikeTimesText());
    EXPECT_EQ(ReadFile(folder.File("counted.csv")), Spikes().CountedPsthText());
    // QImage's comparison also looks at the pixel format, and a PNG may load in another one than
    // the stored picture's, so it is converted first.
    EXPECT_EQ(QImage(QString::fromStdString(folder.File("raster.png"))).convertToFormat(QImage::Format_RGB32),
              form->Pictures().Spikes);
    EXPECT_NE(ReadFile(folder.File("figure.svg")).find("<svg"), std::string::npos);
    EXPECT_EQ(dialogs.SaveFilters[0], "CSV file (*.csv)|*.csv|CSV file, decimal comma (*.csv)|*.csv|");
    // The filter's second entry: the same text in the decimal-comma form.
    dialogs.NextSaveFilterIndex = 2;
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("comma")));
    Action(*form, "MenuSaveCountedPSTH")->trigger();
    EXPECT_EQ(ReadFile(folder.File("comma.csv")), Spikes().CountedPsthText(CsvDialect::DecimalComma));
    EXPECT_TRUE(ReadFile(folder.File("comma.csv")).starts_with("bin start [time units];bin end [time units];"));
}

TEST_F(SpikesTab, AKeptPsthCarriesItsCountedPsthIntoThePictureAndTheKeptCurvesFile)
{
    // The view away: a kept PSTH is the rate alone, and its file as always.
    Started();
    ClickTab(*form, Page(*form, "PSTHTabSheet"));
    QTest::mouseClick(Button(*form, "KeepPSTHButton"), Qt::LeftButton);
    ASSERT_EQ(form->Kept().Psth.Size(), 1u);
    // No trials belong to a PSTH kept while the view is away, so the optional stays empty and the
    // kept curves file has no "Counted" keys.
    EXPECT_FALSE(form->Kept().Psth.Runs()[0].Counted.has_value());
    const std::string keptFile = KeptCurvesFileName(SettingsPath());
    EXPECT_EQ(ReadFile(keptFile).find("Counted"), std::string::npos);

    // The view on: the Spikes picture with that kept PSTH is the picture without it.
    TurnOn();
    ClickTab(*form, SpikesPageWidget());
    // A snapshot: QImage shares its pixels until one side changes, so later drawing does not alter
    // this copy.
    const QImage alone = form->Pictures().Spikes;
    // Empties the list, so that the PSTH kept further down is again number one and becomes
    // Runs()[0].
    QTest::mouseClick(Button(*form, "ClearKeptPSTHButton"), Qt::LeftButton);
    ClickTab(*form, SpikesPageWidget());
    EXPECT_EQ(form->Pictures().Spikes, alone);

    // Kept with the view on, at another seed: the counted PSTH of the trials the tab showed.
    ClickTab(*form, Page(*form, "PSTHTabSheet"));
    QTest::mouseClick(Button(*form, "KeepPSTHButton"), Qt::LeftButton);
    ASSERT_EQ(form->Kept().Psth.Size(), 1u);
    ASSERT_TRUE(form->Kept().Psth.Runs()[0].Counted.has_value());
    // Copied, because the window that owns it is destroyed before the comparison with the next
    // session's value.
    const KeptCounted counted = *form->Kept().Psth.Runs()[0].Counted;
    EXPECT_EQ(counted.Counts, Spikes().Counted()->Counts);
    EXPECT_EQ(counted.Seed, 1u);
    EXPECT_EQ(counted.BinWidth, spikes::DefaultBinWidth);
    ClickTab(*form, SpikesPageWidget());
    // Another seed for the tab's own trials, so that the kept ones, still at seed 1, can be told
    // from them in the file and the CSV.
    TypeAndCommit(Find<QLineEdit>("SpikeSeedEdit"), "2");
    const QImage withKept = form->Pictures().Spikes;
    EXPECT_NE(withKept, alone);
    EXPECT_TRUE(Picture(*form)->accessibleDescription().contains("; kept for comparison: "))
        << Picture(*form)->accessibleDescription().toStdString();
    const std::string written = ReadFile(keptFile);
    EXPECT_NE(written.find("CountedTrials=20\nCountedSeed=1\n"), std::string::npos) << written;
    // The counted PSTH's CSV sets the kept one's bins beside its own.
    const std::string csv = Spikes().CountedPsthText();
    const std::string header = csv.substr(0, csv.find("\r\n"));
    EXPECT_NE(header.find(",bin start: Kept 1 [time units],bin end: Kept 1 [time units],counted spike frequency: "
                          "Kept 1 [spikes per time unit]"),
              std::string::npos)
        << header;
    // Skips the two characters of the line end, to the start of the first data row.
    const std::size_t firstRow = csv.find("\r\n") + 2;
    const std::string row = csv.substr(firstRow, csv.find("\r\n", firstRow) - firstRow);
    // The first bin runs from 0 to 3, and its frequency is the count divided by trials times
    // width. With 30 spikes over 20 trials that is 30 / (20 * 3) = 0.5 per time unit.
    EXPECT_TRUE(row.ends_with(",0,3," + ExactNumberText(static_cast<double>(counted.Counts[0]) / (20 * 3.0)))) << row;
    EXPECT_NE(csv.find("# kept 1: Seed = 1"), std::string::npos) << csv;

    // It lasts to the next session, drawn over the trials shown then.
    form->close();
    form.reset();
    Started();
    ASSERT_EQ(form->Kept().Psth.Size(), 1u);
    ASSERT_TRUE(form->Kept().Psth.Runs()[0].Counted.has_value());
    EXPECT_EQ(*form->Kept().Psth.Runs()[0].Counted, counted);
    ClickTab(*form, SpikesPageWidget());
    // Equal only if the tab's own seed, 2, came back too and drew the same trials beneath the kept
    // PSTH.
    EXPECT_EQ(form->Pictures().Spikes, withKept);
}

} // namespace
} // namespace virelon::test

namespace virelon::test {
namespace {

// Tests of the sound, which must also run on a machine without a sound device: they either branch
// on Unavailable() or skip.
class SpikesSoundTab : public AppFixture {
protected:
    QCheckBox* Toggle() { return Find<QCheckBox>("SoundCheckBox"); }
};

TEST_F(SpikesSoundTab, OffByDefaultTheSoundSystemIsNeverAskedAndWithoutADeviceTheToggleSaysWhy)
{
    WriteFile(SettingsPath(), "[Spikes]\nTab=1\n");
    // Only the difference from this number matters, so requests made before this window existed do
    // no harm.
    const int asked = sound::EngineAsks();
    Started();
    EXPECT_FALSE(Toggle()->isChecked());
    EXPECT_TRUE(Toggle()->isEnabled());
    // The tab, its trials and the stimulus tab's moves without sound: no engine is made.
    ClickTab(*form, Page(*form, "SpikesTabSheet"));
    EXPECT_TRUE(form->Spikes().HasTrains());
    ClickTab(*form, Page(*form, "StimulusTabSheet"));
    Picture(*form)->setFocus();
    QTest::keyClick(Picture(*form), Qt::Key_Right, Qt::ShiftModifier);
    ClickTab(*form, Page(*form, "SpikesTabSheet"));
    EXPECT_EQ(sound::EngineAsks(), asked);

    // Clicks near the left edge, on the box itself. A check box reacts only over its box and
    // label, so the centre of a wide one could miss.
    QTest::mouseClick(Toggle(), Qt::LeftButton, {}, QPoint(8, Toggle()->height() / 2));
    ASSERT_TRUE(Toggle()->isChecked());
    EXPECT_GT(sound::EngineAsks(), asked);
    const QString unavailable = sound::SoundOutput::Unavailable();
    // Both outcomes are correct, depending on the machine. Without a device the toggle stays
    // checked but is disabled, and the label beside it gives the reason.
    if (unavailable.isEmpty()) {
        EXPECT_TRUE(Toggle()->isEnabled());
        EXPECT_TRUE(Button(*form, "PlayTrialsButton")->isEnabled());
    } else {
        EXPECT_FALSE(Toggle()->isEnabled());
        EXPECT_EQ(Find<QLabel>("SoundStatus")->text(), unavailable);
        EXPECT_FALSE(Button(*form, "PlayTrialsButton")->isEnabled());
    }
}

TEST_F(SpikesSoundTab, LiveTheSoundFollowsTheStimulusOnItsTab)
{
    if (const QString why = sound::SoundOutput::Unavailable(); !why.isEmpty())
        GTEST_SKIP() << "skipped: " << why.toStdString();
    WriteFile(SettingsPath(), "[Spikes]\nTab=1\nSound=1\nPlaySpeed=2\n");
    Started();
    ClickTab(*form, Page(*form, "StimulusTabSheet"));
    // Spikes() gives a const page while Sound() needs a mutable one, hence the cast.
    SpikesSound& sound = const_cast<SpikesPage&>(form->Spikes()).Sound();
    ASSERT_TRUE(sound.LiveRunning());
    const double before = sound.LiveClicksPerSecond();
    // Live clicks per second are the play speed times the floored rate: at speed 2, a rate of 10
    // would give 20 clicks. The tolerance is relative, a millionth of the value.
    EXPECT_NEAR(before, 2 * spikes::FlooredRate(form->model().PSTHOutput[195]), 1e-6 * before);
    // Onto the OFF surround by keys: the rate falls.
    Picture(*form)->setFocus();
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(Picture(*form), Qt::Key_Right, Qt::ShiftModifier);
    // Compared with the value taken before the moves, so the sound must have followed the stimulus
    // while it was running.
    EXPECT_LT(sound.LiveClicksPerSecond(), before);
    ClickTab(*form, Page(*form, "PSTHTabSheet"));
    EXPECT_FALSE(sound.LiveRunning());
    // The stream stays open, playing silence, so the next sound does not wait for the server.
    EXPECT_TRUE(sound.Output().IsOpen());
    EXPECT_FALSE(sound.Output().Playing());
    ClickTab(*form, Page(*form, "StimulusTabSheet"));
    EXPECT_TRUE(sound.LiveRunning());
    // Away with the tab, the stream closes.
    Action(*form, "MenuSpikeTrains")->trigger();
    EXPECT_FALSE(sound.LiveRunning());
    EXPECT_FALSE(sound.Output().IsOpen());
}

TEST_F(SpikesSoundTab, PlayTrialsMovesACursorOverTheRasterUntilTheTrialsEnd)
{
    if (const QString why = sound::SoundOutput::Unavailable(); !why.isEmpty())
        GTEST_SKIP() << "skipped: " << why.toStdString();
    // Three trials of 307.2 time units at 1000 per second: about a second of sound.
    WriteFile(SettingsPath(), "[Spikes]\nTab=1\nSound=1\nTrials=3\nPlaySpeed=1000\n");
    Started();
    ClickTab(*form, Page(*form, "SpikesTabSheet"));
    SpikesSound& sound = const_cast<SpikesPage&>(form->Spikes()).Sound();
    // The same button starts and stops the playing; its text tells which it will do next.
    QPushButton* play = Button(*form, "PlayTrialsButton");
    QTest::mouseClick(play, Qt::LeftButton);
    ASSERT_TRUE(sound.PlayingTrials());
    EXPECT_EQ(play->text(), "Stop");
    // The cursor shows as a difference between the picture on screen and the stored one, so it
    // must be drawn on a copy. Drawn into the stored picture, it would leave the two equal and
    // this wait would run to its bound.
    EXPECT_TRUE(WaitUntil([&] { return Picture(*form)->Picture() != form->Pictures().Spikes; })) << "no cursor drawn";
    EXPECT_TRUE(WaitUntil([&] { return !sound.PlayingTrials(); }));
    EXPECT_EQ(play->text(), "Play trials");
    EXPECT_EQ(Picture(*form)->Picture(), form->Pictures().Spikes) << "the cursor stayed";
}

} // namespace
} // namespace virelon::test
