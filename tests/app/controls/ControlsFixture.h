#pragma once
// A started window plus the input the parameter controls react to: hand-built key events
// (QTest's carry no native key codes), focus moves and tab selection; and the check of the
// stimulus preview disc on the picture.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <cstdlib>
#include <ostream>

namespace virelon::test {

class ControlsWindow : public AppFixture {
protected:
    TVirelonMainForm& f() { return *form; }
    NumberEdit* Edit(Param p) { return EditOf(*form, p); }
    TrackBar* Bar(Param p) { return BarOf(*form, p); }

    // Selects the tab as a user would (its change handler runs).
    void SelectTab(QWidget* page) { Pages(*form)->setCurrentWidget(page); }
    // Selects the tab that holds the parameter's controls, without running the tab's handler.
    void ShowTabOf(Param p)
    {
        QWidget* w = Edit(p);
        while (w && w->parentWidget() != nullptr && Pages(*form)->indexOf(w) < 0)
            w = w->parentWidget();
        QSignalBlocker block(Pages(*form));
        Pages(*form)->setCurrentWidget(w);
    }

    // One key as the window system delivers it: key, modifiers and the text it types.
    static void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release);
    }
    // Types digits and points key by key.
    static void Type(QWidget* target, const QString& text)
    {
        for (QChar c : text) {
            int key = c.unicode();
            if (c == u'.')
                key = Qt::Key_Period;
            else if (c == u',')
                key = Qt::Key_Comma;
            Key(target, key, Qt::NoModifier, QString(c));
        }
    }
    static void Return(QWidget* target) { Key(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }

    // The user clicks into the edit: it gains the focus (its copy of the value is taken).
    void Enter(NumberEdit* edit)
    {
        ShowTabOf(ParamOf(edit));
        edit->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), edit) << "the edit did not take the focus";
    }
    // The user clicks somewhere else: the focus goes to the page control.
    void Leave() { Pages(*form)->setFocus(Qt::MouseFocusReason); }

    Param ParamOf(NumberEdit* edit)
    {
        for (int i = 0; i < ParamCount; ++i)
            if (EditOf(*form, static_cast<Param>(i)) == edit)
                return static_cast<Param>(i);
        ADD_FAILURE() << "not a parameter edit";
        return Param::DistanceToSoma;
    }
};

inline const QColor White(255, 255, 255);

// The shown picture is `stored` with a white disc of radius r around (cx, cy) and nothing else.
inline void ExpectPreviewDisc(const QImage& shown, const QImage& stored, int cx, int cy, int r)
{
    ASSERT_EQ(shown.size(), stored.size());
    EXPECT_EQ(shown.pixelColor(cx, cy), White) << "centre " << cx << "," << cy;
    if (r > 4) {
        EXPECT_EQ(shown.pixelColor(cx + r - 3, cy), White) << "inside the rim";
        EXPECT_EQ(shown.pixelColor(cx, cy - r + 3), White) << "inside the rim";
    }
    int outside = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != stored.pixel(x, y)
                && (std::abs(x - cx) > r + 1 || std::abs(y - cy) > r + 1))
                ++outside;
    EXPECT_EQ(outside, 0) << "pixels changed away from the disc";
}

} // namespace virelon::test

// Failure messages show texts as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
