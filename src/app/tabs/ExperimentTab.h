#pragma once
// The "Circular stimulus of variable radius experiment" page: the results table with the kept
// curves beside it, the averaged PSTH range, "Run experiment" and "Stop experiment", the progress
// bar (also the kept curves' status line), "Show analysis" with its panel, "Keep curve" and
// "Clear kept", and "Reset circular experiment settings". It owns its page and widgets; the sweep,
// the analysis, the kept runs and the range controls it places are the window's (ExperimentHost).

#include "app/tabs/TabHost.h"
#include "model/KeptRuns.h"

#include <QString>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace virelon {

class ExperimentHost;
class StringGrid;
struct Model;

namespace sim {
struct AnalysisColumn;
}

class ExperimentTab {
public:
    ExperimentTab(QTabWidget& pages, ExperimentHost& host);
    QWidget* Page() const { return page_; }
    // "Keep curve" and "Clear kept": made after the other pages' controls, which puts them last in
    // the focus order.
    void AddKeptControls();
    bool HasKeptControls() const { return kept_.Made(); }

    // While a sweep runs only "Stop experiment" is on, and the range controls are off.
    void SetRunning(bool running);
    void ShowProgress(int percent);
    // The bar would repaint at once for every new value; the sweep lets it paint once a frame.
    void SetProgressPainted(bool painted);

    // Empties the table's results.
    void ClearResults();
    // The model's results for the radii 1 to `lastRow`.
    void ShowResults(const Model& m, int lastRow);
    // The kept curves' columns, headed by `labels`; `labelsOnly`: only the headings change.
    void ShowKeptColumns(const KeptRuns& runs, const std::vector<std::string>& labels, bool labelsOnly);
    // Ctrl+K: "Keep curve", where it is enabled.
    void KeepByKey();
    void SetKeepEnabled(bool keep, bool clear);
    // On the progress bar, which is the page's status line; empty: the percentage again.
    void ShowKeptNote(const QString& note);

    // Checks "Show analysis" as the settings have it; a change runs its handler.
    void SetShowAnalysisChecked(bool checked);
    // The panel takes the lower part of the table's place while the model's choice shows it.
    void PlaceAnalysisPanel(bool shown);
    // The measures and the fit of `analysis`; null: no experiment has run yet.
    // The analysis of the current curve and the kept ones; none before a sweep.
    void ShowAnalysis(const std::vector<sim::AnalysisColumn>& columns);

    // Off while a lesson locks one of the parameters the reset would change.
    void SetResetEnabled(bool enabled);

    // The controls the window's Experiment menu and its keys work (ExperimentMenu.cpp).
    QPushButton* RunButton() const { return run_; }
    QPushButton* StopButton() const { return stop_; }
    QCheckBox* ShowAnalysisBox() const { return showAnalysis_; }

private:
    void ShowAnalysisClick();
    void ResetClick();

    ExperimentHost& host_;
    QWidget* page_;
    StringGrid* grid_;
    QPushButton* run_;
    QPushButton* stop_;
    QProgressBar* progress_;
    QCheckBox* showAnalysis_;
    QScrollArea* analysisArea_;
    QLabel* analysisPanel_;
    QPushButton* reset_;
    KeptRunButtons kept_;
};

} // namespace virelon
