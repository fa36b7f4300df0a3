#pragma once

#include "records/record_store.h"

#include <QByteArrayView>
#include <QString>

// The store file's safe save for any file beside it that the program writes whole: the same
// steps as saveRegister, on given bytes. The new version is written and flushed to the disk
// under the file's name with ".saving" added, then renamed over the file, and the folder
// flushed; where the folder takes no new file but the file may be written, the file is written
// in place. A link is saved where it leads; a read-only file is kept as it is.
SaveOutcome saveFileBytes(const QString& path, QByteArrayView bytes);
