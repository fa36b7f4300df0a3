#include "records/desk_save.h"

#include "records/store_messages.h"

SaveOutcome saveRegister(RegisterDesk& desk) {
    if (desk.uncopiedOriginal)
        desk.informer.notify(uncopiedOriginalReplacedMessage(desk.storeFile));
    const SaveOutcome saved = saveRegister(desk.storeFile, desk.table);
    // A save that left the file as it was replaced nothing: the next one tells again.
    if (saved.written || saved.cutShort)
        desk.uncopiedOriginal = false;
    return saved;
}
