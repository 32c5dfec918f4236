#pragma once
// What a tab asks of the window: the parameter family's host (the model, the computation that
// follows a change, the previews and the message box) and the window's one set of parameter
// controls, which the tab's page shows but the window's other steps also move.

#include "controls/ParameterControl.h"
#include "model/KeptRuns.h"

#include <initializer_list>

class QPushButton;
class QWidget;

namespace virelon {

class TabHost : public ParameterHost {
public:
    // Makes the parameter's label, edit and bar at `top` on `page`; the window keeps it.
    virtual ParameterControl& AddParameter(Param id, QWidget* page, int top) = 0;
    virtual ParameterControl& Control(Param id) = 0;
    // Keeps the run the page of `kind` shows for comparison; clears the kept runs of `kind`.
    virtual void KeepShownRun(RunKind kind) = 0;
    virtual void ClearKept(RunKind kind) = 0;
};

// A push button of the pages' one height.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width);

// The defaults of the group; then the edits' texts, then the bars' positions, each in the group's
// order; a bar that moves runs its change handler.
void ResetParameters(TabHost& host, std::initializer_list<Param> group);
void SetDefaults(Model& m, std::initializer_list<Param> group);

} // namespace virelon
