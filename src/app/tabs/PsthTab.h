#pragma once
// The "Peri-stimulus-time-histogram (PSTH)" page: the PSTH table with the kept PSTHs beside it,
// the spontaneous activity and the time scale, the PSTH's computation button (never shown; the
// other pages' changes click it), "Reset PSTH settings", and "Keep PSTH", "Clear kept" with their
// note. It owns its page and widgets; the parameter controls it places and the kept runs are the
// window's (TabHost).

#include "app/tabs/TabHost.h"
#include "model/KeptRuns.h"

#include <QString>

#include <functional>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace virelon {

class StringGrid;
class TabHost;
struct Model;

class PsthTab {
public:
    PsthTab(QTabWidget& pages, TabHost& host);
    QWidget* Page() const { return page_; }
    // "Keep PSTH", "Clear kept" and the note: made after the other pages' controls, which puts
    // them last in the focus order.
    void AddKeptControls();
    // "Fixed scale" (off, as at every start): `changed` hears of each change.
    void AddFixedScale(std::function<void(bool)> changed);

    // The table's points 1 to the last but one, as the model's PSTH has them.
    void ShowPsth(const Model& m);
    // Empties the table's points.
    void ClearPsth();
    // The kept PSTHs' columns, headed by `labels`; `labelsOnly`: only the headings change.
    void ShowKeptColumns(const KeptRuns& runs, const std::vector<std::string>& labels, bool labelsOnly);
    // Ctrl+K: "Keep PSTH", where it is enabled.
    void KeepByKey();
    void SetKeepEnabled(bool keep, bool clear);
    void ShowKeptNote(const QString& note);

    // The computation button is off while its computation runs.
    void SetComputeEnabled(bool enabled);
    // Off while a lesson locks one of the parameters the reset would change.
    void SetResetEnabled(bool enabled);

private:
    void ResetClick();

    TabHost& host_;
    QWidget* page_;
    StringGrid* grid_;
    QPushButton* compute_;
    QPushButton* reset_;
    KeptRunButtons kept_;
    QLabel* keptNote_ = nullptr;
};

} // namespace virelon
