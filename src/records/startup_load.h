#pragma once

#include "interfaces/entry_fields.h"
#include "interfaces/informer.h"
#include "records/record_table.h"

#include <QString>

// Fills the freshly built window's register from the store file and proposes the next
// specimen number. Tells the user when the file exists but cannot be read, and when
// another program had changed its line ends or its encoding.
void startupLoad(RecordTable& table, EntryFields& fields, Informer& informer,
                 const QString& storeFile);
