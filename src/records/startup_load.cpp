#include "records/startup_load.h"

#include "records/record_store.h"
#include "records/store_messages.h"

void startupLoad(RecordTable& table, EntryFields& fields, Informer& informer,
                 const QString& storeFile) {
    // Nothing else removes what a save cut short by a crash left beside the store file.
    removeUnfinishedSave(storeFile);
    table.clearRows();
    ForeignText foreign;
    const bool readable = loadRegister(storeFile, table, &foreign);
    fields.setFieldText(Column::Number, QByteArray::number(table.rowCount() + 1));
    if (!readable)
        informer.notify(unreadableStoreMessage(storeFile));
    else if (foreign.bareLineFeeds || foreign.utf8)
        informer.notify(foreignStoreMessage(storeFile, foreign));
}
