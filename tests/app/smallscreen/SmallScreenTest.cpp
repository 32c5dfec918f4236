// A 1024 x 768 projector: the window at its designed size is 11 pixels wider than the screen, so
// its margins and the gap between the picture and the page control give way; the whole framed
// window then lies on the screen, without a scroll bar and with nothing cut. The offscreen screen
// of these tests is that projector, and its windows have a frame.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "app/PresentationSize.h"
#include "persistence/Settings.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>

namespace virelon::test {
namespace {

class SmallScreen : public AppFixture {};

TEST_F(SmallScreen, TheFramedWindowAt100PercentLiesWholeOnTheScreenWithNothingCut)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1024, 768)) << "the screen file of these tests was not read";
    Started();
    EXPECT_NE(form->frameGeometry().size(), form->size()) << "the platform gave the window no frame";
    EXPECT_TRUE(screen.contains(form->frameGeometry()))
        << form->frameGeometry().x() << "," << form->frameGeometry().y() << " " << form->frameGeometry().width()
        << "x" << form->frameGeometry().height();
    EXPECT_EQ(form->findChild<QScrollArea*>(QStringLiteral("PresentationScrollArea")), nullptr);
    EXPECT_EQ(form->minimumSize(), form->maximumSize());

    // Every control lies whole inside the window's client, the two columns apart.
    QWidget* client = Picture(*form)->parentWidget();
    EXPECT_EQ(client->parentWidget(), form.get());
    const QRect inside = client->rect();
    QRect leftColumn;
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(client))
            continue;
        SCOPED_TRACE(child->objectName().toStdString());
        EXPECT_TRUE(inside.contains(child->geometry()));
        if (child != Pages(*form))
            leftColumn |= child->geometry();
    }
    EXPECT_GE(Pages(*form)->x() - leftColumn.right() - 1, 4);
    EXPECT_EQ(Pages(*form)->size(), QSize(506, 615));
    EXPECT_EQ(Picture(*form)->size(), QSize(500, 500));
    EXPECT_EQ(form->size(), client->size() + QSize(0, form->menuBar()->height()));
    EXPECT_LE(form->width(), 1024 - (form->frameGeometry().width() - form->width()));
}

// On this screen the designed size is the largest that fits: "Fit to screen" is stored and
// changes nothing now.
TEST_F(SmallScreen, FitToScreenKeepsTheDesignedSizeHere)
{
    SetStartedPresentationSize(100);
    Started();
    const QSize before = form->size();
    Find<QAction>("MenuPresentationSizeFit")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->RestartRequested());
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    EXPECT_EQ(form->size(), before);
    form->close();
    form.reset();
    SetStartedPresentationSize(std::nullopt);
    EXPECT_TRUE(ReadFitToScreen(SettingsPath()));
}

} // namespace
} // namespace virelon::test
