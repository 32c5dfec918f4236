// Closing the window releases the stored pictures. Whatever redraw still arrives after that, also
// one the close interrupted, draws nothing: no painter ever opens on a released picture.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace virelon::test {
namespace {

QStringList painterWarnings;

void CollectPainterWarnings(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.contains("QPainter") || text.contains("Paint device"))
        painterWarnings << text;
}

// Closes the window from inside a message box, as a close arriving while the box is open would.
class ClosingDialogs : public ScriptedDialogs {
public:
    TVirelonMainForm* form = nullptr;
    void ShowMessage(const QString& text) override
    {
        ScriptedDialogs::ShowMessage(text);
        if (form != nullptr)
            form->close();
    }
};

class CloseDuringRedraw : public AppFixture {
protected:
    void SetUp() override { previous = qInstallMessageHandler(CollectPainterWarnings); }
    void TearDown() override { qInstallMessageHandler(previous); }
    QtMessageHandler previous = nullptr;
};

void KeyOn(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }

TEST_F(CloseDuringRedraw, ARedrawAfterTheCloseDrawsNothing)
{
    struct Case {
        const char* what;
        std::function<void(TVirelonMainForm&)> redraw;
    };
    const Case cases[] = {
        {"stimulus preview and rebuild", [](TVirelonMainForm& f) { KeyOn(BarOf(f, Param::RadiusOfStimulus), Qt::Key_Right); }},
        {"range markers", [](TVirelonMainForm& f) { KeyOn(BarOf(f, Param::PSTHend), Qt::Key_Right); }},
        {"field rebuild", [](TVirelonMainForm& f) { KeyOn(BarOf(f, Param::DistanceToSoma), Qt::Key_Right); }},
        {"PSTH computation", [](TVirelonMainForm& f) { KeyOn(BarOf(f, Param::SpontaneousActivity), Qt::Key_Right); }},
        {"tab change", [](TVirelonMainForm& f) {
             f.model().PSTHStale = true;
             Pages(f)->setCurrentWidget(Page(f, "PSTHTabSheet"));
         }},
        {"stimulus drag on the picture", [](TVirelonMainForm& f) {
             Pages(f)->setCurrentWidget(Page(f, "StimulusTabSheet"));
             QMouseEvent move(QEvent::MouseMove, QPointF(250, 220), Picture(f)->mapToGlobal(QPointF(250, 220)),
                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(Picture(f), &move);
         }},
        {"experiment", [](TVirelonMainForm& f) { Named<QPushButton>(f, "CircularStimulusOfVariableRadiusExperimentButton")->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        painterWarnings.clear();
        TVirelonMainForm& f = Started();
        f.close();
        ASSERT_TRUE(f.Pictures().Psth.isNull());
        c.redraw(f);
        EXPECT_TRUE(painterWarnings.isEmpty()) << painterWarnings.join('\n').toStdString();
        form.reset();
    }
}

// A close while the PSTH computation shows its message: the computation goes on to its picture.
TEST_F(CloseDuringRedraw, ACloseInsideTheComputationsMessage)
{
    WriteFile(SettingsPath(), "[Stimulus]\nStimulusXOffset=250\nRadiusOfStimulus=5\n");
    ClosingDialogs closing;
    painterWarnings.clear();
    TVirelonMainForm f(&closing, SettingsPath());
    closing.form = &f;
    f.show();
    ASSERT_TRUE(WaitForStartupStep(f));
    EXPECT_EQ(closing.Messages.size(), 1);
    EXPECT_TRUE(f.Pictures().Psth.isNull());
    EXPECT_TRUE(painterWarnings.isEmpty()) << painterWarnings.join('\n').toStdString();
    EXPECT_TRUE(closing.Errors.isEmpty()) << closing.Errors.join('\n').toStdString();
}

// A close before the start-up step: the step does not run after it.
TEST_F(CloseDuringRedraw, ACloseBeforeTheStartupStep)
{
    painterWarnings.clear();
    TVirelonMainForm& f = Create();
    f.show();
    ASSERT_TRUE(Named<QTimer>(f, "Timer1")->isActive());
    f.close();
    EXPECT_FALSE(Named<QTimer>(f, "Timer1")->isActive());
    // A stopped timer has nothing queued; whatever else is pending runs now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.model().StartupDone, 0);
    EXPECT_TRUE(painterWarnings.isEmpty()) << painterWarnings.join('\n').toStdString();
}

} // namespace
} // namespace virelon::test
