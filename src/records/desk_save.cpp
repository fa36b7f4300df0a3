#include "records/desk_save.h"

#include "records/store_messages.h"

#include <QFileInfo>

namespace {

QString replaceQuestion(const RegisterDesk& desk) {
    return desk.original == RegisterDesk::Original::Unread
               ? replaceUnreadQuestion(desk.storeFile)
               : replaceUncopiedQuestion(desk.storeFile, desk.lostCharacters);
}

} // namespace

SaveOutcome saveRegister(RegisterDesk& desk) {
    // Only a regular file is replaced: one that is gone, or is none, loses nothing to the save.
    if (desk.original != RegisterDesk::Original::Kept && QFileInfo(desk.storeFile).isFile() &&
        !desk.informer.ask(replaceQuestion(desk)))
        return {.declined = true};
    const SaveOutcome saved = saveRegister(desk.storeFile, desk.table);
    // A save that left the file as it was replaced nothing: the next one asks again.
    if (saved.written || saved.cutShort) {
        desk.original = RegisterDesk::Original::Kept;
        desk.lostCharacters.clear();
    }
    return saved;
}
