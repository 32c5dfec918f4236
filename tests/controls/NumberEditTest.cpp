/*
 * Sends key, focus and context-menu events straight to a NumberEdit and checks what its handlers
 * receive and what happens to the text. The key handler can suppress a key, and the exit handler's
 * return value decides whether the edit takes the focus back. Each test builds its own edit and
 * installs just the handlers it needs, so no state passes between tests.
 */
#include "controls/NumberEdit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

namespace virelon {
namespace {

TEST(NumberEdit, VirtualKeyCodesOfTheKeysTheHandlersTellApart)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // The keypad modifier separates keys that Qt reports alike: 0 is 48 on the main row and 96 on
    // the keypad. Other keys fold together: Qt reports Shift+Tab as Key_Backtab, yet the code
    // stays 9, and both Return and Enter give 13. The exclamation mark, which has no code of its
    // own here, gives 255.
    const Case cases[] = {
        {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_1, Qt::ShiftModifier, 49}, // the shift state does not change the code
        {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Comma, Qt::NoModifier, 188},
        {Qt::Key_Period, Qt::NoModifier, 190},
        {Qt::Key_Period, Qt::KeypadModifier, 110}, // the keypad's decimal key is another key
        {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_E, Qt::NoModifier, 69},
        {Qt::Key_Tab, Qt::NoModifier, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_V, Qt::ControlModifier, 86},
        {Qt::Key_Exclam, Qt::ShiftModifier, 255},
    };
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(VirtualKeyCode(event), c.code) << std::hex << c.key << " " << c.modifiers.toInt();
    }
}

// The key handler sees each key and consumes it by setting the code to 0.
TEST(NumberEdit, AConsumedKeyInsertsNothing)
{
    NumberEdit edit;
    // The code arrives by reference, so setting it to 0 tells the edit to drop the key. Only 49,
    // the digit 1, is let through.
    edit.OnKeyDown = [](int& key, const QString&) {
        if (key != 49)
            key = 0;
    };
    // The third key shows that dropping the 2 affects that key alone: 1, 2, 1 leaves "11".
    for (auto [key, text] : {std::pair{Qt::Key_1, "1"}, std::pair{Qt::Key_2, "2"}, std::pair{Qt::Key_1, "1"}}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        QApplication::sendEvent(&edit, &event);
    }
    EXPECT_EQ(edit.text(), "11");
}

// Window activation and popups move the focus only for a moment: no edit session starts or ends.
TEST(NumberEdit, PassingFocusChangesRunNeitherEnterNorExit)
{
    NumberEdit edit;
    int enters = 0, exits = 0;
    edit.OnEnter = [&] { ++enters; };
    // Returning false lets the focus go; true would ask for it back.
    edit.OnExit = [&] {
        ++exits;
        return false;
    };
    struct Case {
        Qt::FocusReason reason;
        // How often each of the two handlers must run for one focus-in and one focus-out with this
        // reason.
        int calls;
    };
    const Case cases[] = {{Qt::ActiveWindowFocusReason, 0}, {Qt::PopupFocusReason, 0}, {Qt::MouseFocusReason, 1},
                          {Qt::TabFocusReason, 1}, {Qt::OtherFocusReason, 1}};
    for (const Case& c : cases) {
        // Reset for each reason, so the counts belong to a single pair of events.
        enters = exits = 0;
        QFocusEvent in(QEvent::FocusIn, c.reason);
        QApplication::sendEvent(&edit, &in);
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(&edit, &out);
        EXPECT_EQ(enters, c.calls) << c.reason;
        EXPECT_EQ(exits, c.calls) << c.reason;
    }
}

TEST(NumberEdit, AnExitThatTakesTheFocusBackSelectsTheWholeText)
{
    NumberEdit edit;
    edit.setText("51");
    // The cursor stands between the digits with nothing selected, so the selection found at the
    // end can only come from the exit.
    edit.setCursorPosition(1);
    edit.OnExit = [] { return true; };
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(edit.selectedText(), "51");
}

// The right-click menu offers nothing that could put text past the key rules: no Paste, Cut,
// Undo, Redo or Delete.
TEST(NumberEdit, TheContextMenuOffersOnlyCopyAndSelectAll)
{
    NumberEdit edit;
    edit.setText("12.5");
    edit.show();
    struct Case {
        bool selected;
        bool copyEnabled;
    };
    // Copy needs a selection, so it is greyed out in the first round and enabled in the second;
    // Select All is enabled in both.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        if (c.selected)
            edit.selectAll();
        else
            edit.deselect();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&edit, &event);
        // The menu must still be open when sendEvent returns, so that it can be found here as the
        // active popup.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu opened";
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        // The whole list is compared in order, so an extra entry or a separator would fail.
        EXPECT_EQ(texts, (QStringList{"&Copy", "Select &All"}));
        EXPECT_EQ(menu->actions()[0]->isEnabled(), c.copyEnabled);
        EXPECT_TRUE(menu->actions()[1]->isEnabled());
        // Closed before the next round, which must find its own menu and not this one.
        menu->close();
    }
    EXPECT_EQ(edit.text(), "12.5");
}

} // namespace
} // namespace virelon
