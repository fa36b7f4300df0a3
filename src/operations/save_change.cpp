#include "operations/save_change.h"

#include "records/record_store.h"
#include "records/store_messages.h"

SaveOutcome saveChange(RegisterDesk& desk) {
    const SaveOutcome saved = saveRegister(desk.storeFile, desk.table);
    if (!saved.written)
        desk.informer.notify(saveFailedMessage(desk.storeFile));
    else if (!saved.synced)
        desk.informer.notify(saveNotSyncedMessage(desk.storeFile));
    return saved;
}
