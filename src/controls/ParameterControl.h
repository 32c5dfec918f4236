#pragma once
// One member of the parameter-control family: a label, an edit and a track bar kept in step
// with one model value. Every member runs the same handlers; its table row says how it differs.
// The handlers keep the names of the events they serve: EditEnter, EditExit, EditKeyDown,
// TrackBarChange and TrackBarMouseUp (for DistanceToSoma: DistanceToSomaEditEnter, ...).
// A bar moved by the keyboard or the wheel, and an edit left with a changed number, end like a
// release and a Return, so the pictures always show the values the edits show.

#include "controls/NumberEdit.h"
#include "controls/ParameterTable.h"
#include "controls/TrackBar.h"

#include <QLabel>
#include <QObject>

namespace virelon {

// What the family needs from the window that owns it.
class ParameterHost {
public:
    virtual ~ParameterHost() = default;
    virtual Model& model() = 0;
    virtual void RunFollowUp(FollowUp followUp) = 0;
    virtual void DrawStimulusPreview() = 0;
    virtual void DrawRangeMarkers() = 0;
    virtual void ShowMessage(const QString& text) = 0;
};

class ParameterControl : public QObject {
    Q_OBJECT
public:
    // Creates the label, edit and bar at (left, top) on `parent`, one below the other.
    ParameterControl(const ParameterRow& row, ParameterHost& host, QWidget* parent, int left, int top);

    const ParameterRow& Row() const { return row_; }
    QLabel* Label() const { return label_; }
    NumberEdit* Edit() const { return edit_; }
    TrackBar* Bar() const { return bar_; }

    // The model value, as a double whatever its type.
    double Value() const;
    void SetValue(double value);
    // The edit text for the current value (number text, or a decimal integer).
    QString ValueText() const;
    void ShowValue();
    // Position := Floor(value * scale); may run TrackBarChange.
    void SetPositionFromValue();
    // Moves the bar; with `keepValue` its change handler leaves the value as it is.
    void SetPosition(int position, bool keepValue);

    // The edit holds a text the user typed and has not entered or left yet.
    bool Uncommitted() const;

    void EditEnter();
    bool EditExit();
    void EditKeyDown(int& key, const QString& typed);
    void Commit(); // Return in the edit
    void TrackBarChange();
    void TrackBarMouseUp();
    void TrackBarMovedByKeyOrWheel();

private:
    double ReadTextForExit(bool& isNumber) const;
    void UpdateRadians();

    const ParameterRow& row_;
    ParameterHost& host_;
    QLabel* label_;
    NumberEdit* edit_;
    TrackBar* bar_;
    QString committedText_;  // the edit's text as last written, entered or committed
    bool keepValue_ = false; // the bar follows the value, not the value the bar
};

} // namespace virelon
