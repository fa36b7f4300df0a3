#pragma once

#include "records/register_line.h"
#include "records/specimen_record.h"

#include <QAbstractTableModel>

#include <vector>

// The register while the program runs: the rows that the record list shows, in the
// order they were appended, each with a check mark that only the user sets. It is the
// only copy in memory. Cells are GBK bytes: views show them decoded (display and edit
// roles), and the program's own code reads the bytes themselves under GbkRole. A cell of more
// than two thousand characters is shown by its start and an ellipsis, its length in the
// tooltip; its bytes stay whole.
//
// Whatever a user enters through the model, a new record or an edit of a specimen number,
// is refused when the store file could not carry it back unchanged.
class RecordTable : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role { GbkRole = Qt::UserRole };

    using QAbstractTableModel::QAbstractTableModel;

    // Appends the record as a new row unless the store file could not carry one of its
    // cells back unchanged; returns why not.
    StoreProblem appendRecord(const SpecimenRecord& record);

    // Rows as the store file holds them, taken as they are.
    int appendRow();
    void appendRows(const std::vector<SpecimenRecord>& records);
    void appendRows(std::vector<RegisterLine> lines);
    void setCell(int row, Column column, QByteArrayView text);
    // The row as a value that shares the table's bytes: no bytes are copied, and it stays as
    // it was whatever later happens to the table. An empty row where there is none.
    RegisterLine row(int row) const { return hasRow(row) ? rows_[row] : RegisterLine(); }
    QByteArray cellText(int row, Column column) const;
    // Every row as the store file holds it, each line ended.
    QByteArray storeText() const;
    void deleteRow(int row);
    void deleteRows(const std::vector<bool>& doomed);
    void clearRows();
    int rowCount() const { return static_cast<int>(rows_.size()); }
    bool isChecked(int row) const;

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool hasRow(int row) const { return row >= 0 && row < rowCount(); }

    // The check marks stand apart from the cells, so that a load into the empty table
    // takes over its rows whole instead of copying them.
    std::vector<RegisterLine> rows_;
    std::vector<bool> checked_;
};
