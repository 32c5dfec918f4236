#pragma once
// The "Spikes" tab, after the specified tabs: trials drawn from the PSTH as the neuron's rate, their
// raster and counted PSTH in the picture area, the trials' settings with the seed shown and
// "New trials", and the commands that save and copy them. It owns its page, its widgets, the
// trials and its settings section; the picture goes through the window's one owner of what is
// shown, which applies the palette. In a lesson it is open as every probe is: it shows what the
// student's stimulus does, and its texts leave out the parameters the lesson hides.

#include "app/Dialogs.h"
#include "app/shown/ShownPictures.h"
#include "app/spikes/SpikesSound.h"
#include "persistence/CsvText.h" // CsvDialect
#include "spikes/CountedPsth.h"
#include "spikes/SpikesSettings.h"
#include "spikes/SpikeTrains.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace virelon {

struct Model;

// What the page needs of the window.
struct SpikesWindow {
    Model& M;
    ShownPictures& Shown;
    ImageView& View;
    Dialogs& Boxes;
    FileDialogState& SaveDialog;
    std::function<void()> ComputePsthIfStale;
};

class SpikesPage : public QObject {
    Q_OBJECT
public:
    SpikesPage(QTabWidget& pages, SpikesWindow window);
    // The window's step when the tab goes away while it is the one shown: another tab is shown.
    std::function<void()> Leaving;
    QWidget* Page() const { return page_; }

    // Its items after the specified ones: in "File" before `before` ("Exit"), at the end of "Edit"
    // and of "View", where "Spike trains" puts the tab after the others or takes it away. While
    // the tab is away its items are too, and the window is as it always was.
    void AddMenuItems(QMenu& file, QAction* before, QMenu& edit, QMenu& view);
    bool TabOn() const { return settings_.TabOn; }
    void SetTabOn(bool on);

    // The settings section, read when the window is made and written when it closes. Returns what
    // was refused in it, in a sentence per value for the start-up message; empty when nothing was.
    QString ReadSettings(const std::string& path);
    // A bin width that gives too many bins at the time scale now held becomes the default, once;
    // returns what was done for a message, or empty. The start-up step asks once the time scale
    // is the window's, drawing asks after a change of it.
    QString MendBinWidth();
    void WriteSettings(const std::string& path) const;
    const spikes::SpikesSettings& Settings() const { return settings_; }
    // At close: whether the tab is the one shown, kept in its own section.
    void SetShownAtClose(bool shown) { settings_.TabShown = shown; }

    // The tab was selected: the PSTH brought up to date, trials drawn from it unless the ones held
    // were drawn from this very PSTH and these settings, then the picture shown.
    void Shown();
    bool HasTrains() const { return trains_.has_value(); }
    const spikes::SpikeTrains* Trains() const { return trains_ ? &*trains_ : nullptr; }
    const spikes::CountedPsth* Counted() const { return counted_ ? &*counted_ : nullptr; }
    // The rate the held trains were drawn from.
    const std::vector<double>& DrawnFrom() const { return drawnFrom_; }

    // The picture in words, for a screen reader.
    QString Describe() const;

    // The counted PSTH a PSTH kept now carries while the tab is there: of the trials held when
    // they were drawn from `rate` with these settings, otherwise of trials drawn for it now (as
    // the tab would draw them); none when the tab is away or no trials can be drawn.
    std::optional<KeptCounted> CountedFor(const std::vector<double>& rate, double timeScale) const;
    // The kept PSTHs changed: the picture draws their counted PSTHs.
    void KeptChanged();

    // The commands.
    void NewTrialsClick();
    void SaveSpikeTimesClick();
    void SaveCountedPsthClick();
    void SaveSpikesImageClick();
    void CopySpikesImageClick();
    void CopySpikeTimesClick();
    void SaveSpikesFigureClick();

    // The sound: the tab shown changed; the stimulus was built, or is being dragged to the offsets
    // (x, y) with `radius`, while the Stimulus tab is shown.
    void TabChanged(bool spikesShown, bool stimulusShown);
    void StimulusBuilt();
    void StimulusPreviewed(double x, double y, double radius);
    SpikesSound& Sound() { return *sound_; }

    // The texts the commands write, as the companion writes them.
    std::string SpikeTimesText(CsvDialect dialect = CsvDialect::Comma) const;
    std::string CountedPsthText(CsvDialect dialect = CsvDialect::Comma) const;

private:
    // Asks for a CSV file name and writes the text `text` makes of the trials shown, in the form
    // the filter chosen names.
    void SaveCsv(std::string (SpikesPage::*text)(CsvDialect) const);
    void Draw();
    void DrawPicture();
    void ShowSettings();
    bool HaveTrainsOrSay();
    void SeedEdited();
    void RefractoryEdited();
    void BinWidthEdited();
    void TrialsEdited();

    QTabWidget& pages_;
    QWidget* page_;
    SpikesWindow w_;
    QAction* tabAction_ = nullptr;
    std::vector<QAction*> commands_; // shown while the tab is there
    spikes::SpikesSettings settings_;
    std::optional<spikes::SpikeTrains> trains_;
    std::optional<spikes::CountedPsth> counted_;
    std::vector<double> drawnFrom_;
    double drawnSignalOn_ = 0, drawnDuration_ = 0;

    QSpinBox* trials_;
    QLineEdit* seed_;
    QPushButton* newTrials_;
    QLineEdit* refractory_;
    QLineEdit* binWidth_;
    QLabel* summary_;
    SpikesSound* sound_;
    std::unique_ptr<Model> scratch_; // the dragged stimulus's mask
};

} // namespace virelon
