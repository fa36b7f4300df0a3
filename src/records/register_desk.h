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
    // The store file held, at start, what a save would not write back, and no copy of it could
    // be kept: the next save that writes the file tells the user first (saveRegister(desk)).
    bool uncopiedOriginal = false;
};
