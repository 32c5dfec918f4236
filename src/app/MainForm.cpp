#include "app/MainForm.h"
#include "model/PresentationSize.h"

#include "app/spikes/SpikesPage.h"
#include "app/tabs/AboutTab.h"
#include "app/tabs/ExperimentTab.h"
#include "app/tabs/PsthTab.h"
#include "app/tabs/ReceptiveFieldTab.h"
#include "app/tabs/StimulusTab.h"

#include "app/BusyCursor.h"
#include "app/PresentationSize.h"
#include "app/lesson/LessonMapping.h"
#include "app/lesson/LessonSession.h"
#include "app/Tooltips.h"
#include "controls/ErrorReport.h"
#include "controls/WrappingTabBar.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "persistence/Settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace virelon {

TVirelonMainForm* VirelonMainForm = nullptr;

namespace {
constexpr int ClientWidth = 1035;

// The page control with captions that wrap instead of scrolling out of sight.
class PageControl : public QTabWidget {
public:
    explicit PageControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new WrappingTabBar(this)); }
};

constexpr int ClientHeight = 644;

Installation RunningInstallation(const std::string& settingsFileName)
{
    Installation installation = InstallationOf(RunningExecutable());
    if (!settingsFileName.empty()) {
        installation.SettingsFileName = settingsFileName;
        installation.SettingsInConfigurationFolder = false;
    }
    return installation;
}
} // namespace

TVirelonMainForm::TVirelonMainForm(Dialogs* dialogs, const std::string& settingsFileName)
    : TVirelonMainForm(dialogs, RunningInstallation(settingsFileName))
{
}

TVirelonMainForm::TVirelonMainForm(Dialogs* dialogs, Installation installation)
    : installation_(std::move(installation))
{
    if (dialogs == nullptr) {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        dialogs = ownDialogs_.get();
    }
    dialogs_ = dialogs;
    SetErrorSink([this](const QString& text) { return dialogs_->ReportError(text); });
    // Numbers are the number text in every language ("." before the decimals, whatever the
    // desktop's locale): the spin boxes of the window, its dialogs and its other windows too.
    QLocale::setDefault(QLocale::c());
    FormCreate();
}

TVirelonMainForm::~TVirelonMainForm()
{
    if (VirelonMainForm == this) {
        VirelonMainForm = nullptr;
        SetErrorSink(nullptr); // the sink reports through this window's dialogs
    }
}

void TVirelonMainForm::FormCreate()
{
    setObjectName(QStringLiteral("VirelonMainForm"));
    setWindowTitle(tr("Loading... Virelon"));

    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    client_ = client;
    setCentralWidget(client);

    OutputImage = new ImageView(client);
    OutputImage->setObjectName(QStringLiteral("OutputImage"));
    OutputImage->setGeometry(8, 8, 505, 500);
    connect(OutputImage, &ImageView::MouseMoved, this,
            [this](int x, int y, bool left) { Guarded([&] { OutputImageMouseMove(x, y, left); }); });
    connect(OutputImage, &ImageView::MouseReleased, this,
            [this](int x, int y) { Guarded([&] { OutputImageMouseUp(x, y); }); });
    connect(OutputImage, &ImageView::StepKeyPressed, this,
            [this](int right, int down, int grow) { Guarded([&] { OutputImageKeyStep(right, down, grow); }); });

    shown_ = std::make_unique<ShownPictures>(m, *OutputImage, kept_);

    NeuronPageControl = new PageControl(client);
    NeuronPageControl->setObjectName(QStringLiteral("NeuronPageControl"));
    NeuronPageControl->setGeometry(521, 8, 506, 615);
    fieldTab_ = std::make_unique<ReceptiveFieldTab>(*NeuronPageControl, *this);
    stimulusTab_ = std::make_unique<StimulusTab>(*NeuronPageControl, *this);
    experimentTab_ = std::make_unique<ExperimentTab>(*NeuronPageControl, *this);
    psthTab_ = std::make_unique<PsthTab>(*NeuronPageControl, *this);
    aboutTab_ = std::make_unique<AboutTab>(*NeuronPageControl);
    spikesTab_ = std::make_unique<SpikesPage>(
        *NeuronPageControl,
        SpikesWindow{m, *shown_, *OutputImage, *dialogs_, FileSaveDialog,
                     [this] {
                         if (m.PSTHStale)
                             CalculatePeriStimulusTimeHistogramButtonClick();
                     }});
    probeWindow_ = std::make_unique<ProbeExperimentsWindow>(*this, *this);
    shown_->WhenLessonFieldDrawn([this] {
        if (probeWindow_)
            probeWindow_->MarkedMapChanged();
    });
    BuildKeptControls();
    NeuronPageControl->setCurrentWidget(psthTab_->Page()); // the page active when the window is made
    BuildLegend(client);
    BuildMenus();
    spikesTab_->AddMenuItems(*findChild<QMenu*>(QStringLiteral("MenuFile")), findChild<QAction*>(QStringLiteral("menuExit")),
                             *findChild<QMenu*>(QStringLiteral("MenuEdit")), *findChild<QMenu*>(QStringLiteral("MenuView")));
    // Taken away while shown: the PSTH tab, whose PSTH the trials came from, takes its place.
    spikesTab_->Leaving = [this] {
        NeuronPageControl->setCurrentWidget(psthTab_->Page());
        NeuronPageControlChange();
    };
    SetLessonCommandsEnabled();
    BuildTabKeys();
    ApplyTooltips(*this, m);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });

    // The events as the form connects them; the user's selections reach these only after the
    // first ApplyStateToControls.
    connect(NeuronPageControl, &QTabWidget::currentChanged, this, [this] {
        if (pageChangeConnected_)
            Guarded([this] { NeuronPageControlChange(); });
    });
    // 1. The page change and the stimulus type buttons stay disconnected until then.

    // 2-4, 7, 8, 14: the model was made with its defaults, flags, geometry and planes (Model's
    // initialisers): StartupDone 0, GraphicsEngine 1, stale flags set, mouse state cleared.

    // 5. The dialogs' filters; every command sets its own before showing one.
    ParameterOpenDialog.Filter = QStringLiteral(QT_TRANSLATE_NOOP("FileFilters", "TXT files (*.txt)|*.txt|"));
    FileSaveDialog.Filter = QStringLiteral(QT_TRANSLATE_NOOP("FileFilters", "JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|"));
    ParameterOpenDialog.Folder = QString::fromStdString(installation_.DialogFolder);
    FileSaveDialog.Folder = ParameterOpenDialog.Folder;

    // 6.
    Control(Param::Speed).Label()->setText(tr("Parameter #1"));
    Control(Param::Period).Label()->setText(tr("Parameter #2"));
    Control(Param::Speed).Label()->adjustSize();
    Control(Param::Period).Label()->adjustSize();

    // 9, 10. The grids were set by their pages.

    // 11. Track-bar ranges were given with each control from its table row, silently clamped.
    // 12, 13. The picture area and the four stored pictures.
    OutputImage->resize(ImageWidth, ImageHeight);
    shown_->Create();

    // 15. The settings file: beside the executable, or where an installed program may write it.
    m.SettingsFileName = installation_.SettingsFileName;
    const SettingsRead read = ReadSettings(m, m.SettingsFileName);
    // A file that cannot be read is neither trusted nor written over; the start-up step says so.
    settingsWritable_ = read.Readable;
    if (!read.Readable)
        startupMessage_ = ErrorText(UnreadableSettingsNotice(m.SettingsFileName, read.Reason));
    ReadKeptCurves();
    if (const QString refused = spikesTab_->ReadSettings(m.SettingsFileName); !refused.isEmpty())
        startupMessage_ = startupMessage_.isEmpty() ? refused : startupMessage_ + QStringLiteral("\n\n") + refused;
    experimentTab_->SetShowAnalysisChecked(m.ShowAnalysis != 0);
    ColourBlindSafeAction->setChecked(m.ColourBlindSafe != 0);
    const bool fit = m.FitToScreen == FitToScreenChosen;
    presentationSizeAtStart_ = StartedPresentationSize().value_or(fit ? DefaultPresentationSize
                                                                      : OfferedPresentationSize(m.PresentationSize));
    for (QAction* size : PresentationSizeMenu->actions())
        size->setChecked(fit ? size == FitToScreenAction : size->data().toInt() == OfferedPresentationSize(m.PresentationSize));
    ApplyLegendPalette();

    // 16.
    aboutTab_->Fill(installation_, m.SettingsFileName);

    ApplyAccessibleNames();
    FitWindow();
    NeuronPageControl->setFocus();
    VirelonMainForm = this;
}

void TVirelonMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TVirelonMainForm::FormShow()
{
    FitToItsScreen(true);
    Timer1->start();
}

void TVirelonMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TVirelonMainForm::FormResize()
{
    aboutTab_->FitTo(NeuronPageControl->size());
}

void TVirelonMainForm::Timer1Timer()
{
    if (m.StartupDone != 0)
        return;
    Timer1->stop();
    FitToFrame();
    if (!startupMessage_.isEmpty())
        ShowMessage(std::exchange(startupMessage_, QString()));
    ApplyStateToControls();
    if (const QString mended = spikesTab_->MendBinWidth(); !mended.isEmpty())
        ShowMessage(mended);
    m.StartupDone = 1;
    setWindowTitle(tr("Virelon"));
    // The Spikes tab, when it was the one shown at the last close (the settings keep the PSTH tab).
    if (spikesTab_->TabOn() && spikesTab_->Settings().TabShown && m.ShownImage == 3) {
        QSignalBlocker block(NeuronPageControl);
        NeuronPageControl->setCurrentWidget(spikesTab_->Page());
        ShowSpikesTab();
    }
    if (!lessonAtStart_.isEmpty())
        OpenLesson(std::exchange(lessonAtStart_, QString()));
}

void TVirelonMainForm::ShowSpikesTab()
{
    m.ShownImage = ShownPictures::SpikesImage;
    spikesTab_->Shown();
    spikesTab_->TabChanged(true, false);
}

void TVirelonMainForm::NeuronPageControlChange()
{
    WindowBusyCursor busy(this);
    QWidget* page = NeuronPageControl->currentWidget();
    if (page == fieldTab_->Page()) {
        m.ShownImage = 1;
        if (m.ReceptiveFieldStale)
            CreateNeuronButtonClick();
        else
            shown_->Show(1);
    } else if (page == stimulusTab_->Page()) {
        // A sweep in progress keeps recording every radius it computes.
        if (!sweepRunning_)
            m.PSTHNormalMode = true;
        m.ShownImage = 2;
        if (m.StimulusStale)
            CreateStimulusButtonClick();
        else
            shown_->Show(2);
    } else if (page == psthTab_->Page()) {
        m.ShownImage = 3;
        if (m.PSTHStale)
            CalculatePeriStimulusTimeHistogramButtonClick();
        else
            shown_->Show(3);
    } else if (page == experimentTab_->Page()) {
        m.ShownImage = 4;
        shown_->Show(4);
    } else if (page == spikesTab_->Page()) {
        ShowSpikesTab();
    }
    spikesTab_->TabChanged(page == spikesTab_->Page(), page == stimulusTab_->Page());
}

void TVirelonMainForm::MenuAboutClick()
{
    // A change made by the program is no user's tab change.
    QSignalBlocker block(NeuronPageControl);
    NeuronPageControl->setCurrentWidget(aboutTab_->Page());
}

void TVirelonMainForm::menuExitClick() { close(); }

void TVirelonMainForm::EndOnSignal()
{
    endingOnSignal_ = true;
    close();
}

void TVirelonMainForm::closeEvent(QCloseEvent* event)
{
    if (sweepRunning_) {
        // The sweep is waiting inside its pass through the event loop: let it stop after the
        // current radius and close once it has ended.
        m.ExperimentStopRequested = true;
        closeAfterSweep_ = true;
        event->ignore();
        return;
    }
    // No one may be there to answer when a signal ends the program.
    if (!endingOnSignal_ && !shown_->Released() && !MayLeaveMap()) {
        event->ignore();
        return;
    }
    if (!shown_->Released())
        FormCloseReporting();
    event->accept();
}

void TVirelonMainForm::FormCloseReporting()
{
    try {
        FormClose();
    } catch (const std::exception& e) {
        // Started afresh, the program would not show what was not saved.
        restartRequested_ = false;
        // The window closes all the same, so the report does not offer to go on working.
        if (endingOnSignal_)
            std::fprintf(stderr, "virelon: the settings were not saved: %s\n", e.what());
        else
            dialogs_->ReportCloseError(ErrorText(e));
    }
}

void TVirelonMainForm::FormClose()
{
    // The pictures are released even when the settings cannot be written; the window closes.
    struct Release {
        TVirelonMainForm* form;
        ~Release() { form->shown_->Release(); }
    } release{this};
    Timer1->stop(); // a start-up step after the close would redo everything for nothing
    // A lesson's neuron is the student's, not the user's: the settings keep the values from before.
    if (lesson_)
        lesson_->Before.RestoreInto(m);
    // The Spikes tab shows the PSTH's trials: the specified key keeps the PSTH tab, the tab's own
    // section that it was the Spikes tab.
    const bool spikesShown = NeuronPageControl->currentWidget() == spikesTab_->Page();
    if (spikesShown)
        m.ShownImage = 3;
    spikesTab_->SetShownAtClose(spikesShown);
    if (settingsWritable_ && !m.SettingsFileName.empty()) {
        if (installation_.SettingsInConfigurationFolder)
            CreateSettingsFolder(m.SettingsFileName);
        WriteSettings(m, m.SettingsFileName);
        spikesTab_->WriteSettings(m.SettingsFileName);
    }
}

// The window's steps of applying a file besides its bars. The radio buttons and the check box set
// off stimulus builds of their own on the way, which fail just as the PSTH computation then does:
// their errors wait, and each distinct one is reported once when that computation has run. After
// a failed computation the range markers go on the PSTH as it is, without a second run that
// would report the same error again.
class TVirelonMainForm::LoadedState : public LoadedStateSteps {
public:
    explicit LoadedState(TVirelonMainForm& form) : form_(form) {}
    void ShowStimulusType() override { form_.stimulusTab_->ShowType(); }
    void ShowInverted() override { form_.stimulusTab_->ShowInverted(); }
    bool ComputePsth() override
    {
        bool computed = true;
        try {
            form_.CalculatePeriStimulusTimeHistogramButtonClick();
        } catch (const std::exception& e) {
            ReportError(ErrorText(e));
            computed = false;
        }
        oneReportPerFault_.reset();
        form_.keepStalePsth_ = !computed;
        return computed;
    }

private:
    TVirelonMainForm& form_;
    std::optional<ErrorReportsDeferred> oneReportPerFault_{std::in_place};
};

void TVirelonMainForm::ApplyStateToControls()
{
    const QScopedValueRollback keepPsth(keepStalePsth_);
    {
        LoadedState steps(*this);
        pageChangeConnected_ = true;
        stimulusTab_->ConnectTypeButtons();
        ApplyLoadedState(m, bars_, steps);
    }
    QWidget* pages[] = {fieldTab_->Page(), stimulusTab_->Page(), psthTab_->Page(), experimentTab_->Page()};
    if (m.ShownImage >= 1 && m.ShownImage <= 4) {
        QSignalBlocker block(NeuronPageControl);
        NeuronPageControl->setCurrentWidget(pages[m.ShownImage - 1]);
        shown_->Show(m.ShownImage);
    }
}

void TVirelonMainForm::RunFollowUp(FollowUp followUp)
{
    switch (followUp) {
    case FollowUp::Neuron: CreateNeuronButtonClick(); break;
    case FollowUp::Stimulus: CreateStimulusButtonClick(); break;
    case FollowUp::Psth: CalculatePeriStimulusTimeHistogramButtonClick(); break;
    case FollowUp::None: break;
    }
}

void TVirelonMainForm::ShowMessage(const QString& text) { dialogs_->ShowMessage(text); }

ParameterControl& TVirelonMainForm::AddParameter(Param id, QWidget* page, int top)
{
    auto* control = new ParameterControl(RowOf(id), *this, page, 8, top);
    params_[static_cast<int>(id)] = control;
    return *control;
}

} // namespace virelon
