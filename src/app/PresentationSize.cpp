// The presentation size: the factor the whole program is scaled by from its start (an offered size,
// or the largest the screen holds), a fresh start to show a new one at once, and a window that
// gives up its margins on a screen a little too small for it and scrolls on a smaller one.

#include "app/PresentationSize.h"

#include "app/MainForm.h"
#include "model/PresentationSize.h"
#include "persistence/DataText.h"
#include "persistence/Settings.h"
#include "app/lesson/LessonSession.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QMoveEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <unistd.h>

namespace virelon {

QByteArray ScaleFactorText(std::int32_t percent, const QByteArray& present)
{
    // An offered size, or one that fits a screen.
    if (percent <= DefaultPresentationSize || percent > LargestFitPercent)
        return {};
    bool ok = false;
    const double user = present.toDouble(&ok);
    const double base = ok && std::isfinite(user) && user > 0 ? user : 1.0;
    return QByteArray::number(base * percent / 100.0);
}

LayoutSpaces Squeezed(LayoutSpaces s, int shortBy)
{
    constexpr int MinimumGap = 4, MinimumMargin = 2;
    int need = std::max(0, shortBy);
    const int gap = std::clamp(s.between - MinimumGap, 0, need);
    s.between -= gap;
    need -= gap;
    for (; need > 0 && (s.before > MinimumMargin || s.after > MinimumMargin); --need) {
        if (s.after > MinimumMargin && (s.after >= s.before || s.before <= MinimumMargin))
            --s.after;
        else
            --s.before;
    }
    return s;
}

namespace {
std::optional<std::int32_t> startedAt;
// QT_SCALE_FACTOR as the user gave it, before ScaleForPresentation set its own.
std::optional<QByteArray> usersFactor;
bool factorRemembered = false;

// The size that fits the screen the window will open on: an application object made only to ask
// for it, with the user's factor, as the program's own will have it on top of the size.
std::int32_t FitPercentAtStart(char* program)
{
    int argc = 1;
    char* argv[] = {program, nullptr};
    const QGuiApplication probe(argc, argv);
    const QScreen* screen = ScreenToFit();
    if (screen == nullptr)
        return DefaultPresentationSize;
    const QSize room = screen->availableGeometry().size();
    const QSize window = DesignedWindow + AssumedFrame;
    return FitPercent(room.width(), room.height(), window.width(), window.height());
}
} // namespace

QScreen* ScreenToFit()
{
    QScreen* pointed = QGuiApplication::screenAt(QCursor::pos());
    return pointed != nullptr ? pointed : QGuiApplication::primaryScreen();
}

void ScaleForPresentation(const std::string& settingsFileName, char* program)
{
    if (!factorRemembered) {
        factorRemembered = true;
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            usersFactor = qgetenv("QT_SCALE_FACTOR");
    }
    if (settingsFileName.empty())
        return;
    const std::int32_t percent = ReadFitToScreen(settingsFileName) ? FitPercentAtStart(program)
                                                                   : ReadPresentationSize(settingsFileName);
    startedAt = percent;
    const QByteArray factor = ScaleFactorText(percent, usersFactor.value_or(QByteArray()));
    if (!factor.isEmpty())
        qputenv("QT_SCALE_FACTOR", factor);
}

std::optional<std::int32_t> StartedPresentationSize() { return startedAt; }
void SetStartedPresentationSize(std::optional<std::int32_t> percent) { startedAt = percent; }

std::string RestartProgram(char** arguments)
{
    if (factorRemembered) {
        if (usersFactor)
            qputenv("QT_SCALE_FACTOR", *usersFactor);
        else
            qunsetenv("QT_SCALE_FACTOR");
    }
    ::execv("/proc/self/exe", arguments);
    return std::strerror(errno);
}

void TVirelonMainForm::PresentationSizeClick(std::int32_t percent)
{
    m.PresentationSize = OfferedPresentationSize(percent);
    // A hand-edited value that never chose the fit stays as written.
    if (m.FitToScreen == FitToScreenChosen)
        m.FitToScreen = 0;
    ShowAtPresentationSize(m.PresentationSize,
                           tr("The presentation size of %1 % takes effect when Virelon is started again.")
                               .arg(m.PresentationSize));
}

void TVirelonMainForm::FitToScreenClick()
{
    m.FitToScreen = FitToScreenChosen;
    const std::int32_t percent = FitPercentHere();
    ShowAtPresentationSize(percent, tr("\"Fit to screen\" shows the window at %1 % on this screen when Virelon "
                                       "is started again.")
                                        .arg(percent));
}

std::int32_t TVirelonMainForm::FitPercentHere() const
{
    const QScreen* on = screen();
    if (on == nullptr)
        return DefaultPresentationSize;
    // The room in the pixels of the designed size, as a fresh start asks the screen for it.
    const QSize room = on->availableGeometry().size() * presentationSizeAtStart_ / DefaultPresentationSize;
    const QSize window = DesignedWindow + AssumedFrame;
    return FitPercent(room.width(), room.height(), window.width(), window.height());
}

void TVirelonMainForm::ShowAtPresentationSize(std::int32_t percent, const QString& later)
{
    if (percent == presentationSizeAtStart_)
        return;
    if (!FreshStartLosesNothing()) {
        ShowMessage(later);
        return;
    }
    // The close saves the settings with the new size; main then starts the program afresh.
    QMetaObject::invokeMethod(
        this,
        [this] {
            restartRequested_ = true;
            // A close refused (an experiment started meanwhile) leaves a later close a plain one.
            if (!close())
                restartRequested_ = false;
        },
        Qt::QueuedConnection);
}

bool TVirelonMainForm::FreshStartLosesNothing() const
{
    const bool typed = std::any_of(params_.begin(), params_.end(),
                                   [](const ParameterControl* c) { return c != nullptr && c->Uncommitted(); });
    // A copy this program made is gone with it. The offscreen platform keeps every copy in the
    // process without saying it owns it.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const bool copied = clipboard != nullptr
                        && (clipboard->ownsClipboard()
                            || (QGuiApplication::platformName() == QLatin1String("offscreen") && clipboard->mimeData() != nullptr
                                && !clipboard->mimeData()->formats().isEmpty()));
    return settingsWritable_ && !m.SettingsFileName.empty() && !sweepRunning_ && lesson_ == nullptr
           && !HasExperimentData(m) && !probeWindow_->Running() && probeWindow_->Steps().empty() && !typed && !copied;
}

QSize TVirelonMainForm::FullWindowSize() const
{
    return client_->size() + QSize(0, WindowBarsHeight());
}

int TVirelonMainForm::WindowBarsHeight() const
{
    const int lessonBar = LessonBar != nullptr && !LessonBar->isHidden() ? LessonBar->sizeHint().height() : 0;
    return menuBar()->sizeHint().height() + lessonBar;
}

void TVirelonMainForm::FitToScreen(QSize available)
{
    screenRoom_ = available;
    FitWindow();
}

void TVirelonMainForm::FitToItsScreen(bool centre)
{
    // Fitted to a screen, the window opens on the one it was fitted to.
    QScreen* on = !centre ? screen() : m.FitToScreen == FitToScreenChosen ? ScreenToFit() : QGuiApplication::primaryScreen();
    if (on == nullptr)
        return;
    const QRect available = on->availableGeometry();
    // The frame is known once the window manager has framed the window; before that, none.
    frameUsed_ = frameGeometry().size() - size();
    FitToScreen(available.size() - frameUsed_);
    // Centred, as designed, and where the frame would stick out, moved in.
    const QPoint was = frameGeometry().topLeft();
    QPoint at = centre ? available.center() - rect().center() : was;
    const QSize framed = size() + frameUsed_;
    if (framed.width() <= available.width())
        at.setX(std::clamp(at.x(), available.left(), available.right() + 1 - framed.width()));
    if (framed.height() <= available.height())
        at.setY(std::clamp(at.y(), available.top(), available.bottom() + 1 - framed.height()));
    if (centre || at != was)
        move(at);
    // No event need tell of the frame, which Qt learns some time after the window is shown.
    if (centre) {
        for (const int ms : {250, 1000})
            QTimer::singleShot(ms, this, [this] { FitToFrame(); });
        // Moved to another screen, the window fits that one.
        if (QWindow* window = windowHandle(); window != nullptr && !screenFollowed_) {
            screenFollowed_ = true;
            connect(window, &QWindow::screenChanged, this, [this] { FitToItsScreen(false); });
        }
    }
}

void TVirelonMainForm::FitToFrame()
{
    if (isVisible() && screenRoom_.isValid() && frameGeometry().size() - size() != frameUsed_)
        FitToItsScreen(false);
}

void TVirelonMainForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    FitToFrame();
}

void TVirelonMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        FitToFrame();
}

void TVirelonMainForm::FitClient(QSize room)
{
    if (designedPlaces_.empty()) {
        designedClient_ = client_->size();
        for (QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            designedPlaces_.emplace_back(child, child->pos());
    }
    // What lies where: the columns' extents as designed, of what is shown.
    QRect content, left;
    QRect pages;
    for (const auto& [child, place] : designedPlaces_) {
        const QRect at(place, child->size());
        if (child == NeuronPageControl)
            pages = at;
        else if (child->isVisibleTo(client_))
            left |= at;
        if (child->isVisibleTo(client_))
            content |= at;
    }
    const LayoutSpaces across{content.left(), pages.left() - left.right() - 1,
                              designedClient_.width() - content.right() - 1};
    const LayoutSpaces down{content.top(), 0, designedClient_.height() - content.bottom() - 1};
    const bool designed = !room.isValid();
    const LayoutSpaces x = designed ? across : Squeezed(across, designedClient_.width() - room.width());
    const LayoutSpaces y = designed ? down : Squeezed(down, designedClient_.height() - room.height());
    const QPoint shift(x.before - across.before, y.before - down.before);
    const QPoint pageShift = shift - QPoint(across.between - x.between, 0);
    for (const auto& [child, place] : designedPlaces_)
        child->move(place + (child == NeuronPageControl ? pageShift : shift));
    client_->setFixedSize(designedClient_ - QSize(across.Sum() - x.Sum(), down.Sum() - y.Sum()));
}

// The designed fixed size while the window fits the screen, else the same layout with smaller
// margins while that fits; else the content scrolls in a window no larger than the screen, which
// the user may enlarge up to the whole content.
void TVirelonMainForm::FitWindow()
{
    FitClient(screenRoom_.isValid() ? screenRoom_ - QSize(0, WindowBarsHeight()) : QSize());
    const QSize full = FullWindowSize();
    const bool fits = !screenRoom_.isValid()
                      || (full.width() <= screenRoom_.width() && full.height() <= screenRoom_.height());
    if (fits && scrollArea_ == nullptr) {
        setFixedSize(full);
        return;
    }
    if (scrollArea_ == nullptr) {
        scrollArea_ = new QScrollArea(this);
        scrollArea_->setObjectName(QStringLiteral("PresentationScrollArea"));
        scrollArea_->setFrameShape(QFrame::NoFrame);
        // The controls take the focus; the area scrolls to the one that has it.
        scrollArea_->setFocusPolicy(Qt::NoFocus);
        scrollArea_->setWidget(takeCentralWidget());
        client_->show();
        setCentralWidget(scrollArea_);
    }
    // A scroll bar along one side takes room from the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea_);
    QSize size = full;
    if (size.width() > screenRoom_.width()) {
        size.setWidth(screenRoom_.width());
        size.rheight() += bar;
    }
    if (size.height() > screenRoom_.height()) {
        size.setHeight(screenRoom_.height());
        size.rwidth() = std::min(size.width() + bar, screenRoom_.width());
    }
    setMinimumSize(QSize(200, 150).boundedTo(size));
    setMaximumSize(full + QSize(bar, bar));
    resize(size);
}

} // namespace virelon
