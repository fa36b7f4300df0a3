#pragma once

// The six slots of a register entry, in their fixed order: the columns of a row in the list
// and in the store file, and the entry fields that a new row is taken from.
enum class Column { Number, Groups, Location, MoldingDate, Age, DueDate };
inline constexpr int kColumnCount = 6;

constexpr int columnIndex(Column column) {
    return static_cast<int>(column);
}

// Every column, in order, for walking a row.
inline constexpr Column kColumns[kColumnCount] = {Column::Number,   Column::Groups,
                                                  Column::Location, Column::MoldingDate,
                                                  Column::Age,      Column::DueDate};
