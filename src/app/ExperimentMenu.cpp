// "Experiment" in the menu bar, after View: Run experiment (F5), Stop experiment (Shift+F5) and
// Show analysis (Ctrl+Shift+A), the keys working from anywhere in the window, also from an edit.
// They do what the experiment tab's buttons and check box do, and only when those are enabled, so
// a running sweep or a lesson's locks hold for the keys as for the mouse. The tooltips of the three
// controls name the keys (Tooltips.cpp reads them from these actions).

#include "app/MainForm.h"
#include "app/experiments/ProbeExperimentsWindow.h"
#include "app/tabs/ExperimentTab.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

namespace virelon {

void TVirelonMainForm::BuildExperimentMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("E&xperiment"));
    menu->setObjectName(QStringLiteral("MenuExperiment"));
    ExperimentTab& tab = *experimentTab_;

    QAction* run = menu->addAction(tr("Run experiment"));
    run->setObjectName(QStringLiteral("MenuRunExperiment"));
    run->setShortcut(QKeySequence(Qt::Key_F5));
    connect(run, &QAction::triggered, this, [this, &tab] {
        if (!tab.RunButton()->isEnabled())
            return;
        // The sweep draws on its own tab, as a click on the button there would.
        NeuronPageControl->setCurrentWidget(tab.Page());
        tab.RunButton()->click();
    });

    QAction* stop = menu->addAction(tr("Stop experiment"));
    stop->setObjectName(QStringLiteral("MenuStopExperiment"));
    stop->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    connect(stop, &QAction::triggered, this, [&tab] {
        if (tab.StopButton()->isEnabled())
            tab.StopButton()->click();
    });

    menu->addSeparator();
    QAction* analysis = menu->addAction(tr("Show analysis"));
    analysis->setObjectName(QStringLiteral("MenuShowAnalysis"));
    analysis->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    analysis->setCheckable(true);
    QCheckBox* box = tab.ShowAnalysisBox();
    analysis->setChecked(box->isChecked());
    connect(analysis, &QAction::triggered, this, [box, analysis](bool checked) {
        if (box->isEnabled())
            box->setChecked(checked);
        analysis->setChecked(box->isChecked());
    });
    connect(box, &QCheckBox::toggled, analysis, &QAction::setChecked);

    // The experiments beyond the radius sweep, in a window of their own.
    menu->addSeparator();
    QAction* probes = menu->addAction(tr("Profile, map and frequency..."));
    probes->setObjectName(QStringLiteral("MenuProbeExperiments"));
    connect(probes, &QAction::triggered, this, [this] { probeWindow_->ShowWindow(); });

    // The menu offers what the controls offer now.
    connect(menu, &QMenu::aboutToShow, this, [&tab, run, stop, analysis] {
        run->setEnabled(tab.RunButton()->isEnabled());
        stop->setEnabled(tab.StopButton()->isEnabled());
        analysis->setEnabled(tab.ShowAnalysisBox()->isEnabled());
    });
    // A disabled action would not take its key while the menu is closed: enabled again on close.
    connect(menu, &QMenu::aboutToHide, this, [run, stop, analysis] {
        for (QAction* a : {run, stop, analysis})
            a->setEnabled(true);
    });
}

} // namespace virelon
