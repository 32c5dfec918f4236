/*
 * Sizes and paints tabs with word-wrapped captions. Measuring and drawing share the same text
 * flags, so the caption breaks within the space that was reserved for it.
 */
#include "controls/WrappingTabBar.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace virelon {

namespace {
constexpr int MaxTextWidth = 124;
constexpr int Padding = 8;
constexpr int TextFlags = Qt::AlignCenter | Qt::TextWordWrap;
} // namespace

WrappingTabBar::WrappingTabBar(QWidget* parent) : QTabBar(parent)
{
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
}

QRect WrappingTabBar::TextRect(int index) const
{
    return fontMetrics().boundingRect(QRect(0, 0, MaxTextWidth, 1000), TextFlags, tabText(index));
}

QSize WrappingTabBar::tabSizeHint(int index) const
{
    const QRect text = TextRect(index);
    const int lineHeight = fontMetrics().height();
    // Reserves at least two lines so that short captions get equally tall tabs: with a line height
    // of 15, a one-line caption gives max(15, 30) + 8 = 38.
    return {text.width() + 2 * Padding, std::max(text.height(), 2 * lineHeight) + Padding};
}

void WrappingTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const QString text = option.text;
        // With the text removed the style draws only the tab itself; the wrapped caption is
        // painted over it afterwards.
        option.text.clear();
        painter.drawControl(QStyle::CE_TabBarTab, option);
        painter.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(option.rect, TextFlags, text);
    }
}

} // namespace virelon
