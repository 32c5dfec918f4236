// View > "Presentation size": the choice, how it is stored and read back, the factor the program
// starts with, a window that scrolls on a screen too small for it, and the picture and the mouse at
// the larger sizes, where one picture pixel covers a block of device pixels.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "app/PresentationSize.h"
#include "model/PresentationSize.h"
#include "persistence/Settings.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace virelon::test {
namespace {

class PresentationSize : public AppFixture {
protected:
    QAction* Size(int percent) { return Find<QAction>(QStringLiteral("MenuPresentationSize%1").arg(percent).toUtf8()); }
    int Checked()
    {
        int checked = 0;
        for (int percent : PresentationSizes)
            if (Size(percent)->isChecked())
                checked = checked == 0 ? percent : -1; // -1: more than one
        return checked;
    }
    QScrollArea* ScrollArea() const { return form->findChild<QScrollArea*>(QStringLiteral("PresentationScrollArea")); }
    QSize Designed() const { return QSize(1035, 644 + form->menuBar()->sizeHint().height()); }
};

TEST_F(PresentationSize, TheSizesFollowTheColourChoiceAsOneExclusiveChoice)
{
    Create();
    QMenu* view = Find<QMenu>("MenuView");
    ASSERT_GE(view->actions().size(), 2);
    EXPECT_EQ(view->actions()[0]->objectName(), "MenuColourBlindSafe");
    QMenu* sizes = view->actions()[1]->menu();
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(view->actions()[1]->text(), "Presentation size");
    QStringList texts;
    for (QAction* a : sizes->actions()) {
        texts << a->text();
        EXPECT_TRUE(a->isCheckable());
        ASSERT_NE(a->actionGroup(), nullptr);
        EXPECT_TRUE(a->actionGroup()->isExclusive());
    }
    EXPECT_EQ(texts, (QStringList{"100 %", "125 %", "150 %", "200 %", "Fit to screen"}));
    EXPECT_EQ(Checked(), 100);
    Size(200)->trigger();
    EXPECT_EQ(Checked(), 200);
    EXPECT_EQ(form->model().PresentationSize, 200);
}

// The size is stored at once. Where nothing would be lost, the window closes, saving it, for
// the program to start afresh at that size; choosing the size the program runs at does nothing.
TEST_F(PresentationSize, TheChoiceIsStoredInTheViewSectionAndShownAtOnceByAFreshStart)
{
    TempFolder own;
    Started(dialogs, own.File("virelon.ini"));
    ClickTab(*form, Page(*form, "StimulusTabSheet"));
    form->close();
    form.reset();
    const std::string without = ReadFile(own.File("virelon.ini"));
    ASSERT_EQ(without.find("[View]"), std::string::npos) << without;

    Started();
    ClickTab(*form, Page(*form, "StimulusTabSheet"));
    Size(150)->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !form->isVisible(); })) << "the window did not close";
    EXPECT_TRUE(form->RestartRequested());
    EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
    form.reset();
    EXPECT_EQ(ReadFile(SettingsPath()), without + "\n[View]\nPresentationSize=150\n");
    EXPECT_EQ(ReadPresentationSize(SettingsPath()), 150);

    Started();
    EXPECT_EQ(Checked(), 150);
    Size(150)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->RestartRequested());
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    // With the colours chosen too, both keys share the section, the colours first.
    Find<QAction>("MenuColourBlindSafe")->trigger();
    Size(200)->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
    form.reset();
    EXPECT_EQ(ReadFile(SettingsPath()), without + "\n[View]\nPresentationSize=200\nColourBlindSafe=1\n");

    // Back to the designed size: the specified keys are still as they were.
    Started();
    Size(100)->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
    form.reset();
    EXPECT_EQ(ReadFile(SettingsPath()), without + "\n[View]\nPresentationSize=100\nColourBlindSafe=1\n");
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

// What a fresh start would lose keeps the program running: the size then waits for the next start,
// which a message says.
TEST_F(PresentationSize, WhereAFreshStartWouldLoseSomethingTheSizeWaitsForTheNextStart)
{
    struct Case {
        const char* what;
        std::function<void(TVirelonMainForm&)> make;
    };
    const Case cases[] = {
        {"a typed value not entered yet",
         [](TVirelonMainForm& f) {
             ClickTab(f, Page(f, "ReceptiveFieldTabSheet"));
             EditOf(f, Param::DistanceToSoma)->setFocus();
             QTest::keyClick(EditOf(f, Param::DistanceToSoma), Qt::Key_2);
         }},
        {"the experiment's results",
         [](TVirelonMainForm& f) {
             ClickTab(f, Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
             Button(f, "CircularStimulusOfVariableRadiusExperimentButton")->click();
             ASSERT_TRUE(WaitUntil([&] { return !f.ExperimentRunning(); }));
         }},
        {"a copy on the clipboard", [](TVirelonMainForm& f) { Action(f, "MenuCopyPSTHData")->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QGuiApplication::clipboard()->clear();
        TempFolder own;
        dialogs.Messages.clear();
        Started(dialogs, own.File("virelon.ini"));
        c.make(*form);
        Size(125)->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(form->RestartRequested());
        EXPECT_EQ(dialogs.Messages,
                  QStringList{"The presentation size of 125 % takes effect when Virelon is started again."});
        form->close();
        EXPECT_FALSE(form->RestartRequested());
        form.reset();
        EXPECT_EQ(ReadPresentationSize(own.File("virelon.ini")), 125);
    }
    QGuiApplication::clipboard()->clear();

    // An open lesson, and its neuron, would be gone.
    const std::string lesson = folder.File("lab.vlesson");
    WriteFile(lesson, "[Lesson]\nHideReceptiveField=1\n[ReceptiveField]\nParameter1=11\n");
    dialogs.Messages.clear();
    Create();
    form->OpenLessonAtStart(QString::fromStdString(lesson));
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->OpenLessonSession() != nullptr; }));
    Size(150)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->RestartRequested());
    EXPECT_EQ(dialogs.Messages.size(), 1);
}

TEST_F(PresentationSize, AHandEditedSizeThatIsNotOfferedMeansTheDesignedSizeAndStaysAsWritten)
{
    for (const char* text : {"NaN", "nan", "inf", "0", "-1", "37", "-100", "1e308", "200.0", "99999999999",
                             "2147483647", "", "2OO", "200abc"}) {
        SCOPED_TRACE(text);
        const std::string written = std::string("[View]\nPresentationSize=") + text + "\n";
        WriteFile(SettingsPath(), written);
        EXPECT_EQ(ReadPresentationSize(SettingsPath()), 100);
        Create();
        EXPECT_EQ(Checked(), 100);
        form->close();
        form.reset();
        // A plain start and close leave the user's text; the specified keys are not written either.
        EXPECT_EQ(ReadFile(SettingsPath()), written);
    }
    // A choice in the menu replaces it.
    WriteFile(SettingsPath(), "[View]\nPresentationSize=0\n");
    Create();
    Size(125)->trigger();
    form->close();
    form.reset();
    EXPECT_EQ(ReadFile(SettingsPath()), "[View]\nPresentationSize=125\n");
    EXPECT_EQ(ReadPresentationSize(folder.File("absent.ini")), 100);
}

TEST_F(PresentationSize, TheProgramStartsWithTheFactorOfTheStoredSize)
{
    struct Case {
        int percent;
        const char* present; // the user's own QT_SCALE_FACTOR
        const char* factor;  // "": left as it is
    };
    const Case cases[] = {
        {100, "", ""},      {125, "", "1.25"},   {150, "", "1.5"},   {200, "", "2"},
        {37, "", ""},       {150, "2", "3"},     {200, "0.5", "1"},  {200, "nan", "2"},
        {200, "-1", "2"},   {200, "inf", "2"},   {200, "x", "2"},    {100, "2", ""},
        {152, "", "1.52"},  {169, "2", "3.38"},  {1000, "", "10"},   {1001, "", ""},  // fitted sizes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.percent << " on " << c.present);
        EXPECT_EQ(ScaleFactorText(c.percent, c.present), QByteArray(c.factor));
    }

    // From the settings file into the environment Qt reads when the application is made; this
    // process's application exists already and keeps its factor.
    const std::optional<QByteArray> before =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? std::optional(qgetenv("QT_SCALE_FACTOR")) : std::nullopt;
    for (const auto& [stored, factor] : {std::pair<const char*, const char*>{"150", "1.5"}, {"100", nullptr},
                                         {"1e308", nullptr}}) {
        SCOPED_TRACE(stored);
        WriteFile(SettingsPath(), std::string("[View]\nPresentationSize=") + stored + "\n");
        qunsetenv("QT_SCALE_FACTOR");
        char program[] = "virelon";
        ScaleForPresentation(SettingsPath(), program);
        EXPECT_EQ(StartedPresentationSize(), std::optional(ReadPresentationSize(SettingsPath())));
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), factor != nullptr);
        if (factor != nullptr) {
            EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(factor));
        }
    }
    SetStartedPresentationSize(std::nullopt);
    if (before)
        qputenv("QT_SCALE_FACTOR", *before);
    else
        qunsetenv("QT_SCALE_FACTOR");
}

// A screen of `screen` device pixels gives the window at `percent` that room in its own pixels.
QSize RoomAt(QSize screen, int percent) { return screen * 100 / percent; }

TEST_F(PresentationSize, AtEachSizeTheWindowFitsTheScreenOrItsContentScrolls)
{
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080), QSize(3840, 2160)})
        for (const int percent : PresentationSizes) {
            SCOPED_TRACE(::testing::Message() << screen.width() << "x" << screen.height() << " at " << percent);
            TempFolder own;
            Started(dialogs, own.File("virelon.ini"));
            const QSize room = RoomAt(screen, percent);
            form->FitToScreen(room);
            QApplication::processEvents();
            QApplication::sendPostedEvents();
            EXPECT_LE(form->width(), room.width());
            EXPECT_LE(form->height(), room.height());
            QScrollArea* area = ScrollArea();
            // The margins (8 + 8 across, 8 + 10 down) and the gap (13) give up to 21 and 14 pixels.
            const bool designed = Designed().width() <= room.width() && Designed().height() <= room.height();
            const bool squeezed = Designed().width() - 21 <= room.width() && Designed().height() - 14 <= room.height();
            if (designed || squeezed) {
                // A fixed window and no scroll area, as designed where that fits.
                EXPECT_EQ(area, nullptr);
                if (designed) {
                    EXPECT_EQ(form->size(), Designed());
                }
                EXPECT_EQ(form->minimumSize(), form->maximumSize());
                form->close();
                form.reset();
                continue;
            }
            ASSERT_NE(area, nullptr);
            EXPECT_TRUE(area->widget()->isAncestorOf(Picture(*form)));
            EXPECT_TRUE(area->widget()->isVisible());
            // Scrolling reaches every pixel of the content, and only the content.
            const QSize view = area->viewport()->size();
            ASSERT_GT(view.width(), 0);
            ASSERT_GT(view.height(), 0);
            const QSize content = area->widget()->size();
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), std::max(0, content.width() - view.width()));
            EXPECT_EQ(area->verticalScrollBar()->maximum(), std::max(0, content.height() - view.height()));
            EXPECT_EQ(area->horizontalScrollBar()->isVisible(), view.width() < content.width());
            EXPECT_EQ(area->verticalScrollBar()->isVisible(), view.height() < content.height());
            // Run experiment, the last tab and the end of the widest caption come into view.
            ClickTab(*form, Page(*form, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
            for (QWidget* w : {static_cast<QWidget*>(Button(*form, "CircularStimulusOfVariableRadiusExperimentButton")),
                               static_cast<QWidget*>(Button(*form, "ResetCircularExperimentButton")),
                               static_cast<QWidget*>(Pages(*form)->tabBar())}) {
                SCOPED_TRACE(w->objectName().toStdString());
                area->ensureWidgetVisible(w, 0, 0);
                const QRect at(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
                EXPECT_TRUE(area->viewport()->rect().contains(at.intersected(QRect(at.topLeft(), view))))
                    << at.x() << "," << at.y();
                EXPECT_TRUE(area->viewport()->rect().contains(at.topLeft()));
            }
            // The controls still work from inside the scroll area.
            Size(200)->trigger();
            EXPECT_EQ(form->model().PresentationSize, 200);
            form->close();
            form.reset();
        }
}

// "Fit to screen": the largest whole percentage at which the designed window with room for a
// frame lies on the screen, never below the designed size.
TEST_F(PresentationSize, FitToScreenTakesTheLargestSizeTheScreenHolds)
{
    struct Case {
        int width, height, percent;
    };
    const Case cases[] = {
        {1024, 768, 100},  {800, 600, 100},   {1280, 1024, 122}, {1366, 768, 108},  {1920, 1080, 152},
        {1920, 1200, 169}, {2560, 1440, 203}, {3840, 2160, 304}, {1045, 709, 100},  {2090, 1418, 200},
        {2089, 1418, 199}, {0, 0, 100},       {-5, 900, 100},    {2000000000, 2000000000, 1000},
    };
    const QSize window = DesignedWindow + AssumedFrame;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        const int percent = FitPercent(c.width, c.height, window.width(), window.height());
        EXPECT_EQ(percent, c.percent);
        if (percent > 100 && percent < LargestFitPercent) {
            // It fits, and one percent more would not.
            EXPECT_LE(static_cast<long long>(window.width()) * percent, 100LL * c.width);
            EXPECT_LE(static_cast<long long>(window.height()) * percent, 100LL * c.height);
            EXPECT_TRUE(static_cast<long long>(window.width()) * (percent + 1) > 100LL * c.width
                        || static_cast<long long>(window.height()) * (percent + 1) > 100LL * c.height);
        }
    }
    EXPECT_EQ(FitPercent(1920, 1080, 0, 669), 100);
}

TEST_F(PresentationSize, FitToScreenIsAKeyOfItsOwnThatAHandEditedValueKeepsAsWritten)
{
    TempFolder own;
    Started(dialogs, own.File("virelon.ini"));
    form->close();
    form.reset();
    const std::string without = ReadFile(own.File("virelon.ini"));

    // Started at the designed size, the window on the tests' 1920 x 1200 screen fits at 169 %.
    SetStartedPresentationSize(100);
    Started(dialogs, own.File("virelon.ini"));
    QAction* fit = Find<QAction>("MenuPresentationSizeFit");
    QMenu* sizes = Find<QMenu>("MenuPresentationSize");
    ASSERT_FALSE(sizes->actions().isEmpty());
    EXPECT_EQ(sizes->actions().back(), fit);
    EXPECT_EQ(fit->text(), "Fit to screen");
    EXPECT_EQ(fit->actionGroup(), Size(100)->actionGroup());
    EXPECT_FALSE(fit->isChecked());
    Action(*form, "MenuCopyPSTHData")->trigger(); // a fresh start would lose the copy
    fit->trigger();
    EXPECT_EQ(dialogs.Messages, QStringList{"\"Fit to screen\" shows the window at 169 % on this screen when "
                                            "Virelon is started again."});
    form->close();
    form.reset();
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(ReadFile(own.File("virelon.ini")), without + "\n[View]\nFitToScreen=1\n");
    EXPECT_TRUE(ReadFitToScreen(own.File("virelon.ini")));

    // A size chosen replaces the fit.
    dialogs.Messages.clear();
    Started(dialogs, own.File("virelon.ini"));
    EXPECT_TRUE(Find<QAction>("MenuPresentationSizeFit")->isChecked());
    EXPECT_EQ(Checked(), 0);
    Size(125)->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
    EXPECT_TRUE(form->RestartRequested());
    form.reset();
    EXPECT_EQ(ReadFile(own.File("virelon.ini")), without + "\n[View]\nFitToScreen=0\nPresentationSize=125\n");
    EXPECT_FALSE(ReadFitToScreen(own.File("virelon.ini")));
    // Chosen again where nothing is lost, the fit is shown at once.
    Started(dialogs, own.File("virelon.ini"));
    Find<QAction>("MenuPresentationSizeFit")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
    EXPECT_TRUE(form->RestartRequested());
    form.reset();
    EXPECT_EQ(ReadFile(own.File("virelon.ini")), without + "\n[View]\nFitToScreen=1\nPresentationSize=125\n");
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    SetStartedPresentationSize(std::nullopt);

    // Any other value means no fit, and a plain start and close leave it as the user wrote it.
    for (const char* text : {"0", "2", "-1", "nan", "1e308", "yes", "", "1.0", "01"}) {
        SCOPED_TRACE(text);
        const std::string written = std::string("[View]\nFitToScreen=") + text + "\nPresentationSize=150\n";
        WriteFile(SettingsPath(), written);
        EXPECT_EQ(ReadFitToScreen(SettingsPath()), std::string(text) == "01");
        Create();
        EXPECT_EQ(Find<QAction>("MenuPresentationSizeFit")->isChecked(), std::string(text) == "01");
        form->close();
        form.reset();
        EXPECT_EQ(ReadFile(SettingsPath()), written);
    }
}

TEST_F(PresentationSize, ASlightlyTooSmallScreenTakesTheGapFirstThenTheMarginsNeverBelowTheirLeast)
{
    struct Case {
        LayoutSpaces designed;
        int shortBy;
        LayoutSpaces squeezed;
    };
    const Case cases[] = {
        {{8, 13, 8}, -5, {8, 13, 8}},  // room to spare
        {{8, 13, 8}, 0, {8, 13, 8}},
        {{8, 13, 8}, 9, {8, 4, 8}},    // the gap alone
        {{8, 13, 8}, 11, {7, 4, 7}},   // 1024 wide: then the margins, alike
        {{8, 13, 8}, 12, {7, 4, 6}},   // the end's margin first
        {{8, 13, 8}, 21, {2, 4, 2}},
        {{8, 13, 8}, 40, {2, 4, 2}},   // no more to give: the window scrolls
        {{8, 0, 10}, 14, {2, 0, 2}},   // up and down: no gap there
        {{8, 0, 10}, 3, {8, 0, 7}},
        {{1, 3, 0}, 5, {1, 3, 0}},     // already smaller than their least
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.designed.before << "/" << c.designed.between << "/" << c.designed.after
                                          << " short by " << c.shortBy);
        const LayoutSpaces got = Squeezed(c.designed, c.shortBy);
        EXPECT_EQ(got, c.squeezed) << got.before << "/" << got.between << "/" << got.after;
    }
}

// Where the window's client holds its controls on a screen that holds the designed window.
TEST_F(PresentationSize, OnALargeScreenEveryControlIsWhereItWasDesigned)
{
    struct Place {
        const char* name;
        QRect at; // an empty size: only the position is designed
    };
    const Place places[] = {
        {"OutputImage", {8, 8, 500, 500}},         {"NeuronPageControl", {521, 8, 506, 615}},
        {"ColourLegendLabel", {8, 525, 0, 0}},     {"StimulusLegend", {304, 520, 0, 0}},
        {"StimulusLegendSquare", {280, 520, 18, 18}}, {"PsthLegendLabel", {10, 560, 0, 0}},
        {"SignalOnLegendSquare", {8, 584, 18, 18}}, {"SignalOffLegend", {32, 608, 0, 0}},
        {"FieldLegendLabel", {280, 544, 0, 0}},    {"FieldEndLegendSquare", {280, 616, 18, 18}},
    };
    for (const QSize screen : {QSize(1035, 644 + 40), QSize(1280, 1024), QSize(3840, 2160)}) {
        SCOPED_TRACE(::testing::Message() << screen.width() << "x" << screen.height());
        TempFolder own;
        Started(dialogs, own.File("virelon.ini"));
        // Squeezed first, as on a small screen, then given the large one.
        form->FitToScreen(QSize(1000, 600));
        form->FitToScreen(screen);
        EXPECT_EQ(form->size(), Designed());
        EXPECT_EQ(Picture(*form)->parentWidget()->size(), QSize(1035, 644));
        for (const Place& p : places) {
            SCOPED_TRACE(p.name);
            const QWidget* w = Find<QWidget>(p.name);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->pos(), p.at.topLeft());
            if (!p.at.size().isEmpty()) {
                EXPECT_EQ(w->size(), p.at.size());
            }
        }
        form->close();
        form.reset();
    }
}

// The window as a screen at `scale` device pixels per window pixel shows it, and where the picture
// lies in that image.
QImage WindowAt(QWidget& window, double scale)
{
    QImage shown(QSize(std::ceil(window.width() * scale), std::ceil(window.height() * scale)), QImage::Format_RGB32);
    shown.setDevicePixelRatio(scale);
    window.render(&shown);
    shown.setDevicePixelRatio(1);
    return shown;
}

TEST_F(PresentationSize, ThePictureIsShownSharpAndAt200PercentInExactTwoByTwoBlocks)
{
    Started();
    ClickTab(*form, Page(*form, "ReceptiveFieldTabSheet"));
    Pages(*form)->setFocus(); // no focus frame over the picture
    const QImage picture = form->Pictures().ReceptiveField;
    ASSERT_EQ(Picture(*form)->Picture(), picture);
    const QPoint at = Picture(*form)->mapTo(form.get(), QPoint(0, 0));

    const QImage twice = WindowAt(*form, 2);
    int wrong = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            for (int d = 0; d < 4; ++d)
                wrong += twice.pixel(2 * (at.x() + x) + d % 2, 2 * (at.y() + y) + d / 2) != picture.pixel(x, y);
    EXPECT_EQ(wrong, 0) << "device pixels that are not their picture pixel";

    // Between whole factors, every device pixel is one of the picture pixels it lies on: no blend.
    for (const double scale : {1.25, 1.5}) {
        SCOPED_TRACE(scale);
        const QImage shown = WindowAt(*form, scale);
        int blended = 0;
        for (int dy = std::ceil(at.y() * scale); dy < std::floor((at.y() + 500) * scale); ++dy)
            for (int dx = std::ceil(at.x() * scale); dx < std::floor((at.x() + 500) * scale); ++dx) {
                const int x = std::min(499, static_cast<int>(dx / scale) - at.x());
                const int y = std::min(499, static_cast<int>(dy / scale) - at.y());
                bool one = false;
                for (int d = 0; d < 4; ++d)
                    one = one || shown.pixel(dx, dy) == picture.pixel(std::min(499, x + d % 2), std::min(499, y + d / 2));
                blended += !one;
            }
        EXPECT_EQ(blended, 0);
    }
}

// A pointer on the last device pixel of a picture pixel's block arrives at these sizes as a
// fraction past that pixel, just short of the next one: the drag still lands on that pixel.
class ScaledDrag : public PresentationSize {
protected:
    QPointF LastDevicePixel(QPoint pixel, double scale)
    {
        const auto last = [&](int p) { return (std::ceil((p + 1) * scale) - 1) / scale; };
        return {last(pixel.x()), last(pixel.y())};
    }
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        ImageView* image = Picture(*form);
        QMouseEvent event(type, at, image->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(image, &event);
    }
    // Hover, press, move and release, each on the block of the picture pixel given.
    void Drag(double scale, QPoint from, QPoint to)
    {
        Send(QEvent::MouseMove, LastDevicePixel(from, scale), Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, LastDevicePixel(from, scale), Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, LastDevicePixel(to, scale), Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, LastDevicePixel(to, scale), Qt::LeftButton, Qt::NoButton);
    }
    struct Landed {
        double x, y, radius;
        QImage stimulus;
    };
    Landed DragAt(double scale, QPoint from, QPoint to)
    {
        TempFolder own;
        Started(dialogs, own.File("virelon.ini"));
        ClickTab(*form, Page(*form, "StimulusTabSheet"));
        Drag(scale, from, to);
        Landed landed{form->model().StimulusXOffset, form->model().StimulusYOffset, form->model().RadiusOfStimulus, form->Pictures().Stimulus};
        form->close();
        form.reset();
        return landed;
    }
};

TEST_F(ScaledDrag, LandsOnTheSameModelValuesAsAt100Percent)
{
    // The default disc: radius 36 around picture pixel (250, 220).
    struct Case {
        const char* what;
        QPoint from, to;
        double x, y, radius;
    };
    const Case cases[] = {
        {"move from the inner disc", {250, 220}, {300, 260}, 50, -10, 36},
        {"resize from the rim", {280, 220}, {300, 220}, 0, 30, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Landed designed = DragAt(1, c.from, c.to);
        EXPECT_EQ(designed.x, c.x);
        EXPECT_EQ(designed.y, c.y);
        EXPECT_EQ(designed.radius, c.radius);
        for (const double scale : {1.25, 1.5, 2.0}) {
            SCOPED_TRACE(scale);
            const Landed scaled = DragAt(scale, c.from, c.to);
            EXPECT_EQ(scaled.x, designed.x);
            EXPECT_EQ(scaled.y, designed.y);
            EXPECT_EQ(scaled.radius, designed.radius);
            EXPECT_EQ(scaled.stimulus, designed.stimulus);
        }
    }
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

} // namespace
} // namespace virelon::test
