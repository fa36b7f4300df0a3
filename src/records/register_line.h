#pragma once

#include "records/specimen_record.h"
#include "records/split_text.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <span>

// Joins the cells of a line of the store file.
inline constexpr QByteArrayView kCellSeparator = "---";
// Ends every line of the store file.
inline constexpr QByteArrayView kLineEnd = "\r\n";

// Why a cell would not come back from the store file as written, if it would not, here or in
// earlier versions of the program (which stopped reading at a zero byte and dropped what
// follows a separator in the due date): the one rule of what a register entry may hold.
enum class StoreProblem { None, Separator, LineBreak, TrailingDash, ZeroByte, OutsideGbk };
StoreProblem cellStoreProblem(Column column, QByteArrayView text);
StoreProblem recordStoreProblem(const SpecimenRecord& record);

// The due date itself: the due-date cell up to its first separator. A line of more than six
// cells keeps the rest in the due-date cell, so that the line is written back whole; that
// rest is a note, which the due-today rule and the due states do not read.
inline QByteArrayView dueDateWithoutNote(QByteArrayView dueDateCell) {
    QByteArrayView first = dueDateCell.first(0);
    forEachPiece(dueDateCell, kCellSeparator, [&first](QByteArrayView piece) {
        first = piece;
        return false;
    });
    return first;
}

// One row's six cells held as the store file's line for them, the cells joined by the
// separator: a row costs one allocation instead of six, and saving copies each line whole.
// A copy shares the bytes until either changes, so a row handed out as a value costs no copy
// and stays as it was whatever later happens to the table it came from. Views into a row
// are taken from a row the caller holds: a temporary's would not outlive the statement.
class RegisterLine {
public:
    // Six empty cells.
    RegisterLine() : RegisterLine(std::span<const QByteArrayView>{}) {}
    // The given cells in column order, at most six; the columns after them are empty.
    explicit RegisterLine(std::span<const QByteArrayView> cells);
    explicit RegisterLine(const SpecimenRecord& record) : RegisterLine(cellViews(record)) {}

    QByteArrayView cell(Column column) const& {
        const int at = columnIndex(column);
        const qsizetype start = at == 0 ? 0 : ends_[at - 1] + kCellSeparator.size();
        return QByteArrayView(line_).sliced(start, ends_[at] - start);
    }
    QByteArrayView cell(Column column) const&& = delete;
    // The line without its line end.
    const QByteArray& line() const& { return line_; }
    QByteArray line() && { return std::move(line_); }
    void setCell(Column column, QByteArrayView text);

private:
    static std::array<QByteArrayView, kColumnCount> cellViews(const SpecimenRecord& record);

    QByteArray line_;
    // Where each cell ends in the line.
    std::array<qsizetype, kColumnCount> ends_;
};
