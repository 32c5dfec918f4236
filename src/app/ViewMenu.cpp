// The "View" menu: how the window shows things, none of it part of the model's results. Each
// choice lives in a settings section of its own and changes nothing while it is off.

#include "app/MainForm.h"

#include "app/Tooltips.h"
#include "app/language/LanguageMenu.h"
#include "controls/ErrorReport.h"
#include "model/PresentationSize.h"
#include "pictures/PictureCopy.h"
#include "pictures/Pictures.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace virelon {

void TVirelonMainForm::BuildViewMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&View"));
    menu->setObjectName(QStringLiteral("MenuView"));
    ColourBlindSafeAction = menu->addAction(QStringLiteral("Colour-blind safe colours"));
    ColourBlindSafeAction->setObjectName(QStringLiteral("MenuColourBlindSafe"));
    ColourBlindSafeAction->setCheckable(true);
    connect(ColourBlindSafeAction, &QAction::triggered, this, [this] { Guarded([this] { ColourBlindSafeClick(); }); });
    BuildPresentationSizeMenu(menu);
    AddLanguageMenu(menu, *this);
}

void TVirelonMainForm::BuildPresentationSizeMenu(QMenu* view)
{
    PresentationSizeMenu = view->addMenu(QStringLiteral("Presentation size"));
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
}

void TVirelonMainForm::ColourBlindSafeClick()
{
    m.ColourBlindSafe = ColourBlindSafeAction->isChecked() ? 1 : 0;
    ApplyLegendPalette();
    ApplyPaletteTooltips(*this, m);
    RedrawInPalette();
}

// Redraws the stored pictures that show the current results in the palette now chosen, from the
// values they were drawn from; nothing is computed again. Before the start-up step, and for what
// a running sweep draws, the next drawing takes the palette anyway.
void TVirelonMainForm::RedrawInPalette()
{
    if (m.StartupDone == 0 || sweepRunning_ || picturesReleased_)
        return;
    if (!m.ReceptiveFieldStale) {
        pictures::DrawReceptiveField(m, pictures_.ReceptiveField);
        fieldPictureMemo_.Remember(m, pictures_.ReceptiveField);
        if (!m.StimulusStale && !stimulusPicturePending_) {
            pictures::CopyPicture(pictures_.ReceptiveField, pictures_.Stimulus);
            pictures::BrightenStimulus(m, pictures_.Stimulus);
        }
    }
    // The PSTH picture is redrawn only while it still shows the PSTH held now: a sweep computes
    // PSTHs without drawing them.
    if (psthChartDrawnFrom_ && *psthChartDrawnFrom_ == m.PSTHOutput)
        DrawPsthPicture();
    // The range markers a range change put over the PSTH stay on it.
    if (rangeMarkersShown_)
        ShowRangeMarkers();
    else
        ShowStoredPicture(m.ShownImage);
}

} // namespace virelon
