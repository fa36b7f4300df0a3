#include "records/gbk_text.h"
#include "records/record_store.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

struct Loaded {
    QList<QByteArray> cells;
    ForeignText foreign;
};

Loaded load(const QString& path, const QByteArray& bytes) {
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
    RecordTable table;
    Loaded loaded;
    if (!loadRegister(path, table, &loaded.foreign))
        std::abort();
    for (int row = 0; row < table.rowCount(); ++row) {
        for (const Column column : kColumns)
            loaded.cells.append(table.cellText(row, column));
    }
    return loaded;
}

} // namespace

// loadRegister on any file: it reads it, gives at most one row per line, and a row is
// never longer than the text it came from. A GBK file that another program re-saved, with
// bare line feeds or carriage returns, in UTF-8 or in UTF-16, gives the rows of the file as it
// was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir dir;
    const QString path = dir.filePath("lq.vx");
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const Loaded loaded = load(path, text);
    if (loaded.cells.size() / kColumnCount > text.count('\n') + text.count('\r') + 1)
        std::abort();
    qsizetype cellBytes = 0;
    for (const QByteArray& cell : loaded.cells)
        cellBytes += cell.size();
    // Only a conversion from UTF-8 or UTF-16 can make the text longer, or the mark that stands
    // for a last character cut in half, one byte longer than that half.
    const bool converted =
        loaded.foreign.utf8 || loaded.foreign.utf16LittleEndian || loaded.foreign.utf16BigEndian;
    if (!converted && cellBytes > text.size() + (loaded.foreign.cutCharacter ? 1 : 0))
        std::abort();

    // The rest is about GBK text, line ends and all, that the program reads as it stands.
    if (converted || loaded.foreign.bareLineFeeds || loaded.foreign.bareCarriageReturns ||
        toGbk(fromGbk(text)) != text)
        return 0;
    const Loaded fromUtf8 = load(path, "\xEF\xBB\xBF" + fromGbk(text).toUtf8());
    if (fromUtf8.cells != loaded.cells || !fromUtf8.foreign.utf8)
        std::abort();
    QStringEncoder littleEndian(QStringEncoder::Utf16LE);
    const Loaded fromUtf16 = load(path, "\xFF\xFE" + littleEndian.encode(fromGbk(text)));
    if (fromUtf16.cells != loaded.cells || !fromUtf16.foreign.utf16LittleEndian)
        std::abort();
    QStringEncoder bigEndian(QStringEncoder::Utf16BE);
    const Loaded fromUtf16Be = load(path, "\xFE\xFF" + bigEndian.encode(fromGbk(text)));
    if (fromUtf16Be.cells != loaded.cells || !fromUtf16Be.foreign.utf16BigEndian)
        std::abort();
    const qsizetype lineEnds = text.count("\r\n");
    if (lineEnds > 0 && text.count('\r') == lineEnds && text.count('\n') == lineEnds) {
        const Loaded withLineFeeds = load(path, QByteArray(text).replace("\r\n", "\n"));
        if (withLineFeeds.cells != loaded.cells || !withLineFeeds.foreign.bareLineFeeds)
            std::abort();
        const Loaded withReturns = load(path, QByteArray(text).replace("\r\n", "\r"));
        if (withReturns.cells != loaded.cells || !withReturns.foreign.bareCarriageReturns)
            std::abort();
    }
    return 0;
}
