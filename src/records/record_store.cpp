#include "records/record_store.h"

#include "records/disk_sync.h"
#include "records/gbk_text.h"
#include "records/split_text.h"
#include "records/text_encoding.h"
#include "records/text_lines.h"

#include <QCoreApplication>
#include <QFile>

#include <array>

using namespace Qt::StringLiterals;

QString programDirectory() {
    return QCoreApplication::applicationDirPath();
}

QString storePath() {
    // Qt's own separator on every system; messages show the system's.
    return programDirectory() + u"/lq.vx"_s;
}

namespace {

// The line's cells, views into it, at most six.
std::span<const QByteArrayView> splitCells(QByteArrayView line,
                                           std::array<QByteArrayView, kColumnCount>& fields) {
    // The scan stops at the fifth separator: the due date is the rest of the line, so a
    // note typed after it in another cell stays there and the line is written back whole.
    std::size_t used = 0;
    qsizetype restStart = -1;
    forEachPiece(line, kCellSeparator, [&](QByteArrayView field) {
        fields[used++] = field;
        const qsizetype end = field.data() - line.data() + field.size();
        // Only the last piece reaches the end of the line: this one has a separator after it.
        if (used == fields.size() - 1 && end < line.size())
            restStart = end + kCellSeparator.size();
        return used < fields.size() - 1;
    });
    if (restStart >= 0)
        fields[used++] = line.sliced(restStart);
    return std::span(fields.data(), used);
}

} // namespace

RegisterLine parseRegisterLine(QByteArrayView line, bool* isShort) {
    std::array<QByteArrayView, kColumnCount> fields;
    const std::span<const QByteArrayView> cells = splitCells(line, fields);
    if (isShort)
        *isShort = cells.size() < fields.size();
    if (cells.size() == fields.size())
        return RegisterLine(cells);
    // A line with fewer than six fields keeps its row, the missing cells empty. Saved, its
    // cells are followed by separators that a dash at the end of the last one would shift: the
    // row is the one a save of it reads back as, which six separated cells always are.
    const RegisterLine padded(cells);
    return RegisterLine(splitCells(padded.line(), fields));
}

namespace {

// Whether the line, read as the store file's reader steps through it, ends with the first byte
// of a double-byte character whose second byte never came.
bool endsInCutCharacter(QByteArrayView line) {
    qsizetype at = 0;
    while (at < line.size())
        at += static_cast<unsigned char>(line[at]) >= 0x80 ? 2 : 1;
    return at > line.size();
}

} // namespace

SaveOutcome saveRegister(const QString& storeFile, const RecordTable& table) {
    return saveFileBytes(storeFile, table.storeText());
}

bool readRegisterFile(const QString& path, QByteArray& bytes) {
    bytes.clear();
    return !QFile::exists(path) || readRegularFile(path, bytes);
}

ForeignText loadRegisterText(QByteArrayView bytes, RecordTable& table) {
    // A zero byte is a byte like any other: it stays in its cell and is written back.
    ForeignText found;
    const TextEncoding encoding = textEncoding(bytes);
    found.utf8 = encoding == TextEncoding::Utf8;
    found.utf16LittleEndian = encoding == TextEncoding::Utf16LittleEndian;
    found.utf16BigEndian = encoding == TextEncoding::Utf16BigEndian;
    const QByteArray converted = gbkTextFrom(bytes, encoding);
    const QByteArrayView text = encoding == TextEncoding::Gbk ? bytes : converted;
    const QByteArrayView lineEnd = lineEndOf(text);
    found.bareLineFeeds = lineEnd == "\n";
    found.bareCarriageReturns = lineEnd == "\r";

    // Lines are only looked at, not kept: only the cells are copied out of the text.
    QList<QByteArrayView> lines = splitText(text, lineEnd);
    QByteArray mendedLastLine;
    if (!lines.isEmpty() && lines.constLast().end() == text.end() &&
        endsInCutCharacter(lines.constLast())) {
        found.cutCharacter = true;
        mendedLastLine = lines.constLast().chopped(1).toByteArray();
        mendedLastLine += kNotGbk;
        lines.last() = mendedLastLine;
    }
    std::vector<RegisterLine> rows;
    rows.reserve(lines.size());
    for (const QByteArrayView line : lines) {
        // An empty line stands for no row.
        if (line.isEmpty()) {
            found.emptyLines = true;
            continue;
        }
        bool isShort = false;
        rows.push_back(parseRegisterLine(line, &isShort));
        found.shortLines |= isShort;
    }
    table.appendRows(std::move(rows));
    return found;
}

bool loadRegister(const QString& path, RecordTable& table, ForeignText* foreign) {
    QByteArray bytes;
    if (!readRegisterFile(path, bytes))
        return false;
    const ForeignText found = loadRegisterText(bytes, table);
    if (foreign)
        *foreign = found;
    return true;
}

bool saveWritesBack(const RecordTable& table, QByteArrayView bytes) {
    // Line by line as saveRegister joins them, compared in place rather than built: at start
    // this runs over every byte of a register that may be large.
    qsizetype at = 0;
    const auto follows = [&](QByteArrayView piece) {
        if (!bytes.sliced(at).startsWith(piece))
            return false;
        at += piece.size();
        return true;
    };
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!follows(table.row(row).line()))
            return false;
        // The last line's line end alone may be missing: a line added by hand at the end.
        if (!follows(kLineEnd))
            return row == table.rowCount() - 1 && at == bytes.size();
    }
    return at == bytes.size();
}

QString charactersGbkLacksIn(QByteArrayView bytes) {
    return charactersGbkLacks(unicodeTextFrom(bytes, textEncoding(bytes)));
}
