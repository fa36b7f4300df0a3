#pragma once

#include "records/deletion_log_reader.h"
#include "records/register_desk.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <compare>
#include <vector>

// What 恢复已删除的试块… offers: the deletion log beside the store file, as read when the dialog
// opens, and the log's name for what the dialog says of it.
struct DeletedRows {
    QString logFile;
    DeletionLogReading reading;
};

DeletedRows readDeletedRows(const RegisterDesk& desk);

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
    int spare(const RegisterLine& row) const;

private:
    // Keyed by a row's line.
    QHash<QByteArray, int> spare_;
};

// 恢复: appends the chosen rows of the log's deletions at the end of the register, in the
// log's order, each only within its line's allowance, and saves. Once the file holds them,
// logs them under a heading of their own (the date, the time, 恢复) and shows the register
// again as the file holds it, as the deletions do. The number field then proposes the row
// count plus one, as after the start, and the user is told which numbers the register now
// holds more than once, so that they can be corrected in the list. A save that fails takes
// the rows out of the list again, so that the list shows what the file holds, and says so;
// nothing is logged then. Nothing to bring back changes nothing.
void restoreDeletedRows(RegisterDesk& desk, const DeletionLogContent& log,
                        std::vector<LoggedRow> chosen);
