// The keyboard beyond the edits: menu shortcuts, mnemonics and tab changes work while an edit has
// the focus, and never type into it.

#include "ControlsFixture.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

namespace virelon::test {
namespace {

using Shortcuts = ControlsWindow;

// Sends each shortcut to a focused edit and looks for the command's effect, then checks that the
// edit's text is the same as before. Ctrl+Q comes last because it closes the window the other
// cases need.
TEST_F(Shortcuts, EachRunsItsCommandFromAnEditWithoutTypingIntoIt)
{
    TVirelonMainForm& fm = Started();
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Tells whether the command ran, judged by its effect: a recorded file dialog, the
        // clipboard or the current page. It is called after the key press and reads the state of
        // that moment.
        std::function<bool()> ran;
    };
    const Case cases[] = {
        {"Ctrl+O loads neuron parameters", Qt::Key_O, Qt::ControlModifier, [&] { return dialogs.OpenFilters.size() == 1; }},
        {"Ctrl+S saves neuron parameters", Qt::Key_S, Qt::ControlModifier, [&] { return dialogs.SaveFilters.size() == 1; }},
        {"Ctrl+Shift+C copies the PSTH data", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier,
         [&] { return QGuiApplication::clipboard()->text().startsWith(QStringLiteral("0\t ")); }},
        {"F1 shows About", Qt::Key_F1, Qt::NoModifier,
         [&] { return Pages(fm)->currentWidget() == Page(fm, "AboutTabSheet"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that a count of 1 can only come from this key press.
        dialogs.OpenFilters.clear();
        dialogs.SaveFilters.clear();
        // A known text, so that PSTH data left on the clipboard earlier cannot pass for a fresh
        // copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        NumberEdit* edit = Edit(Param::DistanceToSoma);
        Enter(edit);
        const QString text = edit->text();
        // QTest offers the key to the shortcuts before the widget gets it, so a matching shortcut
        // takes the press away from the edit.
        QTest::keyClick(edit, c.key, c.modifiers);
        EXPECT_TRUE(c.ran());
        EXPECT_EQ(edit->text(), text);
    }
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
    EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();

    // Ctrl+Q exits, also from an edit.
    Enter(Edit(Param::Speed));
    QTest::keyClick(Edit(Param::Speed), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(fm.isVisible());
}

TEST_F(Shortcuts, CtrlTabAndCtrlShiftTabStepThroughTheTabsFromAnEdit)
{
    TVirelonMainForm& fm = Started();
    QTabWidget* tabs = Pages(fm);
    const int count = tabs->count();
    struct Step {
        Param from; // the edit with the focus
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        // The change of the tab index, 1 forward or -1 back.
        int step;
    };
    // Shift+Tab arrives as Backtab on most keyboards; both go back.
    const Step steps[] = {
        {Param::DistanceToSoma, Qt::ControlModifier, Qt::Key_Tab, 1},
        {Param::RadiusOfStimulus, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab, -1},
        {Param::DistanceToSoma, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Tab, -1}, // wraps to the last
    };
    // The steps build on one another: the first goes from tab 0 to 1, the second back to 0, and
    // the third from 0 round to the last.
    for (const Step& s : steps) {
        NumberEdit* edit = Edit(s.from);
        Enter(edit);
        const int before = tabs->currentIndex();
        const QString text = edit->text();
        QTest::keyClick(edit, s.key, s.modifiers);
        // Adding the count before the remainder keeps a step back from going negative: from tab 0,
        // with n tabs, (0 - 1 + n) % n gives n - 1, the last one.
        EXPECT_EQ(tabs->currentIndex(), (before + s.step + count) % count) << edit->objectName().toStdString();
        EXPECT_EQ(edit->text(), text);
    }
    // The change is the user's: selecting the stimulus page by key shows its picture.
    Enter(Edit(Param::DistanceToSoma));
    QTest::keyClick(Edit(Param::DistanceToSoma), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Pages(fm)->currentWidget(), Page(fm, "StimulusTabSheet"));
    EXPECT_EQ(fm.model().ShownImage, 2);
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

// Opens each top-level menu with its Alt letter while an edit has the focus, and closes it again
// before the next.
TEST_F(Shortcuts, AltLetterOpensItsMenu)
{
    TVirelonMainForm& fm = Started();
    const std::pair<Qt::Key, const char*> menus[] = {{Qt::Key_F, "MenuFile"}, {Qt::Key_E, "MenuEdit"}, {Qt::Key_V, "MenuView"},
                                                     {Qt::Key_H, "MenuHelp"}};
    for (auto [key, name] : menus) {
        SCOPED_TRACE(name);
        NumberEdit* edit = Edit(Param::DistanceToSoma);
        Enter(edit);
        const QString text = edit->text();
        auto* menu = Find<QMenu>(name);
        QTest::keyClick(edit, key, Qt::AltModifier);
        // A menu may need the event loop before it shows, so the check waits up to a second
        // instead of looking once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 1000));
        menu->close();
        // The menu bar can keep its entry active after the menu closes. Clearing it gives the next
        // letter a fresh start.
        fm.menuBar()->setActiveAction(nullptr);
        EXPECT_EQ(edit->text(), text);
        // The shown caption is unchanged.
        EXPECT_EQ(menu->menuAction()->iconText(), QString::fromUtf8(name).mid(4));
    }
}

} // namespace
} // namespace virelon::test
