#pragma once

#include "interfaces/clock.h"
#include "interfaces/entry_fields.h"
#include "interfaces/informer.h"
#include "records/record_table.h"

#include <QString>

// What the register buttons work with: the rows, the entry fields, the message box,
// the clock and the store file.
//
// Put together by MainWindow (src/ui/main_window.h) from its own table, fields and box, and
// in the tests by DeskTest from fakes and a store file in a fresh directory.
struct RegisterDesk {
    RecordTable& table;
    EntryFields& fields;
    Informer& informer;
    const Clock& clock;
    QString storeFile;
    // Whether the store file as the start found it is kept, in itself or in a copy. Where it is
    // not, the next save that would replace it asks the user first (saveRegister(desk)).
    enum class Original {
        Kept,
        // It held what a save would not write back, and no copy of it could be written.
        Uncopied,
        // It could not be read at all: the list holds none of its rows.
        Unread,
    };
    Original original = Original::Kept;
    // For an uncopied original: its characters that GBK lacks, which the save writes as
    // kNotGbk.
    QString lostCharacters{};
};
