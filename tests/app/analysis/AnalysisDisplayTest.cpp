// "Show analysis" on the experiment tab: off by default and then nothing of the tab, the picture
// or the settings file changes; on, the measures in a panel and the fitted curve over the picture;
// off again, everything as before.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "pictures/Pictures.h"
#include "pictures/FitStyle.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QTextDocumentFragment>

#include <vector>

namespace virelon::test {
namespace {

// A range that ends after the last arrival, so the panel has no note to show. Tests that want the
// note leave this section out. It stands first in the settings files below, which lets a test
// check that the saved file still begins with it.
const std::string RangeForTheWholeResponse = "[CircularStimulusExperiment]\n"
                                             "begin_PSTH_circular_stimulus_of_variable_radius_experiment=100\n"
                                             "end_PSTH_circular_stimulus_of_variable_radius_experiment=195\n";

// The helpers look their widgets up at each call instead of keeping pointers, because some tests
// destroy the window with form.reset() and start a second one.
class AnalysisDisplay : public AppFixture {
protected:
    QCheckBox* Box() { return Find<QCheckBox>("ShowAnalysisCheckBox"); }
    QLabel* Panel() { return Find<QLabel>("AnalysisPanel"); }
    // The panel holds HTML. As plain text each table cell becomes a line of its own, so a caption
    // is followed by its values, which is what the tests that split at line breaks rely on.
    QString PanelText() { return QTextDocumentFragment::fromHtml(Panel()->text()).toPlainText(); }
    QRect GridGeometry() { return Named<StringGrid>(*form, "CircularStimulusOfVariableRadiusExperimentStringGrid")->geometry(); }
    // Row by row, both columns, so that two readings can be compared as a whole.
    std::vector<QString> GridCells()
    {
        std::vector<QString> cells;
        auto* grid = Named<StringGrid>(*form, "CircularStimulusOfVariableRadiusExperimentStringGrid");
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < 2; ++c)
                cells.push_back(grid->Cells(c, r));
        return cells;
    }
    // The experiment picture as the experiment alone draws it from the window's results.
    QImage PlainChart(int lastComputed = pictures::LastDrawnRadius)
    {
        QImage picture = pictures::MakeStoredPicture();
        pictures::DrawExperimentChart(form->model(), picture, lastComputed);
        return picture;
    }
    void ShowExperimentTab()
    {
        ClickTab(*form, Page(*form, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    }
    // Clicks near the left edge, on the box itself. The default position is the middle of the
    // widget, which can lie beyond the caption of a wide check box, where a click does not toggle
    // it.
    void Click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
};

// One pixel of exactly the pen's colour is enough. Only the difference of Gaussians is looked for,
// so this says nothing about a curve of the other model.
bool HasFitColour(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == pictures::FitPen(sim::SummationModel::DifferenceOfGaussians, 2).color())
                return true;
    return false;
}

TEST_F(AnalysisDisplay, OffTheTabPictureAndSettingsAreTheExperimentsOwn)
{
    // Written before the window starts, since the settings are read at the start.
    WriteFile(SettingsPath(), RangeForTheWholeResponse);
    TVirelonMainForm& f = Started();
    ShowExperimentTab();
    EXPECT_FALSE(Box()->isChecked());
    EXPECT_FALSE(Panel()->isVisible());
    // The position and size of the grid while the panel is hidden; the same rectangle has to come
    // back when the box is unchecked.
    const QRect gridAsBuilt(8, 4, 488, 224);
    EXPECT_EQ(GridGeometry(), gridAsBuilt);

    Button(f, "CircularStimulusOfVariableRadiusExperimentButton")->click();
    const QImage plain = PlainChart();
    // The stored picture and the one on screen are checked separately, as either could be changed
    // without the other.
    EXPECT_TRUE(f.Pictures().Experiment == plain);
    EXPECT_TRUE(Picture(f)->Picture() == plain);
    EXPECT_FALSE(Panel()->isVisible());
    // Taken before the box is touched, to show afterwards that switching the analysis on and off
    // leaves the results in the grid alone.
    const std::vector<QString> cells = GridCells();

    // No new run is started after this click: the panel and the fitted curve have to come from the
    // results already there.
    Click(Box());
    ASSERT_TRUE(Box()->isChecked());
    EXPECT_TRUE(Panel()->isVisible());
    // The grid gives up room for the panel. bottom() is the last row inside the rectangle, so the
    // strict comparison still allows the two to touch.
    EXPECT_LT(GridGeometry().bottom(), Find<QScrollArea>("AnalysisPanelArea")->geometry().top());
    EXPECT_TRUE(PanelText().contains("Suppression index")) << PanelText().toStdString();
    EXPECT_TRUE(HasFitColour(f.Pictures().Experiment));
    EXPECT_TRUE(Picture(f)->Picture() == f.Pictures().Experiment);

    Click(Box());
    ASSERT_FALSE(Box()->isChecked());
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_EQ(GridGeometry(), gridAsBuilt);
    // Compared with the picture from before the first click, so any trace of the fit left behind
    // would show.
    EXPECT_TRUE(f.Pictures().Experiment == plain);
    EXPECT_TRUE(Picture(f)->Picture() == plain);
    EXPECT_EQ(GridCells(), cells);
}

TEST_F(AnalysisDisplay, ASessionThatNeverChecksTheBoxWritesNoAnalysisSection)
{
    // An unrelated section goes along, so the file has content besides the range when the session
    // saves it.
    const std::string before = RangeForTheWholeResponse + "\n[Unknown]\nkept=1\n";
    WriteFile(SettingsPath(), before);
    TVirelonMainForm& f = Started();
    Button(f, "CircularStimulusOfVariableRadiusExperimentButton")->click();
    // The file is read only after the window is closed and destroyed, when the session has
    // finished writing.
    form->close();
    form.reset();
    const std::string after = ReadFile(SettingsPath());
    // Searches the whole file for the word, so a stray key outside a section of that name would
    // fail too.
    EXPECT_EQ(after.find("Analysis"), std::string::npos) << after;
    EXPECT_TRUE(after.starts_with(RangeForTheWholeResponse)) << after;
}

// A kept curve gets its own column beside the current one, with the numbers it had while it was
// the current curve.
TEST_F(AnalysisDisplay, EachKeptCurveHasAColumn)
{
    WriteFile(SettingsPath(), RangeForTheWholeResponse + "\n[Analysis]\nShowAnalysis=1\n");
    TVirelonMainForm& f = Started();
    ShowExperimentTab();
    Button(f, "CircularStimulusOfVariableRadiusExperimentButton")->click();
    const QString alone = PanelText();
    const QStringList aloneLines = alone.split('\n');
    // The line after the caption is the value of the only curve shown so far.
    const auto at = aloneLines.indexOf(QStringLiteral("Preferred radius"));
    // indexOf gives -1 for a missing caption, and the line after it would then be the wrong one.
    ASSERT_GE(at, 0) << alone.toStdString();
    const QString preferred = aloneLines[at + 1];
    // Kept before the parameter changes, so the kept curve belongs to the first distance and the
    // next run to 30.
    QTest::mouseClick(Button(f, "KeepCurveButton"), Qt::LeftButton);
    SetTextAndCommit(f, Param::DistanceToSoma, QStringLiteral("30"));
    ShowExperimentTab();
    Button(f, "CircularStimulusOfVariableRadiusExperimentButton")->click();
    const QStringList lines = PanelText().split('\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("Current run")));
    // The kept column is headed by the distance its curve was computed with, not by the new one.
    EXPECT_TRUE(lines.contains(QStringLiteral("Distance to soma 18"))) << PanelText().toStdString();
    // Caption, current value, kept value.
    const auto row = lines.indexOf(QStringLiteral("Preferred radius"));
    ASSERT_GE(row, 0);
    // Guards the reading two lines below the caption, where the kept value stands.
    ASSERT_LT(row + 2, lines.size());
    EXPECT_EQ(lines[row + 2], preferred);
    // Without this difference the check above would also pass if both columns showed the same
    // curve.
    EXPECT_NE(lines[row + 1], preferred) << "the current curve of Distance to soma 30 peaks elsewhere";
}

TEST_F(AnalysisDisplay, TheBoxIsKeptInItsOwnSection)
{
    const std::string before = RangeForTheWholeResponse + "\n[Analysis]\nShowAnalysis=1\n";
    WriteFile(SettingsPath(), before);
    TVirelonMainForm& f = Started();
    ShowExperimentTab();
    EXPECT_TRUE(Box()->isChecked());
    EXPECT_TRUE(Panel()->isVisible());
    // The box is on from the settings but nothing has run, so the panel has to explain why it is
    // empty.
    EXPECT_EQ(PanelText(), "The analysis follows when the experiment has run.");

    Button(f, "CircularStimulusOfVariableRadiusExperimentButton")->click();
    EXPECT_TRUE(PanelText().contains("Preferred radius")) << PanelText().toStdString();
    EXPECT_FALSE(PanelText().contains("Note:")) << "the range 100 to 195 ends after the last arrival";
    form->close();
    form.reset();
    // The session's other values follow the specified keys; the section stays as it was.
    const std::string kept = ReadFile(SettingsPath());
    // The line break in front makes sure the section still starts on a line of its own.
    EXPECT_NE(kept.find("\n[Analysis]\nShowAnalysis=1\n"), std::string::npos) << kept;

    // A second session on the file the first one saved, this time to switch the box off.
    Started();
    ShowExperimentTab();
    Click(Box());
    ASSERT_FALSE(Box()->isChecked());
    form->close();
    form.reset();
    // The expected file is the first session's with a single digit changed; 14 is the length of
    // "ShowAnalysis=1". The comparison covers the whole file, so the second session may not add,
    // drop or reorder anything else.
    std::string unchecked = kept;
    unchecked.replace(kept.find("ShowAnalysis=1"), 14, "ShowAnalysis=0");
    EXPECT_EQ(ReadFile(SettingsPath()), unchecked);
}

TEST_F(AnalysisDisplay, TheDefaultRangeIsExplained)
{
    // No range is given, so the built-in one applies, and it ends too early for the whole
    // response.
    WriteFile(SettingsPath(), "[Analysis]\nShowAnalysis=1\n");
    TVirelonMainForm& f = Started();
    Button(f, "CircularStimulusOfVariableRadiusExperimentButton")->click();
    EXPECT_TRUE(PanelText().contains("Note: the range ends at time 8.7, before the last arrival at 9.8: the curve "
                                     "shows only the rising response."))
        << PanelText().toStdString();
}

// A stop before the first radius computes nothing: the panel says why there are no measures and
// no fit is drawn.
TEST_F(AnalysisDisplay, NothingComputedNothingFitted)
{
    WriteFile(SettingsPath(), "[Analysis]\nShowAnalysis=1\n");
    TVirelonMainForm& f = Started();
    // Stop is pressed before the run is started: the request has to be still standing when the run
    // begins, so that it ends before its first radius.
    Button(f, "StopCircularStimulusOfVariableRadiusExperimentButton")->click();
    Button(f, "CircularStimulusOfVariableRadiusExperimentButton")->click();
    EXPECT_TRUE(PanelText().contains("Undefined: fewer than 4 radii computed.")) << PanelText().toStdString();
    // Catches a measure printed as a fraction such as 0.00; the reason itself contains no such
    // text.
    EXPECT_FALSE(PanelText().contains("0.")) << "no number is shown for an undefined measure";
    EXPECT_FALSE(HasFitColour(f.Pictures().Experiment));
    // -1 as the last computed radius gives the chart without any result, so neither a curve nor a
    // fit may have been drawn.
    EXPECT_TRUE(f.Pictures().Experiment == PlainChart(-1));
}

} // namespace
} // namespace virelon::test
