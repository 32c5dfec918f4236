#pragma once
// A read-only two-dimensional text grid with one fixed header row (shown as the table header)
// and one fixed header column, addressed as Cells(column, row) like the algorithms that fill it.

#include <QAbstractTableModel>
#include <QTableView>

#include <vector>

namespace virelon {

class StringGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Resize(int colCount, int rowCount);
    const QString& Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

private:
    int cols_ = 0;
    int rows_ = 0;
    int updating_ = 0;
    bool dirty_ = false;
    std::vector<QString> cells_; // column after column
};

class StringGrid : public QTableView {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);

    int ColCount() const { return model_.columnCount() ; }
    int RowCount() const { return model_.rowCount() + 1; }
    void SetColCount(int count) { model_.Resize(count, RowCount()); }
    void SetRowCount(int count) { model_.Resize(ColCount(), count); }
    void SetColWidth(int col, int width) { setColumnWidth(col, width); }
    int ColWidth(int col) const { return columnWidth(col); }

    const QString& Cells(int col, int row) const { return model_.Cell(col, row); }
    void SetCell(int col, int row, const QString& text) { model_.SetCell(col, row, text); }
    // Many cells at once: the view is refreshed once at the end.
    void BeginUpdate() { model_.BeginUpdate(); }
    void EndUpdate() { model_.EndUpdate(); }

protected:
    bool viewportEvent(QEvent* event) override;

private:
    StringGridModel model_;
};

} // namespace virelon
