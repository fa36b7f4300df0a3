#pragma once

#include "operations/due_state_model.h"
#include "records/specimen_record.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// What today's press sheet (试压单) says, before it is laid out on paper: the register's cells
// as the list holds them, in GBK bytes, and the sheet's own texts.

struct SheetRow {
    // The six cells, as the list holds them.
    SpecimenRecord cells;
    // How long an overdue row is overdue (已逾期 3 天); empty for a row due today.
    QString overdue;
    // The hours its test counts in (14:00–18:00), marked 已过 where they have passed when
    // the sheet is made; empty where the row has no window.
    QString window;
};

struct SheetSection {
    QString heading;
    // Printed as a table under the heading.
    QList<SheetRow> rows;
    // Said under the heading instead of a table when there are no rows.
    QString noRows;
};

struct PressSheet {
    // 今日试压单（2026年3月2日）
    QString title;
    // The list's column titles, over the rows' six cells.
    std::array<QString, kColumnCount> columnTitles;
    // Today's rows: those due today and those whose window is open or opens today, in the order
    // their windows close, the earliest first, then those without a window in list order;
    // then, when there are any, the overdue rows, the oldest first. None at all when nothing is due
    // or overdue: then `nothingListed` says so.
    QList<SheetSection> sections;
    QString nothingListed;
    // 共 5 个：今天到期 3 个，已逾期 2 个
    QString count;
};

// Today's rows are those that 今日到期 lists, and those whose window makes them today's.
PressSheet pressSheet(const DueStateModel& states, WallSeconds now);
