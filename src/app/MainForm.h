#pragma once
// The one window. It owns the model, the picture area, the page control, the menus and the
// dialogs' state, the computations that chain field, stimulus and PSTH (Builds.cpp), the file and
// report commands, lesson mode (lesson/) and the parameter controls every page places. What the
// picture area, the commands, figures and report show is asked of one owner (shown/ShownPictures.h),
// which the builds, the palette and the lesson tell what changed. The pages are classes of their
// own under tabs/ that own their widgets and the handlers that are purely theirs, and reach the
// window through TabHost; the experiment page through ExperimentHost, as the window runs the sweep
// (experiments/ExperimentSweep.cpp, SweepStep.cpp), keeps its analysis (ExperimentAnalysis.cpp) and the runs
// kept for comparison (KeptCurves.cpp).

#include "app/Dialogs.h"
#include "app/shown/ShownPictures.h"
#include "app/Installation.h"
#include "app/experiments/ProbeExperimentsWindow.h"
#include "app/tabs/ExperimentHost.h"
#include "controls/ControlBars.h"
#include "controls/ImageView.h"
#include "controls/ParameterControl.h"
#include "model/KeptRuns.h"
#include "model/Model.h"
#include "persistence/Settings.h"
#include "persistence/CsvText.h"
#include "simulation/SweepSums.h"
#include "analysis/AnalysisMemo.h"
#include "analysis/SummationAnalysis.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QTabWidget;
class QTimer;
class QToolBar;

namespace virelon {

struct LessonSession;
class LessonMapping;

class AboutTab;
class ExperimentTab;
class ReceptiveFieldTab;
class PsthTab;
class SpikesPage;
class StimulusTab;

class TVirelonMainForm : public QMainWindow, public ExperimentHost, public ProbeHost {
    Q_OBJECT
public:
    // `dialogs`: the seam for boxes and file dialogs (null: the Qt dialogs). `settingsFileName`:
    // empty for the file the running executable's installation chooses.
    explicit TVirelonMainForm(Dialogs* dialogs = nullptr, const std::string& settingsFileName = {});
    // The window of a program installed as `installation` describes.
    TVirelonMainForm(Dialogs* dialogs, Installation installation);
    ~TVirelonMainForm() override;

    // TabHost
    Model& model() override { return m; }
    void RunFollowUp(FollowUp followUp) override;
    void DrawStimulusPreview() override;
    void DrawRangeMarkers() override;
    void ShowMessage(const QString& text) override;
    ParameterControl& AddParameter(Param id, QWidget* page, int top) override;
    ParameterControl& Control(Param id) override { return *params_[static_cast<int>(id)]; }
    void KeepShownRun(RunKind kind) override;
    void ClearKept(RunKind kind) override;
    // ExperimentHost
    void RunExperiment() override;
    void ShowAnalysisChanged() override;
    ParameterBars& Bars() override { return bars_; }

    // The close a termination signal asks for: as the user's, but a failure to save the settings
    // goes to standard error, as no one may be there to answer a box.
    void EndOnSignal();
    // Fits the window to a screen with `available` room: the designed fixed size where it fits,
    // else the same with smaller margins where that fits, else a window of at most that size
    // whose content scrolls. Done when the window is shown, framed or moved to another screen.
    void FitToScreen(QSize available);
    // The window closed to start the program afresh at the presentation size chosen.
    bool RestartRequested() const { return restartRequested_ && !endingOnSignal_; }
    // The lesson to open once the start-up step has run (the program's argument).
    void OpenLessonAtStart(const QString& fileName) { lessonAtStart_ = fileName; }
    const LessonSession* OpenLessonSession() const { return lesson_.get(); }
    // ProbeHost: the profile, map and frequency window.
    const Model& ProbeModel() const override { return m; }
    Model& ProbeSettings() override { return m; }
    void ProbeShown(const QImage& picture, const QStringList& lines) override { shown_->ProbeDrawn(picture, lines); }
    Dialogs& ProbeDialogs() override { return *dialogs_; }
    const LessonSession* ProbeLesson() const override { return lesson_.get(); }
    QImage ProbeMarkedMap() const override
    {
        return lesson_ && !shown_->TrueField().isNull() ? shown_->Pictures().ReceptiveField : QImage();
    }
    ProbeExperimentsWindow& ProbeWindow() { return *probeWindow_; }
    // The picture's context menu while the shown tab has kept runs: one "Load neuron parameters"
    // item per kept run; null otherwise.
    QMenu* KeptRunsMenu(QWidget* parent);
    const KeptCurves& Kept() const { return kept_; }
    bool ExperimentRunning() const { return sweepRunning_; }

    // The pictures the window shows and saves, one per tab with a picture, and what they were
    // drawn from.
    using StoredPictures = ShownPictures::Stored;
    const StoredPictures& Pictures() const { return shown_->Pictures(); }
    const ShownPictures& Shown() const { return *shown_; }
    const SpikesPage& Spikes() const { return *spikesTab_; }
    // How often each computation has run: the picture's description tells a picture never drawn
    // from one drawn, and only this tells a computation left out from one that gave the same result.
    struct ComputationRuns {
        int Neuron = 0, Stimulus = 0, Psth = 0;
    };
    const ComputationRuns& Runs() const { return runs_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    NumberEdit* Edit(Param id) { return Control(id).Edit(); }
    TrackBar* Bar(Param id) { return Control(id).Bar(); }

    // Handlers, by the component and event they serve.
    void Timer1Timer();
    void NeuronPageControlChange();
    void MenuAboutClick();
    // The Spikes tab selected, by the user or at start.
    void ShowSpikesTab();
    void menuExitClick();
    void ApplyStateToControls();

    void CreateNeuronButtonClick();
    void CreateStimulusButtonClick();
    void CalculatePeriStimulusTimeHistogramButtonClick();

    void ColourBlindSafeClick();
    // View > "Presentation size" (PresentationSize.cpp): stored at once, and shown at once by
    // starting the program afresh where that loses nothing, else from the next start.
    void PresentationSizeClick(std::int32_t percent);
    void FitToScreenClick();
    // Shows the window at `percent` now if it runs at another size and a fresh start would lose
    // nothing; else, if it runs at another size, tells `later`.
    void ShowAtPresentationSize(std::int32_t percent, const QString& later);
    // Whether the program may end and start afresh: the settings can be saved and nothing else
    // would be lost (a running or computed experiment, a lesson, a typed value, the clipboard).
    bool FreshStartLosesNothing() const;
    // The size "Fit to screen" gives on the screen the window is on.
    std::int32_t FitPercentHere() const;

    // Loads the parameter set the kept run `index` of `kind` came from, as "Load neuron
    // parameters" loads a file.
    void LoadKeptParameters(RunKind kind, int index);

    void OutputImageMouseMove(int x, int y, bool leftHeld);
    void OutputImageMouseUp(int x, int y);
    // A key press on the focused picture (stimulus/StimulusKeys.cpp): moves the stimulus centre by
    // (right, down) picture pixels, or its radius by `grow`, and ends as a mouse release does.
    void OutputImageKeyStep(int right, int down, int grow);

    void menuLoadNeuronParametersClick();
    void menuSaveNeuronParametersClick();
    // The parameters as their edits and buttons show them, as the parameter saves write them.
    ParameterTexts ShownParameterTexts();
    void MenuSaveNeuronReceptiveFieldImageClick();
    void MenuSaveStimulusImageClick();
    void MenuSavePSTHimageClick();
    void MenuSavePSTHdataClick();
    void MenuCopyNeuronFieldImageClick();
    void MenuCopyStimulusImageClick();
    void MenuCopyPSTHImageClick();
    void MenuCopyPSTHDataClick();
    void MenuSaveExperimentDataClick();
    void MenuCopyExperimentDataClick();
    // Results for reports (FileCommands.cpp, ReportCommands.cpp).
    void MenuSaveExperimentImageClick();
    void MenuCopyExperimentImageClick();
    void MenuSaveFigureClick();
    void MenuSaveLabReportClick();

    // Lessons (LessonMode.cpp): a neuron presented for the student to map.
    void menuOpenLessonClick();
    void menuCloseLessonClick();
    void menuSaveMapClick();
    void menuRevealFieldClick();
    void CloseLesson();
    // "Save map...": true when the map was written.
    bool SaveMap();
    // Whether the lesson may go: nothing of the map unsaved, or the student saved it or let it
    // go when asked.
    bool MayLeaveMap();
    // Writes the parameters with a [Lesson] section the teacher sets (LessonSaving.cpp).
    void menuSaveAsLessonClick();
    // Opens `fileName` as a lesson, closing an open one first.
    void OpenLesson(const QString& fileName);
    QToolBar* LessonBar = nullptr;
    QLabel* LessonLine = nullptr;

    // The model and the dialogs' state.
    Model m;
    FileDialogState ParameterOpenDialog;
    FileDialogState FileSaveDialog;

    // The pages with classes of their own.
    std::unique_ptr<ReceptiveFieldTab> fieldTab_;
    std::unique_ptr<StimulusTab> stimulusTab_;
    std::unique_ptr<ExperimentTab> experimentTab_;
    std::unique_ptr<PsthTab> psthTab_;
    std::unique_ptr<AboutTab> aboutTab_;
    // After the specified pages (spikes/SpikesPage.h).
    std::unique_ptr<SpikesPage> spikesTab_;
    std::unique_ptr<ProbeExperimentsWindow> probeWindow_; // opened from the Experiment menu

    // Components.
    ImageView* OutputImage = nullptr;
    QTabWidget* NeuronPageControl = nullptr;
    QTimer* Timer1 = nullptr;
    QAction* ColourBlindSafeAction = nullptr;
    QMenu* PresentationSizeMenu = nullptr;
    QAction* FitToScreenAction = nullptr;

    // The page control's user changes reach NeuronPageControlChange only from the first
    // ApplyStateToControls on (the stimulus type buttons likewise, in their tab).
    bool pageChangeConnected_ = false;

    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose();
    // FormClose with its failure reported: the window closes whatever happens.
    void FormCloseReporting();
    class LoadedState;

    void BuildMenus();
    void BuildTabKeys();
    void BuildViewMenu();
    // "Experiment": Run, Stop and Show analysis with their keys, from any tab (ExperimentMenu.cpp).
    void BuildExperimentMenu();
    // The legend's colours and texts for the palette the model names (Legend.cpp).
    void ApplyLegendPalette();
    void BuildPresentationSizeMenu(QMenu* view);
    QSize FullWindowSize() const;
    int WindowBarsHeight() const; // the menu bar's and, in a lesson, the lesson bar's
    void FitWindow();
    // The designed layout where `room` holds it (or is invalid); else its margins and the gap
    // between the picture's column and the page control as much smaller as it takes, no smaller
    // than they may become (see Squeezed).
    void FitClient(QSize room);
    // Fits the window to the room of its screen less its frame, as far as the platform tells, and
    // keeps the frame on that screen; `centre`: in the centre of the desktop's main screen (with
    // "Fit to screen", of ScreenToFit's).
    void FitToItsScreen(bool centre);
    // A window manager frames the window after it is shown, and Qt learns of the frame a little
    // later: fitted without it, the window is fitted again with it (when moved or activated, at
    // the start-up step, and a quarter and a whole second after it was shown).
    void FitToFrame();
    // Names for a screen reader, and the shown picture in words (Accessibility.cpp).
    void ApplyAccessibleNames();
    QString DescribeShownPicture() const;
    void BuildLegend(QWidget* client);

    // Shared steps of the handlers.
    void DiscardPsth();
    void EndSweep(bool stopped);
    // The analysis of the swept curve (ExperimentAnalysis.cpp): what the sweep that just ended
    // left, kept so that the display can be switched on and off later; the panel, the fitted
    // curve and the grid's room for the panel.
    void KeepSweptExperiment(int lastComputed);
    void ForgetSweptExperiment();
    void ShowExperimentAnalysis();
    void RestoreShownOffsets(double xBefore, double yBefore);
    void CommitStimulusCentre(double x, double y);
    void EndStimulusChange();
    // One radius of the sweep (SweepStep.cpp): from the running sums where they stand for the whole
    // computation, else the whole computation. The sums leave the planes, pictures and PSTH of
    // the radius to CatchUpSweep, which runs before anything can look at them.
    void SweepStep();
    bool RecordRadiusFromSums();
    // `wholeState`: also the planes, pictures and PSTH; else only what is shown.
    void CatchUpSweep(bool wholeState);
    // Moves the radius to `position` as the track bar would; its handler (edit, preview disc)
    // runs at the next catch-up.
    void AdvanceSweepRadius(int position);
    // The pass through the event loop after a radius; what a user sees is brought up to date
    // every 16 ms and after the last radius, and whenever an event arrives.
    void HandOverAfterRadius(bool lastRadius);
    // The save dialog with `filter`; asks before replacing the file the command will write,
    // finalName(chosen name, filter index). True when a name was confirmed.
    using FinalFileName = std::string (*)(const std::string&, int);
    // `typedExtensionChooses`: see Dialogs::ExecuteSaveAsking; the specified saves leave it off.
    bool ExecuteSaveDialog(const char* filter, FinalFileName finalName, bool typedExtensionChooses = false);
    void SavePictureCommand(const QImage& picture, bool typedExtensionChooses = false);
    void CopyPictureCommand(const QImage& picture);
    using TextSave = void (*)(const Model&, const std::string&);
    // `saveCsv(dialog's name)` writes the CSV with header.
    using CsvSave = std::function<void(const std::string&, CsvDialect)>;
    void SaveDataCommand(TextSave save, const CsvSave& saveCsv);
    // The experiment's curve and the kept ones side by side.
    std::vector<CsvCurve> ComparedCurves() const;
    // The experiment data commands first check that a sweep has computed something.
    bool HaveExperimentDataOrSay();

    std::unique_ptr<ShownPictures> shown_;
    ComputationRuns runs_;
    std::unique_ptr<Dialogs> ownDialogs_;
    QWidget* client_ = nullptr;          // every control, the picture and the legend
    QScrollArea* scrollArea_ = nullptr;  // holds the client once the screen is too small for it
    QSize screenRoom_;                   // the room the screen gives the window; invalid before it is shown
    QSize frameUsed_;                    // the frame's share of the window the room was found with
    bool screenFollowed_ = false;        // a change of the window's screen fits it to the new one
    // The client's designed size and its children's designed places, which a squeezed layout
    // shifts.
    QSize designedClient_;
    std::vector<std::pair<QWidget*, QPoint>> designedPlaces_;
    std::int32_t presentationSizeAtStart_ = 100; // the size the program was started with
    bool restartRequested_ = false;
    Dialogs* dialogs_ = nullptr;
    std::array<ParameterControl*, ParamCount> params_{};
    ControlBars bars_{params_}; // the same controls, as the Qt-free steps see them
    bool sweepRunning_ = false;
    bool closeAfterSweep_ = false;
    bool endingOnSignal_ = false;
    bool settingsWritable_ = true;
    int dataFilterIndex_ = 1; // the data saves' own entry: plain text or CSV
    bool keepStalePsth_ = false; // the range markers do not recompute the PSTH while set
    QString startupMessage_; // shown once by the start-up step
    Installation installation_;

    // The field values the last completed field build used, for the sweep's running sums.
    std::optional<FieldKey> builtField_;
    sim::SweepSums sweepSums_;
    bool sweepPending_ = false;     // the last radius came from the sums and is not caught up
    bool sweepRadiusBehind_ = false; // the radius track bar still shows an earlier radius
    int sweepRadius_ = 0;           // the radius the sweep is at
    int pendingRadius_ = 0;         // the radius the sums recorded last
    int computedStep_ = -1;         // the step of the radius computed last
    bool catchingUp_ = false;
    QElapsedTimer frameClock_;

    // Runs kept for comparison (KeptCurves.cpp): the experiment's curves and the PSTHs, drawn over
    // the current picture and listed beside it in the grid.
    void BuildKeptControls();
    void ReadKeptCurves();
    void WriteKeptCurves();
    void ShowKeptRuns(RunKind kind);
    // Both kinds with no note, after the kept runs were exchanged (a lesson opened or closed).
    void ShowKeptRunsAfresh();
    // `labelsOnly`: the values stand; only the labels follow the run now shown.
    void FillKeptColumns(RunKind kind, bool labelsOnly = false);
    void SetKeepButtonsEnabled();
    void ShowKeptNote(RunKind kind, const QString& note);
    void KeepRun(RunKind kind, const ParameterSet& parameters, int firstPoint, std::vector<double> values,
                 std::optional<KeptCounted> counted = std::nullopt);
    // The PSTH picture of the PSTH held now, and the kept columns' labels that follow it.
    void DrawPsthPicture();
    void ApplyLoadedParameters();
    KeptCurves kept_;
    // The analyses of the current and the kept curves, for the panel, the CSV and the report.
    mutable sim::AnalysisMemo analyses_;
    std::vector<sim::AnalysisColumn> AnalysisColumns() const;
    std::string keptFileName_;     // empty: the kept runs last only for this session
    bool keptFileWritable_ = true; // false once a damaged file was found: it is left as it is
    ParameterSet sweepParameters_; // what the running sweep started from

    // Lesson mode (LessonMode.cpp).
    void PresentLesson(bool present);
    void SetLessonCommandsEnabled();
    std::unique_ptr<LessonSession> lesson_;
    std::unique_ptr<LessonMapping> mapping_; // the picture's clicks and keys while a lesson is open
    QString lessonAtStart_;
};

// The window the handlers address when they change the caption.
extern TVirelonMainForm* VirelonMainForm;

} // namespace virelon
