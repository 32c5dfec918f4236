// View > "Colour-blind safe colours": off by default and then every picture, legend text and
// settings key as always; on, the pictures and the legend in the safe palette, kept in a section
// of its own; off again, every picture byte for byte as before.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "pictures/Overlays.h"
#include "pictures/Palette.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace virelon::test {
namespace {

class ColourBlindSafe : public AppFixture {
protected:
    QAction* Choice() { return Find<QAction>("MenuColourBlindSafe"); }
    void Toggle()
    {
        // Through the menu as the user picks it.
        Choice()->trigger();
    }
    std::vector<QImage> Pictures() const
    {
        return {form->Pictures().ReceptiveField, form->Pictures().Stimulus, form->Pictures().Psth, form->Pictures().Experiment,
                Picture(*form)->Picture()};
    }
    QString Legend(const char* name) { return Find<QLabel>(name)->text(); }
    std::string SessionFile(bool useTheChoice)
    {
        TempFolder own;
        const std::string path = own.File("virelon.ini");
        Started(dialogs, path);
        ClickTab(*form, Page(*form, "StimulusTabSheet"));
        if (useTheChoice) {
            Toggle();
            Toggle();
        }
        form->close();
        form.reset();
        return ReadFile(path);
    }
};

TEST_F(ColourBlindSafe, TheViewMenuSitsBetweenEditAndHelpWithTheChoiceFirst)
{
    Create();
    QStringList titles;
    for (QAction* a : form->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "E&xperiment", "&Help"}));
    QMenu* view = Find<QMenu>("MenuView");
    ASSERT_FALSE(view->actions().isEmpty());
    EXPECT_EQ(view->actions().first(), Choice());
    EXPECT_EQ(Choice()->text(), "Colour-blind safe colours");
    EXPECT_TRUE(Choice()->isCheckable());
    EXPECT_FALSE(Choice()->isChecked());
}

TEST_F(ColourBlindSafe, OnRedrawsPicturesAndLegendOffRestoresThemByteForByte)
{
    Started();
    ClickTab(*form, Page(*form, "StimulusTabSheet"));
    const std::vector<QImage> before = Pictures();
    const QString onLegend = Legend("OnFieldLegend");

    Toggle();
    const pictures::Palette& safe = pictures::ColourBlindSafePalette;
    EXPECT_EQ(form->Pictures().ReceptiveField.pixel(250, 250), safe.onField);
    EXPECT_EQ(form->Pictures().ReceptiveField.pixel(356, 250), safe.rim);
    EXPECT_NE(form->Pictures().Stimulus, before[1]);
    EXPECT_EQ(Picture(*form)->Picture(), form->Pictures().Stimulus);
    EXPECT_EQ(Legend("OnFieldLegend"), "ON field (blue)");
    EXPECT_EQ(Legend("OffFieldLegend"), "OFF field (orange)");
    EXPECT_EQ(Legend("SignalOnLegend"), "signal ON (orange)");

    // The PSTH picture takes the palette too; its numbers stay.
    ClickTab(*form, Page(*form, "PSTHTabSheet"));
    const QImage safePsth = form->Pictures().Psth;
    Toggle();
    EXPECT_NE(form->Pictures().Psth, safePsth);
    EXPECT_TRUE(Pictures() == std::vector<QImage>({before[0], before[1], before[2], before[3], form->Pictures().Psth}));
    EXPECT_EQ(Legend("OnFieldLegend"), onLegend);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

// The choice picked in a running window draws what a start with it stored draws, and the copies
// on the clipboard are of the pictures shown.
TEST_F(ColourBlindSafe, APickedChoiceDrawsAsAStoredOne)
{
    WriteFile(SettingsPath(), "[View]\nColourBlindSafe=1\n");
    Started();
    EXPECT_TRUE(Choice()->isChecked());
    EXPECT_EQ(Legend("FieldEndLegend"), "end of field (white)");
    const std::vector<QImage> stored = Pictures();
    form->close();
    form.reset();

    TempFolder other;
    Started(dialogs, other.File("virelon.ini"));
    Toggle();
    EXPECT_TRUE(Pictures() == stored);

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("probe"));
    if (clipboard->text() != QStringLiteral("probe"))
        GTEST_SKIP() << "this platform's clipboard does not keep what is set";
    Action(*form, "MenuCopyNeuronFieldImage")->trigger();
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), stored[0]);
}

TEST_F(ColourBlindSafe, TheChoiceSurvivesARestartInItsOwnSectionAfterTheSpecifiedKeys)
{
    const std::string without = SessionFile(false);
    EXPECT_EQ(without.find("[View]"), std::string::npos) << without;

    Started();
    ClickTab(*form, Page(*form, "StimulusTabSheet"));
    Toggle();
    form->close();
    form.reset();
    const std::string with = ReadFile(SettingsPath());
    EXPECT_EQ(with, without + "\n[View]\nColourBlindSafe=1\n");

    Started();
    EXPECT_TRUE(Choice()->isChecked());
    EXPECT_EQ(form->Pictures().ReceptiveField.pixel(250, 250), pictures::ColourBlindSafePalette.onField);
    Toggle();
    form->close();
    form.reset();
    EXPECT_EQ(ReadFile(SettingsPath()), without + "\n[View]\nColourBlindSafe=0\n");

    // Switched on and off within one session, the choice leaves the file as if never used.
    EXPECT_EQ(SessionFile(true), without);
}

// The tooltips, which a screen reader also reads as the descriptions, name the colours shown.
TEST_F(ColourBlindSafe, TheTooltipsNameTheColoursShown)
{
    Started();
    ClickTab(*form, Page(*form, "ReceptiveFieldTabSheet"));
    const auto tip = [&](const char* name) { return Find<QWidget>(name)->toolTip(); };
    struct Case {
        const char* name;
        const char* standard;
        const char* safe;
    };
    const Case cases[] = {
        {"OnFieldLegend", "Green: light here raises", "Blue: light here raises"},
        {"OnFieldLegendSquare", "Green: light here raises", "Blue: light here raises"},
        {"OffFieldLegend", "Red: light here lowers", "Orange: light here lowers"},
        {"FieldEndLegendSquare", "Blue: the rim", "White: the rim"},
        // One meaning a colour: blue is ON in the field and in the PSTH, orange only OFF.
        {"SignalOnLegend", "Yellow bars: points while", "Blue bars: points while"},
        {"SignalOffLegend", "Gray bars: points after", "Dark gray bars: points after"},
        {"OutputImage", "green ON field, red OFF field, blue rim. Light on green raises the firing, light on red",
         "blue ON field, orange OFF field, white rim. Light on blue raises the firing, light on orange"},
    };
    for (bool safe : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << (safe ? " safe" : " standard"));
            EXPECT_TRUE(tip(c.name).contains(QString::fromUtf8(safe ? c.safe : c.standard))) << tip(c.name).toStdString();
            EXPECT_FALSE(tip(c.name).contains(QString::fromUtf8(safe ? c.standard : c.safe))) << tip(c.name).toStdString();
        }
        Toggle();
    }
    // The picture's tooltip follows the PSTH shown too.
    ClickTab(*form, Page(*form, "PSTHTabSheet"));
    QHelpEvent hover(QEvent::ToolTip, QPoint(10, 10), Picture(*form)->mapToGlobal(QPoint(10, 10)));
    Toggle();
    QApplication::sendEvent(Picture(*form), &hover);
    EXPECT_TRUE(tip("OutputImage").contains("Blue bars while the stimulus is on, dark gray after"))
        << tip("OutputImage").toStdString();
}

// A range change shows the PSTH with its two markers; a palette switch redraws both.
TEST_F(ColourBlindSafe, TheRangeMarkersStayOverThePsthThroughASwitch)
{
    Started();
    ClickTab(*form, Page(*form, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    BarOf(*form, Param::PSTHbegin)->SetPosition(20);
    const QImage standard = Picture(*form)->Picture();
    const auto withMarkers = [&] {
        QImage expected = form->Pictures().Psth.copy();
        pictures::DrawRangeMarkers(expected, form->model().PlotLeft, form->model().PSTHbegin, form->model().PSTHend);
        return expected;
    };
    ASSERT_EQ(form->model().PSTHbegin, 20);
    ASSERT_NE(standard, form->Pictures().Psth);
    ASSERT_EQ(standard, withMarkers());

    Toggle();
    EXPECT_EQ(Picture(*form)->Picture(), withMarkers());
    EXPECT_NE(Picture(*form)->Picture(), standard);
    Toggle();
    EXPECT_EQ(Picture(*form)->Picture(), standard);

    // Once another picture is shown, a switch shows that one.
    ClickTab(*form, Page(*form, "ReceptiveFieldTabSheet"));
    Toggle();
    EXPECT_EQ(Picture(*form)->Picture(), form->Pictures().ReceptiveField);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

} // namespace
} // namespace virelon::test
