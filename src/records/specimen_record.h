#pragma once

#include "interfaces/column.h"

#include <QByteArray>

#include <array>

// The six cells of one register entry, in column order, reached by their column.
struct SpecimenRecord : std::array<QByteArray, kColumnCount> {
    using std::array<QByteArray, kColumnCount>::operator[];
    QByteArray& operator[](Column column) { return (*this)[columnIndex(column)]; }
    const QByteArray& operator[](Column column) const { return (*this)[columnIndex(column)]; }
};
