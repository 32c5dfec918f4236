/*
 * Builds the window's menus and the keys that step through its tabs. BuildMenus lists each command
 * as a table row, and its local addMenu turns the rows into actions whose trigger runs a member
 * function of the window inside Guarded. BuildViewMenu and BuildExperimentMenu are called between
 * the Edit and Help menus. BuildTabKeys uses shortcuts of the window instead of menu actions and
 * moves the current page of NeuronPageControl, which has to exist by the time such a key is
 * pressed.
 */
#include "app/MainForm.h"
#include "controls/ErrorReport.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTabWidget>

namespace virelon {

// Each addMenu call appends to the bar, so the order of the calls is the order of the menus, and
// the order of the rows is the order within a menu. A second run would append the menus again.
void TVirelonMainForm::BuildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Native menu bars would move the menus out of the window.
    bar->setNativeMenuBar(false);

    using Handler = void (TVirelonMainForm::*)();
    // The rows fill the fields by position. A row may stop after its handler, but one with a tip
    // and no key must write {} for the key, or the tip would land in the wrong field.
    struct Item {
        const char* name;
        const char* caption;
        Handler handler;
        QKeySequence keys = {};
        const char* tip = nullptr; // what the command writes; the specified items have none
    };
    // The "&" marks the mnemonic (Alt+F, Alt+E, Alt+H); the caption shown stays the same.
    auto addMenu = [&](const char* name, const char* caption, std::initializer_list<Item> items) {
        // The ampersand is added after the translation, so the catalogue's key is the plain "File"
        // and the mnemonic is the first letter of the translated word: "Datei" becomes "&Datei".
        QMenu* menu = bar->addMenu(QLatin1Char('&') + tr(caption));
        menu->setObjectName(QString::fromUtf8(name));
        for (const Item& item : items) {
            // QT_TR_NOOP in the tables only marks the text for the translators; the lookup happens
            // here, when the menu is built.
            QAction* action = menu->addAction(tr(item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
            // A shortcut is no typed key: the edits never see it, so it works while one has the focus.
            action->setShortcut(item.keys);
            // A QMenu shows no tool tips by default, so the first row with a tip switches them on
            // for its whole menu. The status tip is read back from the tool tip, which keeps both
            // texts the same.
            if (item.tip) {
                action->setToolTip(tr(item.tip));
                action->setStatusTip(action->toolTip());
                menu->setToolTipsVisible(true);
            }
            // The action outlives the row, whose list ends with the addMenu call. The lambda
            // therefore holds its own copy of the member pointer and not a reference to the item.
            const Handler handler = item.handler;
            connect(action, &QAction::triggered, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
        }
    };
    // The letters marked inside these captions (x, f, r, l, n, m, v, a) are all different, so each
    // picks one item while the menu is open; a new item needs a free letter.
    addMenu("MenuFile", QT_TR_NOOP("File"),
            {{"menuLoadNeuronParameters", QT_TR_NOOP("Load neuron parameters"), &TVirelonMainForm::menuLoadNeuronParametersClick,
              QKeySequence::Open},
             {"menuSaveNeuronParameters", QT_TR_NOOP("Save neuron parameters"), &TVirelonMainForm::menuSaveNeuronParametersClick,
              QKeySequence::Save},
             {"MenuSaveNeuronReceptiveFieldImage", QT_TR_NOOP("Save neuron receptive field image"),
              &TVirelonMainForm::MenuSaveNeuronReceptiveFieldImageClick},
             {"MenuSaveStimulusImage", QT_TR_NOOP("Save stimulus image"), &TVirelonMainForm::MenuSaveStimulusImageClick},
             {"MenuSavePSTHimage", QT_TR_NOOP("Save PSTH image"), &TVirelonMainForm::MenuSavePSTHimageClick},
             {"MenuSavePSTHdata", QT_TR_NOOP("Save PSTH data"), &TVirelonMainForm::MenuSavePSTHdataClick},
             {"MenuSaveExperimentData", QT_TR_NOOP("Save experiment data"), &TVirelonMainForm::MenuSaveExperimentDataClick},
             {"MenuSaveExperimentImage", QT_TR_NOOP("Save e&xperiment image"), &TVirelonMainForm::MenuSaveExperimentImageClick, {},
              QT_TR_NOOP("Writes the experiment picture, the curve of the last sweep, as a PNG, JPEG or BMP file.")},
             {"MenuSaveFigure", QT_TR_NOOP("Save &figure..."), &TVirelonMainForm::MenuSaveFigureClick, {},
              QT_TR_NOOP("Writes the picture of the tab now shown as a figure for a report, with axis titles, units, a legend "
              "and the changed parameters: SVG, PDF or PNG.")},
             {"MenuSaveLabReport", QT_TR_NOOP("Save lab &report..."), &TVirelonMainForm::MenuSaveLabReportClick, {},
              QT_TR_NOOP("Writes one PDF with the date, all parameters, the four pictures, the PSTH and experiment figures, the "
              "derived values and the experiment table.")},
             {"menuOpenLesson", QT_TR_NOOP("Open &lesson..."), &TVirelonMainForm::menuOpenLessonClick, {},
              QT_TR_NOOP("Opens a lesson file: its neuron, with the parts the teacher hid or locked, and its instructions.")},
             {"menuCloseLesson", QT_TR_NOOP("Close lesso&n"), &TVirelonMainForm::menuCloseLessonClick, {},
              QT_TR_NOOP("Ends the lesson and puts back the parameters the window had before it.")},
             {"menuSaveMap", QT_TR_NOOP("Save &map..."), &TVirelonMainForm::menuSaveMapClick, {},
              QT_TR_NOOP("Writes the ON and OFF marks of the receptive-field map, and the score after a reveal, as a text file.")},
             {"menuRevealField", QT_TR_NOOP("Re&veal field"), &TVirelonMainForm::menuRevealFieldClick, {},
              QT_TR_NOOP("Shows the lesson's true receptive field under the marks, each drawn right or wrong, with a score.")},
             {"menuSaveAsLesson", QT_TR_NOOP("Save &as lesson..."), &TVirelonMainForm::menuSaveAsLessonClick, {},
              QT_TR_NOOP("Writes the neuron's parameters as a lesson file, with the title, instructions, hidden and locked "
              "parameters and a neuron of each student's own, as a small dialog sets them.")},
             {"menuExit", QT_TR_NOOP("Exit"), &TVirelonMainForm::menuExitClick,
              // The desktops' quit key; not every platform theme names a standard one.
              QKeySequence(Qt::CTRL | Qt::Key_Q)}});
    // Ctrl+Shift+C leaves plain Ctrl+C to the text edits, where it copies the selected text.
    addMenu("MenuEdit", QT_TR_NOOP("Edit"),
            {{"MenuCopyNeuronFieldImage", QT_TR_NOOP("Copy neuron receptive field image to clipboard"),
              &TVirelonMainForm::MenuCopyNeuronFieldImageClick},
             {"MenuCopyStimulusImage", QT_TR_NOOP("Copy stimulus image to clipboard"), &TVirelonMainForm::MenuCopyStimulusImageClick},
             {"MenuCopyPSTHImage", QT_TR_NOOP("Copy PSTH image to clipboard"), &TVirelonMainForm::MenuCopyPSTHImageClick},
             {"MenuCopyPSTHData", QT_TR_NOOP("Copy PSTH data to clipboard"), &TVirelonMainForm::MenuCopyPSTHDataClick,
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
             {"MenuCopyExperimentData", QT_TR_NOOP("Copy experiment data to clipboard"),
              &TVirelonMainForm::MenuCopyExperimentDataClick},
             {"MenuCopyExperimentImage", QT_TR_NOOP("Copy experiment &image to clipboard"),
              &TVirelonMainForm::MenuCopyExperimentImageClick, {},
              QT_TR_NOOP("Puts the experiment picture on the clipboard as an image.")}});
    // These two run before Help is added, so that Help stays last among the menus appended here.
    BuildViewMenu();
    BuildExperimentMenu();
    addMenu("MenuHelp", QT_TR_NOOP("Help"), {{"MenuAbout", QT_TR_NOOP("About"), &TVirelonMainForm::MenuAboutClick, QKeySequence(Qt::Key_F1)}});
}

// The shortcuts are children of the window and go with it. The pages are counted at each key
// press, so pages added after this call take part too.
void TVirelonMainForm::BuildTabKeys()
{
    // Ctrl+Tab and Ctrl+Shift+Tab change the tab from anywhere in the window, also from an edit,
    // whose key handler would otherwise take the key. The change is the user's, as a click is.
    auto addStep = [this](std::initializer_list<QKeySequence> keys, int step) {
        for (const QKeySequence& k : keys) {
            auto* shortcut = new QShortcut(k, this);
            connect(shortcut, &QShortcut::activated, this, [this, step] {
                // Adding count keeps the sum from going negative, since % in C++ keeps the sign.
                // With 4 pages, a step of -1 from page 0 gives (0 - 1 + 4) % 4 = 3, and a step of
                // 1 from page 3 gives (3 + 1 + 4) % 4 = 0. There must be at least one page, as
                // count is the divisor.
                const int count = NeuronPageControl->count();
                NeuronPageControl->setCurrentIndex((NeuronPageControl->currentIndex() + step + count) % count);
            });
        }
    };
    addStep({QKeySequence(Qt::CTRL | Qt::Key_Tab)}, 1);
    // Shift turns Tab into Backtab on some keyboards: both forms go back.
    addStep({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)}, -1);
}

} // namespace virelon
