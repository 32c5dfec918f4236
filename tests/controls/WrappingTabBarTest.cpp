#include "controls/WrappingTabBar.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace virelon {
namespace {

const char* const Captions[] = {"Receptive field", "Stimulus", "Peri-stimulus-time-histogram (PSTH)",
                                "Circular stimulus of variable radius experiment", "About"};

// The five captions of the parameter pages fit the page control's 506 pixels side by side: long
// ones wrap onto more lines instead of widening their tab, and all tabs are as high as the
// highest, at least two lines.
TEST(WrappingTabBar, LongCaptionsWrapAndAllTabsShareTheirHeight)
{
    WrappingTabBar bar;
    for (const char* caption : Captions)
        bar.addTab(QString::fromUtf8(caption));
    const QFontMetrics metrics(bar.font());
    const int lineHeight = metrics.height();

    int width = 0;
    for (int i = 0; i < bar.count(); ++i) {
        SCOPED_TRACE(Captions[i]);
        const QRect tab = bar.tabRect(i);
        EXPECT_EQ(tab.height(), bar.tabRect(0).height());
        EXPECT_GE(tab.height(), 2 * lineHeight);
        EXPECT_LE(tab.width(), 124 + 2 * 8); // the text wraps at 124 pixels
        width += tab.width();
    }
    EXPECT_LE(width, 506);
    // The long captions do not fit on one line: they wrapped.
    EXPECT_GT(metrics.horizontalAdvance(QString::fromUtf8(Captions[3])), bar.tabRect(3).width());
    // A short caption keeps its own, smaller width.
    EXPECT_LT(bar.tabRect(4).width(), bar.tabRect(3).width());

    // Short captions alone still get two lines.
    WrappingTabBar shortOnly;
    shortOnly.addTab(QStringLiteral("About"));
    EXPECT_GE(shortOnly.tabRect(0).height(), 2 * lineHeight);
}

} // namespace
} // namespace virelon
