#pragma once
// The "Receptive field" page: the five field parameters, the field's build button (never shown;
// the computations click it) and "Reset neuron settings". It owns its page and buttons; the
// parameter controls it places are the window's (TabHost).

class QPushButton;
class QTabWidget;
class QWidget;

namespace virelon {

class TabHost;

class ReceptiveFieldTab {
public:
    ReceptiveFieldTab(QTabWidget& pages, TabHost& host);
    QWidget* Page() const { return page_; }
    // The build button is off while its build runs.
    void SetBuildEnabled(bool enabled);
    // Off while a lesson locks one of the parameters the reset would change.
    void SetResetEnabled(bool enabled);

private:
    void ResetClick();

    TabHost& host_;
    QWidget* page_;
    QPushButton* build_;
    QPushButton* reset_;
};

} // namespace virelon
