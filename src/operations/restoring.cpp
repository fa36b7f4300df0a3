#include "operations/restoring.h"

#include "dates/text_forms.h"
#include "operations/restore_messages.h"
#include "records/deletion_log.h"
#include "records/desk_save.h"
#include "records/record_store.h"
#include "records/record_table.h"
#include "records/store_messages.h"

#include <algorithm>

namespace {

// The numbers of the rows to bring back that the register will hold more than once with them,
// each once, in the order they come back. A row without a number shares none.
QList<QByteArray> doubledNumbers(const RecordTable& table, const QList<QByteArray>& restored) {
    QHash<QByteArray, int> held;
    for (int row = 0; row < table.rowCount(); ++row)
        ++held[table.cellText(row, Column::Number)];
    for (const QByteArray& number : restored)
        ++held[number];
    QList<QByteArray> doubled;
    for (const QByteArray& number : restored) {
        if (!number.isEmpty() && held.value(number) > 1 && !doubled.contains(number))
            doubled.append(number);
    }
    return doubled;
}

// The chosen rows that may come back, each once, in the log's order.
struct ChosenRows {
    std::vector<RegisterLine> rows;
    QList<QByteArray> lines;
    QList<QByteArray> numbers;
};

ChosenRows rowsToRestore(const DeletionLogContent& log, const RecordTable& table,
                         std::vector<LoggedRow> chosen) {
    const RestoreAllowance allowance(log, table);
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    QHash<QByteArray, int> taken;
    ChosenRows restored;
    for (const LoggedRow& place : chosen) {
        if (place.entry < 0 || std::size_t(place.entry) >= log.entries.size())
            continue;
        const LogEntry& entry = log.entries[place.entry];
        if (entry.restore || place.row < 0 || std::size_t(place.row) >= entry.rows.size())
            continue;
        const RegisterLine& row = entry.rows[place.row];
        int& count = taken[row.line()];
        if (count >= allowance.spare(row))
            continue;
        ++count;
        restored.rows.push_back(row);
        restored.lines.append(row.line());
        restored.numbers.append(row.cell(Column::Number).toByteArray());
    }
    return restored;
}

// Once the file holds the rows: logs them under a 恢复 heading and shows the register again as
// the file holds it.
void logAndShowAgain(RegisterDesk& desk, const SaveOutcome& saved, const DateTime& now,
                     const QList<QByteArray>& lines) {
    if (!saved.synced)
        desk.informer.notify(saveNotSyncedMessage(desk.storeFile));
    const QString logFile = deletionLogPath(desk.storeFile);
    const bool logged =
        appendToDeletionLog(logFile, dateText(now) + ' ' + kRestoreCaption.toByteArray(), lines);
    desk.table.clearRows();
    if (!loadRegister(desk.storeFile, desk.table))
        desk.informer.notify(unreadableStoreMessage(desk.storeFile));
    if (!logged)
        desk.informer.notify(restoreNotLoggedMessage(logFile));
}

} // namespace

DeletedRows readDeletedRows(const RegisterDesk& desk) {
    const QString logFile = deletionLogPath(desk.storeFile);
    return {logFile, readDeletionLog(logFile)};
}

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
        const RegisterLine held = table.row(row);
        const auto found = spare_.find(held.line());
        if (found != spare_.end() && *found > 0)
            --*found;
    }
}

int RestoreAllowance::spare(const RegisterLine& row) const {
    return spare_.value(row.line(), 0);
}

void restoreDeletedRows(RegisterDesk& desk, const DeletionLogContent& log,
                        std::vector<LoggedRow> chosen) {
    const DateTime now = desk.clock.currentDateTime();
    const ChosenRows restored = rowsToRestore(log, desk.table, std::move(chosen));
    if (restored.rows.empty())
        return;

    const QList<QByteArray> doubled = doubledNumbers(desk.table, restored.numbers);
    const int before = desk.table.rowCount();
    desk.table.appendRows(restored.rows);
    const SaveOutcome saved = saveRegister(desk);
    if (!saved.written && !saved.cutShort) {
        // Kept in the list, they would count as in the register while the file lacks them.
        std::vector<bool> added(desk.table.rowCount(), false);
        std::fill(added.begin() + before, added.end(), true);
        desk.table.deleteRows(added);
        desk.informer.notify(restoreNotSavedMessage(desk.storeFile));
        return;
    }
    // The file may hold only part of the register: the list keeps every row, and the next
    // save writes them all.
    if (saved.cutShort)
        desk.informer.notify(saveCutShortMessage(desk.storeFile));
    else
        logAndShowAgain(desk, saved, now, restored.lines);
    desk.fields.setFieldText(Column::Number, integerText(qint64(desk.table.rowCount()) + 1));
    if (!doubled.isEmpty())
        desk.informer.notify(doubledNumbersMessage(doubled));
}
