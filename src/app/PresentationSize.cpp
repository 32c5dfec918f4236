// The presentation size: the factor the whole program is scaled by from its start, and a window
// that scrolls its content when the screen is too small for it at that size.

#include "app/PresentationSize.h"

#include "app/MainForm.h"
#include "model/PresentationSize.h"
#include "persistence/Settings.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace virelon {

QByteArray ScaleFactorText(std::int32_t percent, const QByteArray& present)
{
    if (OfferedPresentationSize(percent) == DefaultPresentationSize)
        return {};
    bool ok = false;
    const double user = present.toDouble(&ok);
    const double base = ok && std::isfinite(user) && user > 0 ? user : 1.0;
    return QByteArray::number(base * OfferedPresentationSize(percent) / 100.0);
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

void ScaleForPresentation(const std::string& settingsFileName)
{
    if (settingsFileName.empty())
        return;
    const QByteArray factor = ScaleFactorText(ReadPresentationSize(settingsFileName), qgetenv("QT_SCALE_FACTOR"));
    if (!factor.isEmpty())
        qputenv("QT_SCALE_FACTOR", factor);
}

void TVirelonMainForm::PresentationSizeClick(std::int32_t percent)
{
    m.PresentationSize = OfferedPresentationSize(percent);
    if (m.PresentationSize != presentationSizeAtStart_)
        ShowMessage(tr("The presentation size of %1 % takes effect when Virelon is started again.")
                        .arg(m.PresentationSize));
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
    QScreen* on = centre ? QGuiApplication::primaryScreen() : screen();
    if (on == nullptr)
        return;
    const QRect available = on->availableGeometry();
    // The frame is known once the window manager has framed the window; before that, none.
    frameUsed_ = frameGeometry().size() - size();
    FitToScreen(available.size() - frameUsed_);
    // Centred, as designed, and where the frame would stick out, moved in.
    QPoint at = centre ? available.center() - rect().center() : pos();
    const QSize framed = size() + frameUsed_;
    if (framed.width() <= available.width())
        at.setX(std::clamp(at.x(), available.left(), available.right() + 1 - framed.width()));
    if (framed.height() <= available.height())
        at.setY(std::clamp(at.y(), available.top(), available.bottom() + 1 - framed.height()));
    move(at);
}

void TVirelonMainForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A window manager frames the window after it is shown: fitted without the frame, the window
    // is fitted again with it.
    if (isVisible() && screenRoom_.isValid() && frameGeometry().size() - size() != frameUsed_)
        FitToItsScreen(false);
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
