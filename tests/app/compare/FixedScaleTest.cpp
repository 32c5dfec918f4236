// "Fixed scale" on the PSTH tab: the chart keeps the value range it had when the box was checked,
// grows it only for a response that would not fit, and each PSTH has its own range again once
// the box is cleared. Off, as at every start, the chart is the one it always was.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "pictures/Pictures.h"

#include <QCheckBox>

namespace virelon::test {
namespace {

class FixedScale : public AppFixture {};

QImage Drawn(Model& m, pictures::HeldRange* held = nullptr)
{
    QImage picture = pictures::MakeStoredPicture();
    pictures::DrawPsthChart(m, picture, {}, held);
    return picture;
}

TEST_F(FixedScale, TheChartKeepsItsRangeWhileProbingAndGrowsOnlyToFit)
{
    TVirelonMainForm& f = Started();
    ClickTab(f, Page(f, "PSTHTabSheet"));
    Model& m = f.model();
    auto* box = Named<QCheckBox>(f, "FixedScaleCheckBox");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(f.Pictures().Psth, Drawn(m)) << "off: the chart as it always was";

    pictures::HeldRange held;
    Drawn(m, &held); // the range of the PSTH shown when the box is checked
    box->click();
    EXPECT_EQ(f.Pictures().Psth, Drawn(m)) << "the same PSTH in its own range";

    // A weaker response keeps the range; a stronger one grows it.
    SetTextAndCommit(f, Param::SpontaneousActivity, "5");
    pictures::HeldRange expected = held;
    EXPECT_EQ(f.Pictures().Psth, Drawn(m, &expected));
    EXPECT_NE(f.Pictures().Psth, Drawn(m));
    EXPECT_EQ(expected.maximum, held.maximum);
    SetTextAndCommit(f, Param::SpontaneousActivity, "95");
    const double before = expected.maximum;
    EXPECT_EQ(f.Pictures().Psth, Drawn(m, &expected));
    EXPECT_GT(expected.maximum, before);

    box->click();
    EXPECT_EQ(f.Pictures().Psth, Drawn(m));
    EXPECT_EQ(Picture(f)->Picture(), f.Pictures().Psth);
}

} // namespace
} // namespace virelon::test
