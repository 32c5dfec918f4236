/*
 * Stores a grid of texts in one vector and presents it to a table view, with grid row 0 as the
 * horizontal header. Grid row r is therefore model row r - 1, and the methods here convert between
 * the two. SetCell announces a change at once, or, between BeginUpdate and EndUpdate, leaves one
 * announcement for the whole grid to the last EndUpdate.
 */
#include "controls/StringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPalette>
#include <QToolTip>

namespace virelon {

int StringGridModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent has no children. A grid of 5 rows has 4 model rows.
    return parent.isValid() ? 0 : std::max(0, rows_ - 1);
}

int StringGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant StringGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Cell(index.column(), index.row() + 1);
    // The first column is a fixed header column.
    if (role == Qt::BackgroundRole && index.column() == 0)
        return QApplication::palette().button();
    return {};
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return Cell(section, 0);
    return {};
}

// Keeps the texts that fit both the old and the new size; new cells are empty and negative counts
// become 0.
void StringGridModel::Resize(int colCount, int rowCount)
{
    colCount = std::max(0, colCount);
    rowCount = std::max(0, rowCount);
    beginResetModel();
    std::vector<QString> cells(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount));
    // A cell's place depends on the row count, so the texts are moved one by one: column 2, row 1
    // goes from place 7 with 3 rows to place 11 with 5.
    for (int c = 0; c < std::min(cols_, colCount); ++c)
        for (int r = 0; r < std::min(rows_, rowCount); ++r)
            cells[static_cast<std::size_t>(c) * rowCount + r] = cells_[static_cast<std::size_t>(c) * rows_ + r];
    cells_ = std::move(cells);
    cols_ = colCount;
    rows_ = rowCount;
    endResetModel();
}

// A position outside the grid gives an empty text. The returned reference lasts until the next
// Resize.
const QString& StringGridModel::Cell(int col, int row) const
{
    static const QString empty;
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
        return empty;
    return cells_[static_cast<std::size_t>(col) * rows_ + row];
}

void StringGridModel::SetCell(int col, int row, const QString& text)
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
        return;
    QString& cell = cells_[static_cast<std::size_t>(col) * rows_ + row];
    // An unchanged text causes no repaint and does not mark a running update as dirty.
    if (cell == text)
        return;
    cell = text;
    if (updating_ > 0) {
        dirty_ = true;
        return;
    }
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col, col);
    else
        emit dataChanged(index(row - 1, col), index(row - 1, col));
}

void StringGridModel::EndUpdate()
{
    // Updates nest: the outermost end sends the signals, and an end without a begin does nothing.
    if (updating_ > 0 && --updating_ == 0 && dirty_) {
        dirty_ = false;
        emit headerDataChanged(Qt::Horizontal, 0, std::max(0, cols_ - 1));
        if (rows_ > 1 && cols_ > 0)
            emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 1));
    }
}

StringGrid::StringGrid(QWidget* parent) : QTableView(parent)
{
    // The view does not take ownership; the model is a member and lives as long as the grid.
    setModel(&model_);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // Tab and Shift+Tab leave the grid, as from any other control; the arrows walk its cells.
    setTabKeyNavigation(false);
}

bool StringGrid::viewportEvent(QEvent* event)
{
    // The cells carry no tooltips of their own: over them the grid's tooltip is shown.
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTip(), viewport());
        return true;
    }
    return QTableView::viewportEvent(event);
}

} // namespace virelon
