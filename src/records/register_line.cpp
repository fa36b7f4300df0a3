#include "records/register_line.h"

#include "records/gbk_text.h"

#include <algorithm>
#include <cassert>

RegisterLine::RegisterLine(std::span<const QByteArrayView> cells) {
    assert(cells.size() <= std::size_t(kColumnCount));
    qsizetype size = (kColumnCount - 1) * kCellSeparator.size();
    for (const QByteArrayView cell : cells)
        size += cell.size();
    line_ = QByteArray(size, Qt::Uninitialized);
    char* const begin = line_.data();
    char* out = begin;
    for (int column = 0; column < kColumnCount; ++column) {
        if (column > 0)
            out = std::copy(kCellSeparator.begin(), kCellSeparator.end(), out);
        if (std::size_t(column) < cells.size())
            out = std::copy(cells[column].begin(), cells[column].end(), out);
        ends_[column] = out - begin;
    }
}

std::array<QByteArrayView, kColumnCount> RegisterLine::cellViews(const SpecimenRecord& record) {
    std::array<QByteArrayView, kColumnCount> cells;
    std::copy(record.begin(), record.end(), cells.begin());
    return cells;
}

void RegisterLine::setCell(Column column, QByteArrayView text) {
    std::array<QByteArrayView, kColumnCount> cells;
    for (const Column other : kColumns)
        cells[columnIndex(other)] = other == column ? text : cell(other);
    // Built aside first: the text may be a view into this very line.
    *this = RegisterLine(cells);
}

StoreProblem cellStoreProblem(Column column, QByteArrayView text) {
    // Read back here as written, but earlier versions stopped reading the file there: every
    // later row would be lost to them.
    if (text.contains('\0'))
        return StoreProblem::ZeroByte;
    // A character that the code page lacks has no bytes of its own to come back as.
    if (text.contains(kNotGbkByte))
        return StoreProblem::OutsideGbk;
    if (text.contains('\r') || text.contains('\n'))
        return StoreProblem::LineBreak;
    if (text.contains(kCellSeparator))
        return StoreProblem::Separator;
    // A dash at the end of any cell but the last joins the separator after it.
    if (column != Column::DueDate && text.endsWith('-'))
        return StoreProblem::TrailingDash;
    return StoreProblem::None;
}

StoreProblem recordStoreProblem(const SpecimenRecord& record) {
    for (const Column column : kColumns) {
        if (const StoreProblem problem = cellStoreProblem(column, record[column]);
            problem != StoreProblem::None)
            return problem;
    }
    return StoreProblem::None;
}
