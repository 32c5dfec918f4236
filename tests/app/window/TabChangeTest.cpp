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
    const char* page;
    int shownImage;
    QImage TVirelonMainForm::StoredPictures::*picture;
    BuildCounts runs; // computations the selection ran
};

void SelectInTurn(TVirelonMainForm& f, const std::vector<Visit>& visits)
{
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        if (v.before)
            v.before(f);
        const BuildCounts before = Builds(f);
        ClickTab(f, Page(f, v.page));
        ASSERT_EQ(Pages(f)->currentWidget(), Page(f, v.page));
        EXPECT_EQ(f.model().ShownImage, v.shownImage);
        EXPECT_EQ(Picture(f)->Picture(), f.Pictures().*v.picture);
        EXPECT_EQ(Builds(f) - before, v.runs);
    }
}

using F = TVirelonMainForm;
using P = TVirelonMainForm::StoredPictures;

TEST_F(TabChange, EachPageShowsItsPictureAndRebuildsOnlyWhatIsStale)
{
    TVirelonMainForm& f = Started();
    // No sweep has run: the experiment picture is the blank one, unlike the three drawn ones.
    ASSERT_NE(f.Pictures().Experiment, f.Pictures().ReceptiveField);

    SelectInTurn(f, {
               // After the start-up every picture is current: pages only show their picture.
               {"stimulus", [](F& f) { f.model().PSTHNormalMode = false; }, "StimulusTabSheet", 2, &P::Stimulus,
                {0, 0, 0}},
               {"psth", nullptr, "PSTHTabSheet", 3, &P::Psth, {0, 0, 0}},
               {"experiment", nullptr, "CircularStimulusOfVariableRadiusExperimentTabSheet", 4, &P::Experiment,
                {0, 0, 0}},
               {"about keeps the experiment", nullptr, "AboutTabSheet", 4, &P::Experiment, {0, 0, 0}},
               {"field", nullptr, "ReceptiveFieldTabSheet", 1, &P::ReceptiveField, {0, 0, 0}},
               // A new field marks the stimulus and the PSTH stale.
               {"experiment is never rebuilt", [](F& f) { Button(f, "CreateNeuronButton")->click(); },
                "CircularStimulusOfVariableRadiusExperimentTabSheet", 4, &P::Experiment, {0, 0, 0}},
               {"stale stimulus", [](F& f) { f.model().PSTHNormalMode = false; }, "StimulusTabSheet", 2,
                &P::Stimulus, {1, 1, 0}},
               {"stale psth", nullptr, "PSTHTabSheet", 3, &P::Psth, {1, 1, 1}},
               {"stimulus rebuilt by the psth", nullptr, "StimulusTabSheet", 2, &P::Stimulus, {0, 0, 0}},
               {"stale field", [](F& f) { f.model().ReceptiveFieldStale = true; }, "ReceptiveFieldTabSheet", 1,
                &P::ReceptiveField, {1, 0, 0}},
           });
    EXPECT_TRUE(f.model().PSTHNormalMode); // set again by the second visit of the stimulus page
    EXPECT_FALSE(f.model().ReceptiveFieldStale);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(TabChange, AboutByHandOrByMenuKeepsTheLastPictureWhichTheCloseStores)
{
    TVirelonMainForm& f = Started();
    ClickTab(f, Page(f, "PSTHTabSheet"));
    const BuildCounts before = Builds(f);

    ClickTab(f, Page(f, "AboutTabSheet"));
    EXPECT_EQ(f.model().ShownImage, 3);
    EXPECT_EQ(Picture(f)->Picture(), f.Pictures().Psth);

    ClickTab(f, Page(f, "StimulusTabSheet"));
    QAction* about = Find<QAction>("MenuAbout");
    ASSERT_NE(about, nullptr);
    about->trigger();
    EXPECT_EQ(Pages(f)->currentWidget(), Page(f, "AboutTabSheet"));
    EXPECT_EQ(f.model().ShownImage, 2);
    EXPECT_EQ(Picture(f)->Picture(), f.Pictures().Stimulus);
    EXPECT_EQ(Builds(f), before);

    f.close();
    EXPECT_NE(ReadFile(SettingsPath()).find("ActivePage=2"), std::string::npos) << ReadFile(SettingsPath());
}

TEST_F(TabChange, PagesSelectedByTheProgramRunNoHandler)
{
    TVirelonMainForm& f = Started();
    // Stale pictures: a page's handler would rebuild its picture.
    ClickTab(f, Page(f, "StimulusTabSheet"));
    f.model().StimulusStale = true;
    const BuildCounts before = Builds(f);

    Action(f, "MenuAbout")->trigger();
    EXPECT_EQ(Pages(f)->currentWidget(), Page(f, "AboutTabSheet"));
    EXPECT_EQ(Builds(f), before);
    EXPECT_TRUE(f.model().StimulusStale);

    // The user's change runs the handler: the stimulus with its field.
    ClickTab(f, Page(f, "StimulusTabSheet"));
    EXPECT_EQ(Builds(f) - before, (BuildCounts{1, 1, 0}));
    EXPECT_FALSE(f.model().StimulusStale);
}

TEST_F(TabChange, TheHourGlassLastsAsLongAsTheChangeAlsoWhenABuildFails)
{
    TVirelonMainForm& f = Started();
    // The stale stimulus discards the PSTH table while the page change is in progress.
    std::vector<Qt::CursorShape> during;
    auto record = [&] { during.push_back(f.cursor().shape()); };
    QObject::connect(Named<StringGrid>(f, "PSTHStringGrid")->model(), &QAbstractItemModel::dataChanged, &f, record);
    QObject::connect(Named<StringGrid>(f, "PSTHStringGrid")->model(), &QAbstractItemModel::headerDataChanged, &f, record);

    f.model().StimulusStale = true;
    ClickTab(f, Page(f, "StimulusTabSheet"));
    ASSERT_FALSE(during.empty());
    EXPECT_EQ(during.front(), Qt::WaitCursor);
    EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);

    // A text in the speed edit that gives no wavelength: the build refuses it.
    ClickTab(f, Page(f, "ReceptiveFieldTabSheet"));
    EditOf(f, Param::Speed)->setText("0");
    f.model().StimulusStale = true;
    ClickTab(f, Page(f, "StimulusTabSheet"));
    EXPECT_EQ(dialogs.Errors, QStringList{"Floating point division by zero"});
    EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace virelon::test
