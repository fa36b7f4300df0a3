#include "operations/restoring.h"

#include "dates/text_forms.h"
#include "operations/save_change.h"
#include "records/deletion_log.h"
#include "records/record_store.h"
#include "records/record_table.h"
#include "records/store_messages.h"

#include <algorithm>

namespace {

// A key that only looks at the bytes: for a look-up, not for keeping.
QByteArray lookUpKey(QByteArrayView line) {
    return QByteArray::fromRawData(line.data(), line.size());
}

} // namespace

RestoreAllowance::RestoreAllowance(const DeletionLogContent& log, const RecordTable& table) {
    QHash<QByteArray, int> inEntry;
    for (const LogEntry& entry : log.entries) {
        if (entry.restore)
            continue;
        inEntry.clear();
        for (const RegisterLine& row : entry.rows)
            ++inEntry[row.line()];
        for (auto count = inEntry.cbegin(); count != inEntry.cend(); ++count) {
            int& most = spare_[count.key()];
            most = std::max(most, count.value());
        }
    }
    for (int row = 0; row < table.rowCount(); ++row) {
        const auto found = spare_.find(lookUpKey(table.row(row).line()));
        if (found != spare_.end() && *found > 0)
            --*found;
    }
}

int RestoreAllowance::spare(QByteArrayView line) const {
    return spare_.value(lookUpKey(line), 0);
}

void restoreDeletedRows(RegisterDesk& desk, const DeletionLogContent& log,
                        std::vector<LoggedRow> chosen) {
    const DateTime now = desk.clock.currentDateTime();
    const RestoreAllowance allowance(log, desk.table);
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());

    QHash<QByteArray, int> taken;
    std::vector<RegisterLine> rows;
    QList<QByteArray> lines;
    for (const LoggedRow& place : chosen) {
        if (place.entry < 0 || std::size_t(place.entry) >= log.entries.size())
            continue;
        const LogEntry& entry = log.entries[place.entry];
        if (entry.restore || place.row < 0 || std::size_t(place.row) >= entry.rows.size())
            continue;
        const RegisterLine& row = entry.rows[place.row];
        int& count = taken[row.line()];
        if (count >= allowance.spare(row.line()))
            continue;
        ++count;
        rows.push_back(row);
        lines.append(row.line());
    }
    if (rows.empty())
        return;

    desk.table.appendRows(std::move(rows));
    if (!saveChange(desk).written)
        return;
    const QString logFile = deletionLogPath(desk.storeFile);
    const bool logged =
        appendToDeletionLog(logFile, dateText(now) + ' ' + kRestoreCaption.toByteArray(), lines);
    desk.table.clearRows();
    if (!loadRegister(desk.storeFile, desk.table))
        desk.informer.notify(unreadableStoreMessage(desk.storeFile));
    if (!logged)
        desk.informer.notify(restoreNotLoggedMessage(logFile));
}
