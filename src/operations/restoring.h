#pragma once

#include "records/deletion_log_reader.h"
#include "records/register_desk.h"

#include <QByteArray>
#include <QHash>

#include <compare>
#include <vector>

// A row of the deletion log: its entry, and its place under the entry's heading.
struct LoggedRow {
    int entry;
    int row;
    friend auto operator<=>(const LoggedRow&, const LoggedRow&) = default;
};

// How many more times each line of the log's deletions may come back into the register.
// Rows have no identity but their line, and two specimens may share one. A line comes back
// at most as often as one deletion took it away at once, the copies that the register holds
// already counted: a row deleted, brought back and deleted again comes back once, two
// identical rows deleted together come back twice, and a row typed in again is not doubled.
class RestoreAllowance {
public:
    RestoreAllowance(const DeletionLogContent& log, const RecordTable& table);
    int spare(QByteArrayView line) const;

private:
    QHash<QByteArray, int> spare_;
};

// 恢复: appends the chosen rows of the log's deletions at the end of the register, in the
// log's order, each only within its line's allowance, and saves as 录入 does (saveChange).
// Once the file holds them, logs them under a heading of their own (the date, the time, 恢复)
// and shows the register again as the file holds it, as the deletions do. A save that fails
// keeps them in the list, as 录入 does; nothing is logged then. Nothing to bring back changes
// nothing.
void restoreDeletedRows(RegisterDesk& desk, const DeletionLogContent& log,
                        std::vector<LoggedRow> chosen);
