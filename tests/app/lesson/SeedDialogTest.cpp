// The seed prompt itself: a seed it refuses keeps it open with the message in it; a seed it takes
// closes it with the name typed.

#include "app/lesson/SeedDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace virelon::test {
namespace {

// Drives one dialog through a refused seed and then an accepted one, using a check that returns an
// empty string for "7" and "no seed" otherwise. The second half continues from the state the first
// leaves, so the order matters.
TEST(SeedDialog, StaysOpenWithTheMessageUntilASeedIsRight)
{
    SeedDialog dialog(nullptr, QStringLiteral("Type your seed:"),
                      [](const QString& seed) { return seed == QStringLiteral("7") ? QString() : QStringLiteral("no seed"); });
    dialog.show();
    auto* seed = dialog.findChild<QLineEdit*>(QStringLiteral("SeedEdit"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("StudentNameEdit"));
    auto* message = dialog.findChild<QLabel*>(QStringLiteral("SeedProblem"));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_TRUE(seed && name && message && ok);
    // A child of a hidden window also reports false, so this says something about the label only
    // because the dialog is already shown.
    EXPECT_FALSE(message->isVisible());

    QTest::keyClicks(seed, QStringLiteral("abc"));
    QTest::keyClicks(name, QStringLiteral("  Ada "));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), QStringLiteral("no seed"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // Replaces the refused text; keyClicks would add to it and give "abc7".
    seed->setText(QStringLiteral("7"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Answer().Seed, QStringLiteral("7"));
    // Typed as "  Ada ", so the answer drops the outer spaces.
    EXPECT_EQ(dialog.Answer().Name, QStringLiteral("Ada"));
}

} // namespace
} // namespace virelon::test
