#pragma once

#include "fakes.h"
#include "records/record_table.h"
#include "records/register_desk.h"
#include "store_dir_fixture.h"
#include "table_rows.h"

#include <QAbstractItemModelTester>

// A register desk on a real store file in a fresh directory, with the clock at
// 5 January 2026 unless a test sets it.
class DeskTest : public StoreDirTest {
protected:
    // Appends rows whose cells are the given number and due date and fixed other texts.
    void addRows(std::initializer_list<std::pair<const char*, QByteArray>> rows) {
        for (const auto& [number, due] : rows) {
            table.appendRow();
            const int row = table.rowCount() - 1;
            table.setCell(row, Column::Number, number);
            table.setCell(row, Column::Groups, "1");
            table.setCell(row, Column::Location, gbk(u"柱"));
            table.setCell(row, Column::MoldingDate, gbk(u"2025年12月8日9时0分"));
            table.setCell(row, Column::Age, "28");
            table.setCell(row, Column::DueDate, due);
        }
    }

    QList<QByteArray> numbers() const { return specimenNumbers(table); }

    void tick(int row) { tickRow(table, row); }

    RecordTable table;
    // Every operation's changes to the table are checked as a view would meet them.
    QAbstractItemModelTester tester{&table, QAbstractItemModelTester::FailureReportingMode::Fatal};
    FakeFields fields;
    FakeInformer informer;
    FixedClock clock{{2026, 1, 5, 10, 30, 0}};
    RegisterDesk desk{table, fields, informer, clock, path()};
};
