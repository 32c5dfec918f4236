/*
 * Holds what the tab pages share: making their buttons, resetting groups of parameters and filling
 * the run tables. Clicks go through Guarded to the host or to the page's own function. The table
 * functions agree on one layout: headings in row 0, the current run in columns 0 and 1, the kept
 * runs from column 2 on.
 */
#include "app/tabs/TabHost.h"

#include "controls/ErrorReport.h"
#include "controls/StringGrid.h"
#include "model/NumberText.h"

#include <QCoreApplication>
#include <QPushButton>

#include <utility>

namespace virelon {

namespace {
constexpr int KeptColumnWidth = 160;
constexpr int SpecifiedColumns = 2;
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width)
{
    auto* button = new QPushButton(QCoreApplication::translate("Tabs", caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(left, top, width, 30);
    return button;
}

// The handlers capture the host and the kind but not this object, so it can be copied or assigned
// after the connections are made, as PsthTab does with kept_. The host must outlive the buttons.
KeptRunButtons::KeptRunButtons(QPushButton* keep, QPushButton* clear, TabHost& host, RunKind kind)
    : keep_(keep), clear_(clear)
{
    QObject::connect(keep_, &QPushButton::clicked, keep_,
                     [&host, kind] { Guarded([&host, kind] { host.KeepShownRun(kind); }); });
    QObject::connect(clear_, &QPushButton::clicked, clear_,
                     [&host, kind] { Guarded([&host, kind] { host.ClearKept(kind); }); });
}

void KeptRunButtons::KeepByKey() const
{
    if (keep_ && keep_->isEnabled())
        keep_->click();
}

// Unlike KeepByKey, this needs both buttons to have been made.
void KeptRunButtons::SetEnabled(bool keep, bool clear) const
{
    keep_->setEnabled(keep);
    clear_->setEnabled(clear);
}

QPushButton* MakeComputeButton(QWidget* page, TabHost& host, FollowUp followUp, const char* name, const char* caption,
                               int top, int width)
{
    QPushButton* button = MakeButton(page, name, caption, 8, top, width);
    // click() works on a hidden button but does nothing on a disabled one, so disabling it also
    // holds off the program's own clicks.
    button->hide();
    QObject::connect(button, &QPushButton::clicked, page,
                     [&host, followUp] { Guarded([&host, followUp] { host.RunFollowUp(followUp); }); });
    return button;
}

QPushButton* MakeResetButton(QWidget* page, const char* name, const char* caption, std::function<void()> click)
{
    QPushButton* button = MakeButton(page, name, caption, 8, 518, 486);
    QObject::connect(button, &QPushButton::clicked, page, [click = std::move(click)] { Guarded(click); });
    return button;
}

void ResetParameters(TabHost& host, std::initializer_list<Param> group)
{
    // The whole group is in the model before any control is touched, so a handler started by the
    // first moving bar doesn't see a mix of old and default values.
    SetDefaults(host.model(), group);
    for (Param p : group)
        host.Control(p).ShowValue();
    for (Param p : group)
        host.Control(p).SetPositionFromValue();
}

void SetDefaults(Model& m, std::initializer_list<Param> group)
{
    for (Param p : group)
        SetValueOf(m, p, RangeOf(p).Default);
}

// `values` is indexed by row and needs at least lastRow + 1 elements; element 0 is skipped.
void ShowRunColumns(StringGrid& grid, const std::vector<double>& values, int lastRow)
{
    grid.BeginUpdate();
    for (int r = 1; r <= lastRow; ++r) {
        grid.SetCell(0, r, QString::number(r));
        grid.SetCell(1, r, Q(FloatToText(values[r])));
    }
    grid.EndUpdate();
}

void ClearRunColumns(StringGrid& grid)
{
    grid.BeginUpdate();
    // Runs to the grid's end, past the last row ShowRunColumns may have filled; the kept columns
    // stay.
    for (int r = 1; r < grid.RowCount(); ++r) {
        grid.SetCell(0, r, QString());
        grid.SetCell(1, r, QString());
    }
    grid.EndUpdate();
}

// Needs one label per run. With 3 kept runs the grid gets 2 + 3 = 5 columns, and run 0 stands in
// column 2. Cells are written only where their text differs.
void FillKeptRunColumns(StringGrid& grid, const KeptRuns& runs, const std::vector<std::string>& labels, int lastRow,
                        bool numberRows, bool labelsOnly)
{
    const int columns = SpecifiedColumns + static_cast<int>(runs.Size());
    grid.BeginUpdate();
    if (grid.ColCount() != columns) {
        grid.SetColCount(columns);
        for (int c = SpecifiedColumns; c < columns; ++c)
            grid.SetColWidth(c, KeptColumnWidth);
    }
    for (std::size_t i = 0; i < runs.Size(); ++i) {
        const int column = SpecifiedColumns + static_cast<int>(i);
        const KeptRun& run = runs.Runs()[i];
        if (grid.Cells(column, 0) != Q(labels[i]))
            grid.SetCell(column, 0, Q(labels[i]));
        for (int r = 1; r <= lastRow && !labelsOnly; ++r) {
            // A row the run lacks becomes empty text, which wipes what another run left in this
            // column.
            const QString text = run.Has(r) ? Q(FloatToText(run.At(r))) : QString();
            if (grid.Cells(column, r) != text)
                grid.SetCell(column, r, text);
            if (numberRows && run.Has(r) && grid.Cells(0, r).isEmpty())
                grid.SetCell(0, r, QString::number(r));
        }
    }
    grid.EndUpdate();
}

} // namespace virelon
