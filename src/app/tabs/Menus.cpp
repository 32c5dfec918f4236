#include "app/MainForm.h"
#include "controls/ErrorReport.h"

#include <QMenu>
#include <QMenuBar>

namespace virelon {

void TVirelonMainForm::BuildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Native menu bars would move the menus out of the window.
    bar->setNativeMenuBar(false);

    using Handler = void (TVirelonMainForm::*)();
    struct Item {
        const char* name;
        const char* caption;
        Handler handler;
    };
    auto addMenu = [&](const char* name, const char* caption, std::initializer_list<Item> items) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
        menu->setObjectName(QString::fromUtf8(name));
        for (const Item& item : items) {
            QAction* action = menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
            const Handler handler = item.handler;
            connect(action, &QAction::triggered, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
        }
    };
    addMenu("MenuFile", "File",
            {{"menuLoadNeuronParameters", "Load neuron parameters", &TVirelonMainForm::menuLoadNeuronParametersClick},
             {"menuSaveNeuronParameters", "Save neuron parameters", &TVirelonMainForm::menuSaveNeuronParametersClick},
             {"MenuSaveNeuronReceptiveFieldImage", "Save neuron receptive field image",
              &TVirelonMainForm::MenuSaveNeuronReceptiveFieldImageClick},
             {"MenuSaveStimulusImage", "Save stimulus image", &TVirelonMainForm::MenuSaveStimulusImageClick},
             {"MenuSavePSTHimage", "Save PSTH image", &TVirelonMainForm::MenuSavePSTHimageClick},
             {"MenuSavePSTHdata", "Save PSTH data", &TVirelonMainForm::MenuSavePSTHdataClick},
             {"MenuSaveExperimentData", "Save experiment data", &TVirelonMainForm::MenuSaveExperimentDataClick},
             {"menuExit", "Exit", &TVirelonMainForm::menuExitClick}});
    addMenu("MenuEdit", "Edit",
            {{"MenuCopyNeuronFieldImage", "Copy neuron receptive field image to clipboard",
              &TVirelonMainForm::MenuCopyNeuronFieldImageClick},
             {"MenuCopyStimulusImage", "Copy stimulus image to clipboard", &TVirelonMainForm::MenuCopyStimulusImageClick},
             {"MenuCopyPSTHImage", "Copy PSTH image to clipboard", &TVirelonMainForm::MenuCopyPSTHImageClick},
             {"MenuCopyPSTHData", "Copy PSTH data to clipboard", &TVirelonMainForm::MenuCopyPSTHDataClick},
             {"MenuCopyExperimentData", "Copy experiment data to clipboard",
              &TVirelonMainForm::MenuCopyExperimentDataClick}});
    addMenu("MenuHelp", "Help", {{"MenuAbout", "About", &TVirelonMainForm::MenuAboutClick}});
}

} // namespace virelon
