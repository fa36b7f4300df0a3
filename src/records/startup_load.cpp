#include "records/startup_load.h"

#include "records/found_copy.h"
#include "records/lab_calendar_file.h"
#include "records/record_store.h"
#include "records/record_table.h"
#include "records/store_messages.h"
#include "records/temperature_record.h"

void startupLoad(RegisterDesk& desk) {
    // Nothing else removes what a save cut short by a crash left beside the store file.
    for (const QString& file :
         {desk.storeFile, labCalendarPath(desk.storeFile), temperatureRecordPath(desk.storeFile)})
        removeUnfinishedSave(file);
    desk.table.clearRows();
    QByteArray bytes;
    const bool readable = readRegisterFile(desk.storeFile, bytes);
    const ForeignText foreign = loadRegisterText(bytes, desk.table);
    desk.fields.setFieldText(Column::Number, QByteArray::number(desk.table.rowCount() + 1));
    desk.original = RegisterDesk::Original::Kept;
    desk.lostCharacters.clear();
    if (!readable) {
        desk.original = RegisterDesk::Original::Unread;
        desk.informer.notify(unreadableStoreMessage(desk.storeFile));
        return;
    }
    // Whatever the file held that the next save would not write back is kept first: one
    // general comparison, whatever the cause.
    if (saveWritesBack(desk.table, bytes))
        return;
    const FoundCopy copy = keepFoundCopy(desk.storeFile, bytes, desk.clock.currentDateTime());
    if (copy.outcome == FoundCopy::NotWritten) {
        desk.original = RegisterDesk::Original::Uncopied;
        desk.lostCharacters = charactersGbkLacksIn(bytes);
    }
    desk.informer.notify(foreignStoreMessage(desk.storeFile, foreign, copy));
}
