#pragma once

#include "records/record_table.h"

#include <QList>

#include <gtest/gtest.h>

// The specimen numbers of the table's rows, in order.
inline QList<QByteArray> specimenNumbers(const RecordTable& table) {
    QList<QByteArray> result;
    for (int row = 0; row < table.rowCount(); ++row)
        result.append(table.cellText(row, Column::Number));
    return result;
}

// Every row's six cells, in order.
inline QList<SpecimenRecord> tableRecords(const RecordTable& table) {
    QList<SpecimenRecord> result;
    for (int row = 0; row < table.rowCount(); ++row) {
        SpecimenRecord record;
        for (const Column column : kColumns)
            record[column] = table.cellText(row, column);
        result.append(record);
    }
    return result;
}

// Ticks the row as the user's click on its box does.
inline void tickRow(RecordTable& table, int row) {
    ASSERT_TRUE(table.setData(table.index(row, 0), Qt::Checked, Qt::CheckStateRole));
}
