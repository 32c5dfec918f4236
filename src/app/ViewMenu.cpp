// The "View" menu: how the window shows things, none of it part of the model's results. Each
// choice lives in a settings section of its own and changes nothing while it is off.

#include "app/MainForm.h"

#include "app/Tooltips.h"
#include "app/language/LanguageMenu.h"
#include "controls/ErrorReport.h"
#include "model/PresentationSize.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace virelon {

void TVirelonMainForm::BuildViewMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("&View"));
    menu->setObjectName(QStringLiteral("MenuView"));
    ColourBlindSafeAction = menu->addAction(tr("Colour-blind safe colours"));
    ColourBlindSafeAction->setObjectName(QStringLiteral("MenuColourBlindSafe"));
    ColourBlindSafeAction->setCheckable(true);
    connect(ColourBlindSafeAction, &QAction::triggered, this, [this] { Guarded([this] { ColourBlindSafeClick(); }); });
    BuildPresentationSizeMenu(menu);
    AddLanguageMenu(menu, *this);
}

void TVirelonMainForm::BuildPresentationSizeMenu(QMenu* view)
{
    PresentationSizeMenu = view->addMenu(tr("Presentation size"));
    PresentationSizeMenu->setObjectName(QStringLiteral("MenuPresentationSize"));
    auto* group = new QActionGroup(PresentationSizeMenu);
    group->setExclusive(true);
    for (const std::int32_t percent : PresentationSizes) {
        QAction* size = PresentationSizeMenu->addAction(QStringLiteral("%1 %").arg(percent));
        size->setObjectName(QStringLiteral("MenuPresentationSize%1").arg(percent));
        size->setCheckable(true);
        size->setData(percent);
        size->setActionGroup(group);
        connect(size, &QAction::triggered, this, [this, percent] { Guarded([&] { PresentationSizeClick(percent); }); });
    }
    FitToScreenAction = PresentationSizeMenu->addAction(tr("Fit to screen"));
    FitToScreenAction->setObjectName(QStringLiteral("MenuPresentationSizeFit"));
    FitToScreenAction->setCheckable(true);
    FitToScreenAction->setActionGroup(group);
    connect(FitToScreenAction, &QAction::triggered, this, [this] { Guarded([this] { FitToScreenClick(); }); });
}

void TVirelonMainForm::ColourBlindSafeClick()
{
    m.ColourBlindSafe = ColourBlindSafeAction->isChecked() ? 1 : 0;
    ApplyLegendPalette();
    ApplyPaletteTooltips(*this, m);
    // Before the start-up step, and for what a running sweep draws, the next drawing takes the
    // palette anyway.
    shown_->PaletteChanged(sweepRunning_);
}

} // namespace virelon
