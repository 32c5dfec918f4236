#pragma once
// Small steps a user takes on the window, and how often each computation has run.

#include "app/MainForm.h"
#include "support/WindowParts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <ostream>

namespace virelon::test {

// Selects a page by clicking its tab, as a user would.
inline void ClickTab(TVirelonMainForm& f, QWidget* page)
{
    QTabBar* bar = Pages(f)->tabBar();
    const int index = Pages(f)->indexOf(page);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

// Clicks a radio button or check box on its indicator.
inline void ClickRadio(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

// Focuses the edit, replaces its text by typing key by key, and commits with Return.
inline void TypeAndCommit(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Puts `text` into the parameter's edit as a whole, past the key filter (a "-" for instance), and
// presses Return, as the user commits a value.
inline void SetTextAndCommit(TVirelonMainForm& f, Param p, const QString& text)
{
    NumberEdit* edit = EditOf(f, p);
    edit->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(edit, &press);
}

// How often each computation has run so far.
struct BuildCounts {
    int neuron, stimulus, psth;
    bool operator==(const BuildCounts&) const = default;
};
inline BuildCounts Builds(const TVirelonMainForm& f) { return {f.Runs().Neuron, f.Runs().Stimulus, f.Runs().Psth}; }
inline BuildCounts operator-(BuildCounts a, BuildCounts b)
{
    return {a.neuron - b.neuron, a.stimulus - b.stimulus, a.psth - b.psth};
}
inline std::ostream& operator<<(std::ostream& out, const BuildCounts& c)
{
    return out << "{neuron " << c.neuron << ", stimulus " << c.stimulus << ", psth " << c.psth << "}";
}

} // namespace virelon::test
