// The presentation size: the factor the whole program is scaled by from its start, and a window
// that scrolls its content when the screen is too small for it at that size.

#include "app/PresentationSize.h"

#include "app/MainForm.h"
#include "model/PresentationSize.h"
#include "persistence/Settings.h"

#include <QMenuBar>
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
    const int lessonBar = LessonBar != nullptr && !LessonBar->isHidden() ? LessonBar->sizeHint().height() : 0;
    return client_->size() + QSize(0, menuBar()->sizeHint().height() + lessonBar);
}

void TVirelonMainForm::FitToScreen(QSize available)
{
    screenRoom_ = available;
    FitWindow();
}

// The designed fixed size while the window fits the screen; else the content scrolls in a window
// no larger than the screen, which the user may enlarge up to the whole content.
void TVirelonMainForm::FitWindow()
{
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
