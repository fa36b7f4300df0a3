#include "records/record_store.h"

#include "records/disk_sync.h"
#include "records/files_logging.h"
#include "records/gbk_text.h"
#include "records/split_text.h"
#include "records/text_encoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Added to the store file's name for the new version that a save writes before the rename.
constexpr QLatin1String kUnfinishedSuffix(".saving");

} // namespace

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

// A store file that is a link to another file is saved where the link leads, so that the
// link stays.
QString linkTarget(const QString& path) {
    QString target = path;
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

} // namespace

SaveOutcome saveRegister(const QString& storeFile, const RecordTable& table) {
    const QString path = linkTarget(storeFile);
    const QFileInfo former(path);
    const bool replacing = former.exists();
    // A folder, a pipe or a device in the register's place is no register to write over.
    if (replacing && !former.isFile())
        return {.obstacle = SaveOutcome::StoreNotAFile};
    const QByteArray bytes = table.storeText();
    const QString unfinished = path + kUnfinishedSuffix;
    // The new version is written under a name of the program's own, so that a save cut
    // short leaves nothing but that name, which the next save or start removes.
    removeOrLog(unfinished);
    // A register made read-only is kept as it is, although the directory would let a new
    // version be renamed over it.
    if (replacing && !former.isWritable())
        return {};
    QFile file(unfinished);
    // Never through a link: the new file is created here or not at all.
    if (!file.open(QIODevice::NewOnly)) {
        // A lab may keep the program in a folder that only the register file is writable
        // in: writing that file in place keeps the entry, where refusing would lose it. A
        // crash part-way could leave it cut short.
        if (QFileInfo(former.absolutePath()).isWritable()) {
            // What holds the name was not removed above, so it is no leftover of a save: the
            // user is told of it, to move it.
            const QFileInfo inTheWay(unfinished);
            if (inTheWay.exists() || inTheWay.isSymLink())
                return {.obstacle = SaveOutcome::UnfinishedSaveInTheWay};
            return {};
        }
        QFile inPlace(path);
        if (!replacing || !inPlace.open(QIODevice::WriteOnly))
            return {};
        const bool written = inPlace.write(bytes) == bytes.size() && inPlace.flush();
        return {
            .written = written, .synced = written && syncFileData(inPlace), .cutShort = !written};
    }
    // The new version keeps who may read and write the register: its owner, group and
    // others bits, not what the running user happens to be allowed.
    if (replacing)
        file.setPermissions(former.permissions() &
                            ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser));
    // The data reaches the disk before the rename, and the rename before the save counts
    // as done: after a power cut the former version could otherwise come back, or an
    // empty file.
    const bool synced = file.write(bytes) == bytes.size() && syncFileData(file);
    file.close();
    if (!synced || !replaceFile(unfinished, path)) {
        removeOrLog(unfinished);
        return {};
    }
    return {.written = true, .synced = syncDirectory(former.absolutePath())};
}

QString unfinishedSavePath(const QString& storeFile) {
    return linkTarget(storeFile) + kUnfinishedSuffix;
}

void removeUnfinishedSave(const QString& storeFile) {
    // One that stays does no harm: nothing reads it, and a save replaces it or, where the
    // folder takes no new file, writes the store file in place.
    removeOrLog(unfinishedSavePath(storeFile));
}

bool readRegisterFile(const QString& path, QByteArray& bytes) {
    bytes.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!openRegularFile(file, kLargestRegister))
        return false;
    bytes = file.readAll();
    // A file that grew past the limit while it was read is no register either.
    if (file.error() == QFileDevice::NoError && bytes.size() <= kLargestRegister)
        return true;
    bytes.clear();
    return false;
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
    // An editor or a copy that converted the line ends leaves not one "\r\n"; a file that
    // holds one keeps it as its only line end. Without a line feed, a carriage return ends a
    // line.
    found.bareLineFeeds = text.contains('\n') && !text.contains(kLineEnd);
    found.bareCarriageReturns = !text.contains('\n') && text.contains('\r');
    const QByteArrayView lineEnd = found.bareLineFeeds         ? QByteArrayView("\n")
                                   : found.bareCarriageReturns ? QByteArrayView("\r")
                                                               : kLineEnd;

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
