// Selecting a page: which picture the image area shows, and which computation runs first because
// its picture is out of date.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QTabWidget>

#include <functional>

namespace virelon::test {
namespace {

using TabChange = AppFixture;

struct Visit {
    const char* what;
    std::function<void(TVirelonMainForm&)> before; // set-up, may be empty
    QWidget* TVirelonMainForm::*page;
    int shownImage;
    QImage TVirelonMainForm::*picture;
    BuildCounts runs; // computations the selection ran
};

void SelectInTurn(TVirelonMainForm& f, const std::vector<Visit>& visits)
{
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        if (v.before)
            v.before(f);
        const BuildCounts before = Builds(f);
        ClickTab(f, f.*v.page);
        ASSERT_EQ(f.NeuronPageControl->currentWidget(), f.*v.page);
        EXPECT_EQ(f.m.ShownImage, v.shownImage);
        EXPECT_EQ(f.OutputImage->Picture(), f.*v.picture);
        EXPECT_EQ(Builds(f) - before, v.runs);
    }
}

using F = TVirelonMainForm;

TEST_F(TabChange, EachPageShowsItsPictureAndRebuildsOnlyWhatIsStale)
{
    TVirelonMainForm& f = Started();
    // A mark that only the stored experiment picture carries.
    f.ExperimentBitmap.setPixelColor(3, 3, QColor(1, 2, 3));

    SelectInTurn(f, {
               // After the start-up every picture is current: pages only show their picture.
               {"stimulus", [](F& f) { f.m.PSTHNormalMode = false; }, &F::StimulusTabSheet, 2, &F::StimulusBitmap,
                {0, 0, 0}},
               {"psth", nullptr, &F::PSTHTabSheet, 3, &F::PSTHBitmap, {0, 0, 0}},
               {"experiment", nullptr, &F::CircularStimulusOfVariableRadiusExperimentTabSheet, 4, &F::ExperimentBitmap,
                {0, 0, 0}},
               {"about keeps the experiment", nullptr, &F::AboutTabSheet, 4, &F::ExperimentBitmap, {0, 0, 0}},
               {"field", nullptr, &F::ReceptiveFieldTabSheet, 1, &F::ReceptiveFieldBitmap, {0, 0, 0}},
               // A new field marks the stimulus and the PSTH stale.
               {"experiment is never rebuilt", [](F& f) { f.CreateNeuronButtonClick(); },
                &F::CircularStimulusOfVariableRadiusExperimentTabSheet, 4, &F::ExperimentBitmap, {0, 0, 0}},
               {"stale stimulus", [](F& f) { f.m.PSTHNormalMode = false; }, &F::StimulusTabSheet, 2,
                &F::StimulusBitmap, {1, 1, 0}},
               {"stale psth", nullptr, &F::PSTHTabSheet, 3, &F::PSTHBitmap, {1, 1, 1}},
               {"stimulus rebuilt by the psth", nullptr, &F::StimulusTabSheet, 2, &F::StimulusBitmap, {0, 0, 0}},
               {"stale field", [](F& f) { f.m.ReceptiveFieldStale = true; }, &F::ReceptiveFieldTabSheet, 1,
                &F::ReceptiveFieldBitmap, {1, 0, 0}},
           });
    EXPECT_TRUE(f.m.PSTHNormalMode); // set again by the second visit of the stimulus page
    EXPECT_FALSE(f.m.ReceptiveFieldStale);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(TabChange, AboutByHandOrByMenuKeepsTheLastPictureWhichTheCloseStores)
{
    TVirelonMainForm& f = Started();
    ClickTab(f, f.PSTHTabSheet);
    const BuildCounts before = Builds(f);

    ClickTab(f, f.AboutTabSheet);
    EXPECT_EQ(f.m.ShownImage, 3);
    EXPECT_EQ(f.OutputImage->Picture(), f.PSTHBitmap);

    ClickTab(f, f.StimulusTabSheet);
    QAction* about = Find<QAction>("MenuAbout");
    ASSERT_NE(about, nullptr);
    about->trigger();
    EXPECT_EQ(f.NeuronPageControl->currentWidget(), f.AboutTabSheet);
    EXPECT_EQ(f.m.ShownImage, 2);
    EXPECT_EQ(f.OutputImage->Picture(), f.StimulusBitmap);
    EXPECT_EQ(Builds(f), before);

    f.close();
    EXPECT_NE(ReadFile(SettingsPath()).find("ActivePage=2"), std::string::npos) << ReadFile(SettingsPath());
}

TEST_F(TabChange, PagesSelectedByTheProgramRunNoHandler)
{
    TVirelonMainForm& f = Started();
    int changes = 0;
    auto counting = [&changes, handler = f.SavedPageChangeHandler] {
        ++changes;
        handler();
    };
    f.SavedPageChangeHandler = counting;
    f.NeuronPageControlOnChange = counting;

    f.MenuAboutClick();
    EXPECT_EQ(f.NeuronPageControl->currentWidget(), f.AboutTabSheet);
    f.m.ShownImage = 3;
    f.ApplyStateToControls();
    EXPECT_EQ(f.NeuronPageControl->currentWidget(), f.PSTHTabSheet);
    EXPECT_EQ(changes, 0);

    ClickTab(f, f.StimulusTabSheet);
    EXPECT_EQ(changes, 1);
}

TEST_F(TabChange, TheHourGlassLastsAsLongAsTheChangeAlsoWhenABuildFails)
{
    TVirelonMainForm& f = Started();
    // The stale stimulus discards the PSTH table while the page change is in progress.
    std::vector<Qt::CursorShape> during;
    auto record = [&] { during.push_back(f.cursor().shape()); };
    QObject::connect(f.PSTHStringGrid->model(), &QAbstractItemModel::dataChanged, &f, record);
    QObject::connect(f.PSTHStringGrid->model(), &QAbstractItemModel::headerDataChanged, &f, record);

    f.m.StimulusStale = true;
    ClickTab(f, f.StimulusTabSheet);
    ASSERT_FALSE(during.empty());
    EXPECT_EQ(during.front(), Qt::WaitCursor);
    EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);

    // A text in the speed edit that gives no wavelength: the build refuses it.
    ClickTab(f, f.ReceptiveFieldTabSheet);
    f.Edit(Param::Speed)->setText("0");
    f.m.StimulusStale = true;
    ClickTab(f, f.StimulusTabSheet);
    EXPECT_EQ(dialogs.Errors, QStringList{"Floating point division by zero"});
    EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace virelon::test
