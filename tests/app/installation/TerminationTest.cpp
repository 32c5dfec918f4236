#include "app/Termination.h"
#include "support/AppFixture.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace virelon::test {
namespace {

class Termination : public AppFixture {
protected:
    void TearDown() override { std::signal(SIGTERM, SIG_DFL); }
};

TEST_F(Termination, SigtermClosesTheWindowAndWritesTheSettings)
{
    TVirelonMainForm& f = Started();
    f.m.DistanceToSoma = 20;
    CloseOnTerminationSignal(&f);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!f.isVisible(), 5000);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    EXPECT_NE(ReadAll(SettingsPath()).find("DistanceToSoma=20"), std::string::npos);
}

TEST_F(Termination, AnOpenDialogIsCancelledFirst)
{
    TVirelonMainForm& f = Started();
    f.m.DistanceToSoma = 20;
    CloseOnTerminationSignal(&f);
    QDialog dialog(&f);
    dialog.setModal(true);
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(f.isVisible()); // the window waits until the dialog's caller has gone on
    QTRY_VERIFY_WITH_TIMEOUT(!f.isVisible(), 5000);
    EXPECT_NE(ReadAll(SettingsPath()).find("DistanceToSoma=20"), std::string::npos);
}

} // namespace
} // namespace virelon::test
