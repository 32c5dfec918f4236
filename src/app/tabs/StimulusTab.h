#pragma once
// The "Stimulus" page: the stimulus type, the four stimulus parameters, "Inverted stimulus", the
// stimulus's build button (never shown; the computations click it) and "Reset stimulus settings".
// It owns its page, buttons and their handlers; the parameter controls it places are the
// window's (TabHost).

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace virelon {

class TabHost;

class StimulusTab {
public:
    StimulusTab(QTabWidget& pages, TabHost& host);
    QWidget* Page() const { return page_; }

    // The type buttons run their handlers from the start-up step on; before it they only change.
    void ConnectTypeButtons() { typeButtonsConnected_ = true; }
    // Rotation controls for the grating only, then the matching radio button; checking a button
    // that was not checked runs its click handler.
    void ShowType();
    // The check box as the model has it; a change runs its handler.
    void ShowInverted();
    bool CircularChecked() const;
    bool GratingChecked() const;
    bool InvertedChecked() const;

    // The build button is off while its build runs.
    void SetBuildEnabled(bool enabled);
    // What a lesson locks: the type buttons, the check box, the reset.
    void SetLocks(bool typeLocked, bool invertedLocked, bool resetLocked);

private:
    void TypeClick(int type);
    void InvertedClick();
    void ResetClick();
    void ShowRotationControls(bool visible);

    TabHost& host_;
    QWidget* page_;
    QGroupBox* typeGroup_;
    QRadioButton* circular_;
    QRadioButton* grating_;
    QCheckBox* inverted_;
    QPushButton* build_;
    QPushButton* reset_;
    bool typeButtonsConnected_ = false;
};

} // namespace virelon
