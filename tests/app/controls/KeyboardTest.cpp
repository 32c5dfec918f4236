// The keyboard reaches every control: Tab and Shift+Tab leave the parameter edits (typing nothing)
// and the grids, so the buttons, bars and check boxes of each tab can be reached; Run experiment,
// Stop experiment and Show analysis have keys of their own, named in their tooltips and menu.

#include "ControlsFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <set>
#include <string>

namespace virelon::test {
namespace {

using Keyboard = ControlsWindow;

QWidget* Focused() { return QApplication::focusWidget(); }
std::string NameOf(QWidget* w) { return w ? w->objectName().toStdString() : std::string("(none)"); }

TEST_F(Keyboard, TabAndShiftTabLeaveEveryEditWithoutTypingIntoIt)
{
    Started();
    struct Direction {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Direction directions[] = {{"Tab", Qt::Key_Tab, Qt::NoModifier},
                                    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier}};
    int edits = 0;
    for (int i = 0; i < ParamCount; ++i) {
        NumberEdit* edit = Edit(static_cast<Param>(i));
        ShowTabOf(static_cast<Param>(i));
        if (!edit->isEnabled() || !edit->isVisible())
            continue; // the field radius, and the rotation with the disc
        ++edits;
        for (const Direction& d : directions) {
            SCOPED_TRACE(NameOf(edit) + " " + d.what);
            Enter(edit);
            const QString text = edit->text();
            QTest::keyClick(edit, d.key, d.modifiers);
            EXPECT_NE(Focused(), edit);
            EXPECT_EQ(edit->text(), text);
        }
    }
    EXPECT_GE(edits, 11);
    EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
}

TEST_F(Keyboard, TenTabsFromAnEditAndADigitTypesElsewhere)
{
    Started();
    NumberEdit* decay = Edit(Param::ExponentialDecay);
    Enter(decay);
    const QString text = decay->text();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(Focused(), Qt::Key_Tab);
    ASSERT_NE(Focused(), decay);
    Type(Focused(), QStringLiteral("9"));
    EXPECT_EQ(decay->text(), text);
}

// From the first edit of a tab, Tab walks through every control of the page and leaves the grid;
// Shift+Tab leaves it the other way.
TEST_F(Keyboard, EveryControlOfTheExperimentTabIsReachedAndTheGridLetsTabGo)
{
    TVirelonMainForm& fm = Started();
    Enter(Edit(Param::PSTHbegin));
    std::set<std::string> reached;
    QWidget* grid = Named<QWidget>(fm, "CircularStimulusOfVariableRadiusExperimentStringGrid");
    int leftGrid = 0;
    for (int i = 0; i < 80; ++i) {
        QWidget* before = Focused();
        QTest::keyClick(before, Qt::Key_Tab);
        if (before == grid && Focused() != grid)
            ++leftGrid;
        reached.insert(NameOf(Focused()));
    }
    for (const char* name : {"PSTHbeginTrackBar", "PSTHendLabeledEdit", "PSTHendTrackBar",
                             "CircularStimulusOfVariableRadiusExperimentButton",
                             "StopCircularStimulusOfVariableRadiusExperimentButton", "ShowAnalysisCheckBox",
                             "ResetCircularExperimentButton", "CircularStimulusOfVariableRadiusExperimentStringGrid"})
        EXPECT_TRUE(reached.contains(name)) << name;
    EXPECT_GE(leftGrid, 1) << "Tab never left the grid";

    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(Focused(), grid);
    EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
}

TEST_F(Keyboard, RunStopAndShowAnalysisHaveKeysNamedInTheirTooltipsAndMenu)
{
    TVirelonMainForm& fm = Started();
    // The menu comes after the program's others, before Help.
    QStringList menus;
    for (QAction* a : fm.menuBar()->actions())
        menus << a->menu()->objectName();
    EXPECT_EQ(menus.indexOf("MenuExperiment"), menus.indexOf("MenuHelp") - 1) << menus.join(' ').toStdString();
    EXPECT_GT(menus.indexOf("MenuExperiment"), menus.indexOf("MenuEdit"));

    struct Keyed {
        const char* control;
        const char* command;
        const char* key;
    };
    const Keyed keyed[] = {{"CircularStimulusOfVariableRadiusExperimentButton", "MenuRunExperiment", "F5"},
                           {"StopCircularStimulusOfVariableRadiusExperimentButton", "MenuStopExperiment", "Shift+F5"},
                           {"ShowAnalysisCheckBox", "MenuShowAnalysis", "Ctrl+Shift+A"}};
    for (const Keyed& k : keyed) {
        SCOPED_TRACE(k.control);
        EXPECT_TRUE(Named<QWidget>(fm, k.control)->toolTip().contains(QStringLiteral("(%1)").arg(k.key)));
        EXPECT_EQ(Find<QAction>(k.command)->shortcut().toString(), k.key);
    }

    // Stop from an edit on another tab: the request the button makes (the first sweep then ends
    // before its first radius).
    Enter(Edit(Param::DistanceToSoma));
    QTest::keyClick(Focused(), Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_TRUE(fm.model().ExperimentStopRequested);
    fm.model().ExperimentStopRequested = false;

    // Run from an edit on the field tab: the experiment's tab shows the sweep.
    Enter(Edit(Param::DistanceToSoma));
    const QString text = Edit(Param::DistanceToSoma)->text();
    QTest::keyClick(Focused(), Qt::Key_F5);
    EXPECT_EQ(Pages(fm)->currentWidget(), Page(fm, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    EXPECT_GT(fm.model().ExperimentRadiiComputed, 10);
    EXPECT_EQ(Edit(Param::DistanceToSoma)->text(), text);

    // Show analysis from an edit, back and forth; the menu item follows the box.
    auto* box = Named<QCheckBox>(fm, "ShowAnalysisCheckBox");
    const bool before = box->isChecked();
    Enter(Edit(Param::PSTHend));
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->isChecked(), !before);
    EXPECT_EQ(Find<QAction>("MenuShowAnalysis")->isChecked(), !before);
    box->click();
    EXPECT_EQ(Find<QAction>("MenuShowAnalysis")->isChecked(), before);
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

} // namespace
} // namespace virelon::test
