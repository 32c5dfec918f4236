/*
 * Sends single key presses to the parameter edits and checks the text left behind, so it pins down
 * which keys an edit accepts while a number is being typed. Started() comes first in each test;
 * the edit is then entered and given a known text, and the keys follow. A refused key shows as
 * unchanged text. Whether a point passes depends on the edit, and the length limit is tested apart
 * from the character rules.
 */
#include "ControlsFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace virelon::test {

using EditKeys = ControlsWindow;

// One press and its result. Key code, modifiers and typed text are separate because none of them
// decides alone: Key_Period typing "." passes, yet the same key and text with the keypad modifier
// is refused, and Key_3 is refused when it types a non-ASCII digit.
struct KeyCase {
    const char* what;
    Param edit;
    QString before;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString typed;
    QString after;
};

// Each case starts from `before` with the cursor at the end; the key goes to the focused edit.
TEST_F(EditKeys, OnlyDigitsAndOnePointPass)
{
    Started();
    const auto D = Param::DistanceToSoma;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const KeyCase cases[] = {
        {"digit", D, "1", Qt::Key_7, none, "7", "17"},
        {"lowest digit key", D, "1", Qt::Key_0, none, "0", "10"},
        {"highest digit key", D, "1", Qt::Key_9, none, "9", "19"},
        {"keypad digit", D, "1", Qt::Key_7, Qt::KeypadModifier, "7", "17"},
        {"lowest keypad digit", D, "1", Qt::Key_0, Qt::KeypadModifier, "0", "10"},
        {"highest keypad digit", D, "1", Qt::Key_9, Qt::KeypadModifier, "9", "19"},
        {"first point", D, "1", Qt::Key_Period, none, ".", "1."},
        {"second point", D, "1.5", Qt::Key_Period, none, ".", "1.5"},
        {"leading point", D, "", Qt::Key_Period, none, ".", "."},
        {"comma", D, "1", Qt::Key_Comma, none, ",", "1"},
        {"keypad decimal key", D, "1", Qt::Key_Period, Qt::KeypadModifier, ".", "1"},
        {"minus", D, "1", Qt::Key_Minus, none, "-", "1"},
        {"keypad minus", D, "1", Qt::Key_Minus, Qt::KeypadModifier, "-", "1"},
        {"letter e", D, "1", Qt::Key_E, none, "e", "1"},
        {"capital E", D, "1", Qt::Key_E, Qt::ShiftModifier, "E", "1"},
        {"blank", D, "1", Qt::Key_Space, none, " ", "1"},
        {"plus", D, "1", Qt::Key_Plus, none, "+", "1"},
        {"shift with a digit key typing !", D, "1", Qt::Key_1, Qt::ShiftModifier, "!", "1"},
        {"exclamation mark", D, "1", Qt::Key_Exclam, Qt::ShiftModifier, "!", "1"},
        {"shift with the period key typing >", D, "1", Qt::Key_Period, Qt::ShiftModifier, ">", "1"},
        {"a digit typed with shift (keypad)", D, "1", Qt::Key_3, Qt::ShiftModifier | Qt::KeypadModifier, "3", "13"},
        {"a digit key typing a non-ASCII digit", D, "1", Qt::Key_3, none, QString(QChar(0x0663)), "1"},
        {"Escape", D, "1", Qt::Key_Escape, none, "\x1b", "1"},
        {"begin: point refused", Param::PSTHbegin, "1", Qt::Key_Period, none, ".", "1"},
        {"begin: comma refused", Param::PSTHbegin, "1", Qt::Key_Comma, none, ",", "1"},
        {"begin: digit", Param::PSTHbegin, "1", Qt::Key_2, none, "2", "12"},
        {"begin: lowest digit key", Param::PSTHbegin, "1", Qt::Key_0, none, "0", "10"},
        {"begin: highest keypad digit", Param::PSTHbegin, "1", Qt::Key_9, Qt::KeypadModifier, "9", "19"},
        {"end: one point", Param::PSTHend, "1", Qt::Key_Period, none, ".", "1."},
        {"end: second point", Param::PSTHend, "1.", Qt::Key_Period, none, ".", "1."},
        {"end: comma", Param::PSTHend, "1", Qt::Key_Comma, none, ",", "1"},
        {"decay", Param::ExponentialDecay, "0.0", Qt::Key_5, none, "5", "0.05"},
        {"offset: minus", Param::StimulusXOffset, "5", Qt::Key_Minus, none, "-", "5"},
        {"time scale: keypad digit", Param::TimeScale, "0.", Qt::Key_0, Qt::KeypadModifier, "0", "0.0"},
    };
    for (const KeyCase& c : cases) {
        NumberEdit* edit = Edit(c.edit);
        Enter(edit);
        // Set after Enter, since setText drops a selection and puts the cursor at the end: an
        // accepted key then appends, as 7 turns "1" into "17", instead of replacing the text.
        edit->setText(c.before);
        Key(edit, c.key, c.modifiers, c.typed);
        EXPECT_EQ(edit->text(), c.after) << c.what;
    }
}

// Keys that would move the cursor or paste do nothing at all (Tab: KeyboardTest.cpp).
TEST_F(EditKeys, NavigationTabAndCtrlKeysAreConsumed)
{
    Started();
    NumberEdit* edit = Edit(Param::DistanceToSoma);
    // Digits on purpose: a paste that got through would show as "19923" and could not be mistaken
    // for characters being refused.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString typed;
    };
    const Case cases[] = {
        {"Home", Qt::Key_Home, Qt::NoModifier, {}},
        {"End", Qt::Key_End, Qt::NoModifier, {}},
        {"Up", Qt::Key_Up, Qt::NoModifier, {}},
        {"Down", Qt::Key_Down, Qt::NoModifier, {}},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16"},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01"},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a"},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, {}},
        {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, {}},
        {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, {}},
    };
    for (const Case& c : cases) {
        Enter(edit);
        edit->setText(QStringLiteral("123"));
        // Between the 1 and the 2, so that a move to either end would show: Home would give 0 and
        // End 3.
        edit->setCursorPosition(1);
        Key(edit, c.key, c.modifiers, c.typed);
        EXPECT_EQ(edit->text(), "123") << c.what;
        EXPECT_EQ(edit->cursorPosition(), 1) << c.what;
        EXPECT_FALSE(edit->hasSelectedText()) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), edit) << c.what;
    }
    // The edit still holds 123, beyond its range of 0 to 50, so a key that ended the edit would
    // have brought up the range message.
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(EditKeys, TheSixtyThirdCharacterIsRefusedWhileEditingKeysStillWork)
{
    Started();
    NumberEdit* edit = Edit(Param::DistanceToSoma);
    Enter(edit);
    // One character below the limit of 62, so the first digit typed still fits and the second does
    // not.
    edit->setText(QString(61, '1'));
    Type(edit, QStringLiteral("2"));
    EXPECT_EQ(edit->text(), QString(61, '1') + "2") << "the 62nd character";
    Type(edit, QStringLiteral("3"));
    EXPECT_EQ(edit->text().size(), 62) << "the 63rd character";

    // The text is full here, and keys that add nothing must still act. Left moves the cursor from
    // 62 to 61, just before the "2", which Delete then removes.
    Key(edit, Qt::Key_Left);
    EXPECT_EQ(edit->cursorPosition(), 61);
    Key(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QString(61, '1'));
    Key(edit, Qt::Key_Left);
    Key(edit, Qt::Key_Right);
    EXPECT_EQ(edit->cursorPosition(), 61);
    // With the cursor at the end again, this takes one of the 61 ones and leaves 60.
    Key(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QString(60, '1'));
    // Below the limit again, a digit passes.
    Type(edit, QStringLiteral("4"));
    EXPECT_EQ(edit->text(), QString(60, '1') + "4");
}

TEST_F(EditKeys, TypedNumbersReadAsTyped)
{
    Started();
    NumberEdit* edit = Edit(Param::DistanceToSoma);
    Enter(edit);
    edit->clear();
    // Refused characters are dropped one by one and typing goes on after them: the second point
    // and the comma vanish, while the 2 between them is kept.
    Type(edit, QStringLiteral("1.5.2,"));
    EXPECT_EQ(edit->text(), "1.52");
    NumberEdit* begin = Edit(Param::PSTHbegin);
    Enter(begin);
    begin->clear();
    // This edit takes no point at all, so the same kind of typing gives 15 and not 1.5.
    Type(begin, QStringLiteral("1.5"));
    EXPECT_EQ(begin->text(), "15");
}

} // namespace virelon::test
