#include "operations/deleting.h"

#include "dates/text_forms.h"
#include "operations/due_today.h"
#include "records/deletion_log.h"
#include "records/desk_save.h"
#include "records/gbk_text.h"
#include "records/record_store.h"
#include "records/record_table.h"
#include "records/store_messages.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

void saveAndReload(RegisterDesk& desk) {
    const SaveOutcome saved = saveRegister(desk);
    // Declined, the file is the one the start could not keep: the list keeps the deletion for
    // the next save, as it keeps an entry, rather than show a file it may not read.
    if (saved.declined)
        return;
    // The file may hold only part of the register now: read again, it would lose the rest
    // from the list too, where the next save can still write it.
    if (saved.cutShort) {
        desk.informer.notify(deletionCutShortMessage(desk.storeFile));
        return;
    }
    desk.table.clearRows();
    const bool loaded = loadRegister(desk.storeFile, desk.table);
    if (!saved.written)
        desk.informer.notify(deletionNotSavedMessage(desk.storeFile, loaded, saved.obstacle));
    else if (!saved.synced)
        desk.informer.notify(saveNotSyncedMessage(desk.storeFile));
    if (!loaded)
        desk.informer.notify(unreadableStoreMessage(desk.storeFile));
}

// The removed rows reach the deletion log before the store file is rewritten, so that a
// crash between the two leaves them in both files, never in neither. A log that cannot be
// written does not stop the deletion; the user hears of it after the deletion's own
// messages.
void logSaveAndReload(RegisterDesk& desk, const DateTime& when, QStringView caption,
                      const QList<QByteArray>& removed) {
    const QString logFile = deletionLogPath(desk.storeFile);
    const bool logged =
        removed.isEmpty() ||
        appendToDeletionLog(logFile, dateText(when) + ' ' + toGbk(caption), removed);
    saveAndReload(desk);
    if (!logged)
        desk.informer.notify(deletionLogFailedMessage(logFile));
}

} // namespace

QList<QByteArray> deleteRowsWhere(RecordTable& table, const std::function<bool(int row)>& test) {
    std::vector<bool> doomed(table.rowCount());
    QList<QByteArray> removed;
    for (int row = 0; row < table.rowCount(); ++row) {
        doomed[row] = test(row);
        if (doomed[row])
            removed.append(table.row(row).line());
    }
    table.deleteRows(doomed);
    return removed;
}

void deleteTicked(RegisterDesk& desk) {
    const DateTime now = desk.clock.currentDateTime();
    const QList<QByteArray> removed =
        deleteRowsWhere(desk.table, [&](int row) { return desk.table.isChecked(row); });
    desk.informer.notify(u"已经删除选中！"_s);
    logSaveAndReload(desk, now, u"删除", removed);
}

void deleteDue(RegisterDesk& desk) {
    const DateTime now = desk.clock.currentDateTime();
    const DueTodayRule rule(now.date());
    const QList<QByteArray> removed =
        deleteRowsWhere(desk.table, [&](int row) { return isDueToday(desk.table, row, rule); });
    desk.informer.notify(u"删除完毕。"_s);
    logSaveAndReload(desk, now, u"删除到期", removed);
}
