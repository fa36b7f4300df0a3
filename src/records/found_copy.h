#pragma once

#include "interfaces/date_time.h"

#include <QByteArrayView>
#include <QString>

// A store file that a save would not write back byte for byte (another program's encoding or
// line ends, lines the register cannot hold as they stand) is copied as it was found, beside
// it, before anything is saved: nothing that the file held is lost. The copy is named
// "lq.vx.20260105-103000.found" for the moment it was found, so that it sorts right after the
// store file and says when; one copy per content, however often the program starts.
struct FoundCopy {
    enum Outcome {
        // Written now.
        Written,
        // A copy with the same bytes was already there.
        AlreadyKept,
        // No copy could be written (a read-only folder, a full disk).
        NotWritten,
    };
    Outcome outcome = NotWritten;
    // The copy's full path; for NotWritten, the one it would have had.
    QString path;
};

// Whether a file of that name in the store file's folder is such a copy: the store file's name, a
// dot, anything, and ".found".
bool isFoundCopyName(const QString& name, const QString& storeName, Qt::CaseSensitivity cs);

// Keeps bytes, the store file as it was read, beside it: finds a copy that holds them already,
// or writes a new one with the care of a save, never over another file.
FoundCopy keepFoundCopy(const QString& storeFile, QByteArrayView bytes, const DateTime& foundAt);
