#pragma once

#include "records/disk_sync.h"
#include "records/record_table.h"
#include "records/safe_save.h"

#include <QString>

// The register's one persistent form: "lq.vx" beside the executable, one line per row,
// the six cells joined by "---", every line ended by "\r\n", GBK bytes throughout.

QString programDirectory();
QString storePath();

// The table's store text, saved as every file beside it is (saveFileBytes): afterwards the file
// holds either its former content or the table's, never a mixture.
SaveOutcome saveRegister(const QString& path, const RecordTable& table);

// What another program had made of the store file's text. Its rows are read all the same,
// and the next save writes the file in the store's own form again.
struct ForeignText {
    // Every "\r\n" turned into a bare line feed: each line feed ends a line.
    bool bareLineFeeds = false;
    // Every line ended by a bare carriage return (old Mac editors, some exports): each ends a
    // line.
    bool bareCarriageReturns = false;
    // Saved in UTF-8: converted to GBK, a character that GBK lacks to kNotGbk.
    bool utf8 = false;
    // Saved in UTF-16 with its byte-order mark, little-endian or big-endian: converted as
    // UTF-8 is.
    bool utf16LittleEndian = false;
    bool utf16BigEndian = false;
    // Empty lines, which stand for no row.
    bool emptyLines = false;
    // Lines of fewer than six cells, read with the missing cells empty.
    bool shortLines = false;
    // The last line, without its line end, stops after the first byte of a double-byte
    // character. That byte would take the "\r" of the line end a save writes after it, and
    // the next row would join this one; it is read as a character GBK lacks (kNotGbk).
    bool cutCharacter = false;

    bool any() const {
        return bareLineFeeds || bareCarriageReturns || utf8 || utf16LittleEndian ||
               utf16BigEndian || emptyLines || shortLines || cutCharacter;
    }
};

// The row that one line of the store file (without its line end) loads as: the one rule
// for every reader of such lines, the deletion log's too. The due date takes the rest of the
// line after the fifth separator. isShort, when given, tells whether the line gave fewer than
// six cells: the missing ones are then empty, and the row is the one that its six cells,
// saved, read back as (a dash ending its last cell moves along).
RegisterLine parseRegisterLine(QByteArrayView line, bool* isShort = nullptr);

// Appends the file's rows to the (empty) table. A missing or empty file is an empty
// register. False when the file exists but cannot be read: the table is then left empty.
// Only a regular file (or a link to one) of at most kLargestRegister bytes is read; anything
// else there (a folder, a pipe, a device) cannot be.
// When foreign is given, it tells what another program had changed in the file.
bool loadRegister(const QString& path, RecordTable& table, ForeignText* foreign = nullptr);

inline constexpr qint64 kLargestRegister = kLargestLabFile;

// The two halves of loadRegister, for the start, which keeps the bytes to compare them
// with what a save would write. readRegisterFile leaves bytes empty for a missing file.
bool readRegisterFile(const QString& path, QByteArray& bytes);
ForeignText loadRegisterText(QByteArrayView bytes, RecordTable& table);

// Whether a save of the table would write these bytes back, every one of them: exactly, or
// followed by the line end that the last line lacked.
bool saveWritesBack(const RecordTable& table, QByteArrayView bytes);

// The characters of a store file saved in UTF-8 or UTF-16 that GBK lacks, each once, in the
// order found: loading wrote each as kNotGbk. Empty for any other file.
QString charactersGbkLacksIn(QByteArrayView bytes);
