// Tooltips: every control a user can reach explains itself, and the picture's tooltip follows the
// picture it shows.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "controls/ParameterTable.h"
#include "model/NumberText.h"

#include <QHelpEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolTip>

#include <set>

namespace virelon::test {
namespace {

using Tooltips = AppFixture;

// What a pointer resting on `w` would show.
QString ShownTip(QWidget* w, QPoint at)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(Tooltips, EveryNamedWidgetTheUserCanReachHasOne)
{
    TVirelonMainForm& f = Started();
    // The grating shows the rotation controls; each page in turn shows its own widgets.
    ClickRadio(Find<QRadioButton>("GratingStimulusRadioButton"));
    std::set<QString> checked;
    for (int page = 0; page < Pages(f)->count(); ++page) {
        ClickTab(f, Pages(f)->widget(page));
        for (QWidget* w : f.findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || !w->isVisibleTo(&f))
                continue;
            checked.insert(name);
            EXPECT_FALSE(w->toolTip().trimmed().isEmpty()) << name.toStdString();
        }
        EXPECT_FALSE(Pages(f)->tabToolTip(page).isEmpty()) << page;
    }
    // The loop did reach the controls of every page and the legend.
    for (const char* name : {"RotationOfStimulusEdit", "PSTHendTrackBar", "SpeedEdit_Label", "PSTHStringGrid",
                             "AboutMemo", "SignalOffLegendSquare", "OutputImage", "MainMenu1"})
        EXPECT_TRUE(checked.count(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(checked.count(QStringLiteral("CreateNeuronButton"))); // never shown
}

TEST_F(Tooltips, ThePictureAndTheGridsShowWhatTheyHold)
{
    TVirelonMainForm& f = Started();
    std::set<QString> pictureTips;
    for (QWidget* page : {Page(f, "ReceptiveFieldTabSheet"), Page(f, "StimulusTabSheet"), Page(f, "PSTHTabSheet"),
                          Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet")}) {
        ClickTab(f, page);
        const QString tip = ShownTip(Picture(f), QPoint(250, 250));
        EXPECT_FALSE(tip.isEmpty()) << page->objectName().toStdString();
        pictureTips.insert(tip);
        if (page == Page(f, "StimulusTabSheet")) {
            EXPECT_TRUE(tip.contains(QStringLiteral("Drag"))) << tip.toStdString();
        }
    }
    EXPECT_EQ(pictureTips.size(), 4u);

    // Over a cell, the grid's own tooltip says what a row is.
    ClickTab(f, Page(f, "PSTHTabSheet"));
    EXPECT_EQ(ShownTip(Named<StringGrid>(f, "PSTHStringGrid")->viewport(), QPoint(30, 30)), Named<StringGrid>(f, "PSTHStringGrid")->toolTip());
    QToolTip::hideText();
}

// Each parameter's label, edit and bar state the range the window gives its bar, read from the
// bars themselves: a range changed in the table or in the window cannot leave a stale tooltip. The
// field radius is a result; the largest radius the build can find is checked with the simulation.
TEST_F(Tooltips, EachParameterStatesTheRangeOfItsBarAndItsCaption)
{
    TVirelonMainForm& f = Started();
    for (const ParameterRow& row : ParameterTable) {
        SCOPED_TRACE(row.Name);
        const QLabel* label = LabelOf(f, row.Id);
        const TrackBar* bar = BarOf(f, row.Id);
        const std::string bottom = FloatToText(static_cast<double>(bar->Min()) / row.Scale);
        std::string range;
        switch (row.Top) {
        case RangeTop::BarMax: range = bottom + " to " + FloatToText(static_cast<double>(bar->Max()) / row.Scale); break;
        case RangeTop::LargestFieldRadius: range = bottom + " to " + IntToText(LargestFieldRadius); break;
        case RangeTop::SwitchOffPoint:
            EXPECT_EQ(bar->Max(), f.model().TurnOffSignalPSTHResponse);
            range = bottom + " up to the point where the stimulus is switched off";
            break;
        }
        for (const QWidget* w : {static_cast<const QWidget*>(label), static_cast<const QWidget*>(EditOf(f, row.Id)),
                                 static_cast<const QWidget*>(bar)})
            EXPECT_TRUE(w->toolTip().contains(QString::fromStdString(range)))
                << w->objectName().toStdString() << ": " << w->toolTip().toStdString() << " lacks " << range;
        EXPECT_EQ(label->text().toStdString(), row.Caption);
    }
}

// The edits take no minus sign: where a range reaches below 0, the edit says how to get there.
TEST_F(Tooltips, EditsOfNegativeRangesSayHowToReachThem)
{
    TVirelonMainForm& f = Started();
    for (const ParameterRow& row : ParameterTable) {
        const QString tip = EditOf(f, row.Id)->toolTip();
        EXPECT_EQ(tip.contains(QStringLiteral("no minus sign")), row.Enabled && BarOf(f, row.Id)->Min() < 0)
            << row.Name << ": " << tip.toStdString();
    }
}

} // namespace
} // namespace virelon::test
