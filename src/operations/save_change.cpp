#include "operations/save_change.h"

#include "records/desk_save.h"
#include "records/store_messages.h"

SaveOutcome saveChange(RegisterDesk& desk) {
    const SaveOutcome saved = saveRegister(desk);
    // The user chose to leave the file as it is, knowing what that means.
    if (saved.declined)
        return saved;
    if (saved.cutShort)
        desk.informer.notify(saveCutShortMessage(desk.storeFile));
    else if (!saved.written)
        desk.informer.notify(saveFailedMessage(desk.storeFile, saved.obstacle));
    else if (!saved.synced)
        desk.informer.notify(saveNotSyncedMessage(desk.storeFile));
    return saved;
}
