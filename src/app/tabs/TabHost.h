#pragma once
// What a tab asks of the window: the parameter family's host (the model, the computation that
// follows a change, the previews and the message box) and the window's one set of parameter
// controls, which the tab's page shows but the window's other steps also move.

#include "controls/ParameterControl.h"
#include "model/KeptRuns.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QPushButton;
class QWidget;

namespace virelon {

class StringGrid;

class TabHost : public ParameterHost {
public:
    // Makes the parameter's label, edit and bar at `top` on `page`; the window keeps it.
    virtual ParameterControl& AddParameter(Param id, QWidget* page, int top) = 0;
    virtual ParameterControl& Control(Param id) = 0;
    // Keeps the run the page of `kind` shows for comparison; clears the kept runs of `kind`.
    virtual void KeepShownRun(RunKind kind) = 0;
    virtual void ClearKept(RunKind kind) = 0;
};

// A page's "Keep ..." and "Clear kept" buttons: they keep the run the page shows and clear the
// kept runs of its kind. Empty until the page makes them.
class KeptRunButtons {
public:
    KeptRunButtons() = default;
    KeptRunButtons(QPushButton* keep, QPushButton* clear, TabHost& host, RunKind kind);
    bool Made() const { return keep_ != nullptr; }
    // Ctrl+K: "Keep ...", where it is enabled.
    void KeepByKey() const;
    void SetEnabled(bool keep, bool clear) const;

private:
    QPushButton* keep_ = nullptr;
    QPushButton* clear_ = nullptr;
};

// A push button of the pages' one height.
// `caption` is marked QT_TRANSLATE_NOOP("Tabs", ...) where it is written; the button shows it translated.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width);

// The page's computation button, never shown: the window's steps click it to run `followUp`.
QPushButton* MakeComputeButton(QWidget* page, TabHost& host, FollowUp followUp, const char* name, const char* caption,
                               int top, int width);
// The page's "Reset ..." button across its foot; a click runs `click`.
QPushButton* MakeResetButton(QWidget* page, const char* name, const char* caption, std::function<void()> click);

// The defaults of the group; then the edits' texts, then the bars' positions, each in the group's
// order; a bar that moves runs its change handler.
void ResetParameters(TabHost& host, std::initializer_list<Param> group);
void SetDefaults(Model& m, std::initializer_list<Param> group);

// The current run's two columns: the row numbers and `values` for the rows 1 to `lastRow`;
// emptied below the heading.
void ShowRunColumns(StringGrid& grid, const std::vector<double>& values, int lastRow);
void ClearRunColumns(StringGrid& grid);

// The grid's columns after the two of the current run: one per kept run, headed by its label, for
// the rows 1 to `lastRow`. With `numberRows` the rows name their number also where only a kept run
// has a value.
void FillKeptRunColumns(StringGrid& grid, const KeptRuns& runs, const std::vector<std::string>& labels, int lastRow,
                        bool numberRows, bool labelsOnly);

} // namespace virelon
