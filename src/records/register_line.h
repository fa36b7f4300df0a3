#pragma once

#include "specimen_record.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <span>

// Joins the cells of a line of the store file.
inline constexpr QByteArrayView kCellSeparator = "---";

// One row's six cells held as the store file's line for them, the cells joined by the
// separator: a row costs one allocation instead of six, and saving copies each line whole.
class RegisterLine {
public:
    // Six empty cells.
    RegisterLine() : RegisterLine(std::span<const QByteArrayView>{}) {}
    // The given cells in column order, at most six; the columns after them are empty.
    explicit RegisterLine(std::span<const QByteArrayView> cells);
    explicit RegisterLine(const SpecimenRecord& record) : RegisterLine(cellViews(record)) {}

    QByteArrayView cell(int column) const {
        const qsizetype start = column == 0 ? 0 : ends_[column - 1] + kCellSeparator.size();
        return QByteArrayView(line_).sliced(start, ends_[column] - start);
    }
    QByteArrayView line() const { return line_; }
    void setCell(int column, QByteArrayView text);

private:
    static std::array<QByteArrayView, kColumnCount> cellViews(const SpecimenRecord& record);

    QByteArray line_;
    // Where each cell ends in the line.
    std::array<qsizetype, kColumnCount> ends_;
};
