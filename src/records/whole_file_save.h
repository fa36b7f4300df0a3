#pragma once

#include "records/record_store.h"

#include <QByteArrayView>
#include <QString>

// A file beside the store file replaced as the register is (saveRegister): the new content
// written under the name with ".saving" added, put on the disk, then renamed over the file in
// one step, so that the file holds either its former content or the new one; a file reached
// through a link is saved where the link leads; a read-only file is kept; where the folder
// takes no new file but the file may be written, it is written in place.
SaveOutcome saveFileWhole(const QString& path, QByteArrayView bytes);
