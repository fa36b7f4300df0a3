#include "record_store.h"

#include "split_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView kLineEnd = "\r\n";

} // namespace

QString programDirectory() {
    return QCoreApplication::applicationDirPath();
}

QString storePath() {
    return programDirectory() + QDir::separator() + u"lq.vx"_s;
}

namespace {

RegisterLine parseRegisterLine(QByteArrayView line) {
    // A line with fewer than six fields keeps its row: the missing cells stay empty,
    // so a row saved with an empty due date comes back as it was saved.
    // Fields after the sixth are ignored, so the scan stops at the sixth.
    std::array<QByteArrayView, kColumnCount> fields;
    std::size_t used = 0;
    forEachPiece(line, kCellSeparator, [&](QByteArrayView field) {
        fields[used++] = field;
        return used < fields.size();
    });
    return RegisterLine(std::span(fields.data(), used));
}

// QSaveFile flushes the new content to disk before renaming it over the old file, but
// leaves the rename itself in the directory's cache: after a power cut the former
// version could come back although the save had been taken as done.
bool syncDirectory(const QString& directory) {
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

QByteArray registerText(const RecordTable& table) {
    // Sized in advance and filled by copying: appending piece by piece costs a large
    // register more than writing it to disk.
    const int rows = table.rowCount();
    qsizetype size = qsizetype(rows) * kLineEnd.size();
    for (int row = 0; row < rows; ++row)
        size += table.storeLine(row).size();

    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    for (int row = 0; row < rows; ++row) {
        const QByteArrayView line = table.storeLine(row);
        out = std::copy(line.begin(), line.end(), out);
        out = std::copy(kLineEnd.begin(), kLineEnd.end(), out);
    }
    return bytes;
}

} // namespace

SaveOutcome saveRegister(const QString& path, const RecordTable& table) {
    const QByteArray bytes = registerText(table);
    const QString directory = QFileInfo(path).absolutePath();
    QSaveFile file(path);
    // A lab may keep the program in a folder that only the register file is writable in:
    // writing that file in place keeps the entry, where refusing would lose it.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const bool inPlace = !QFileInfo(directory).isWritable();
    file.write(bytes);
    // A new version is flushed by the commit and made to stay by syncing the directory
    // after the rename; a file written in place has only its own data to flush.
    const bool dataSynced = !inPlace || (file.flush() && ::fdatasync(file.handle()) == 0);
    if (!file.commit())
        return {};
    return {.written = true, .synced = dataSynced && (inPlace || syncDirectory(directory))};
}

bool loadRegister(const QString& path, RecordTable& table) {
    QFile file(path);
    if (!file.exists())
        return true;
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    const qsizetype zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);

    // Lines are only looked at, not kept: only the cells are copied out of the text.
    const QList<QByteArrayView> lines = splitText(text, kLineEnd);
    std::vector<RegisterLine> rows;
    rows.reserve(lines.size());
    for (const QByteArrayView line : lines) {
        // An empty line stands for no row.
        if (!line.isEmpty())
            rows.push_back(parseRegisterLine(line));
    }
    table.appendRows(std::move(rows));
    return true;
}

StoreProblem cellStoreProblem(int column, QByteArrayView text) {
    // Loading stops at the first zero byte: every later row would be lost.
    if (text.contains('\0'))
        return StoreProblem::ZeroByte;
    if (text.contains('\r') || text.contains('\n'))
        return StoreProblem::LineBreak;
    if (text.contains(kCellSeparator))
        return StoreProblem::Separator;
    // A dash at the end of any cell but the last joins the separator after it.
    if (column < DueDate && text.endsWith('-'))
        return StoreProblem::TrailingDash;
    return StoreProblem::None;
}

StoreProblem recordStoreProblem(const SpecimenRecord& record) {
    for (int column = 0; column < kColumnCount; ++column) {
        if (const StoreProblem problem = cellStoreProblem(column, record[column]);
            problem != StoreProblem::None)
            return problem;
    }
    return StoreProblem::None;
}
