#include "records/gbk_text.h"
#include "records/record_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// What the store can carry beyond the refusals that entry makes: whole double-byte
// characters.
bool wellFormed(const QByteArray& cell) {
    for (qsizetype at = 0; at < cell.size(); ++at) {
        if (static_cast<unsigned char>(cell[at]) >= 0x80 && ++at == cell.size())
            return false;
    }
    return true;
}

// A file that begins with a UTF-16 byte-order mark is read as UTF-16, and one that begins
// with the UTF-8 mark, or whose text is valid UTF-8 holding a character beyond ASCII, as a
// copy that another program saved in UTF-8. The program's GBK texts of dates are never valid
// UTF-8, but the fuzzer's cells may be, and a first cell may begin with the bytes that spell a
// mark.
bool readAsUnicode(const QByteArray& text) {
    return text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF") ||
           text.startsWith("\xEF\xBB\xBF") ||
           (text.isValidUtf8() && std::any_of(text.begin(), text.end(), [](char byte) {
                return static_cast<unsigned char>(byte) >= 0x80;
            }));
}

// A zero byte comes back as it was written; entry refuses it only for earlier versions' sake,
// so here it stands in for a byte that is no part of any separator, dash or line break.
bool carriable(const SpecimenRecord& record) {
    for (const Column column : kColumns) {
        const QByteArray& cell = record[column];
        if (!wellFormed(cell) ||
            cellStoreProblem(column, QByteArray(cell).replace('\0', 'x')) != StoreProblem::None)
            return false;
    }
    return true;
}

bool loadsBack(const QString& path, const std::vector<SpecimenRecord>& records,
               ForeignText* foreign = nullptr) {
    RecordTable loaded;
    if (!loadRegister(path, loaded, foreign) || loaded.rowCount() != int(records.size()))
        return false;
    for (int row = 0; row < loaded.rowCount(); ++row) {
        for (const Column column : kColumns) {
            if (loaded.cellText(row, column) != records[row][column])
                return false;
        }
    }
    return true;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace

// Every table whose rows the store can carry saves and loads back identical, row for row;
// so does its file after another program turned its line ends into line feeds or carriage
// returns or saved it in UTF-8. Its file without the last line end, or cut after the first
// byte of a character there, loads as rows that a save writes back readably.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir dir;
    const QString path = dir.filePath("lq.vx");
    FuzzedDataProvider input(data, size);
    std::vector<SpecimenRecord> records;
    while (input.remaining_bytes() > 0 && records.size() < 64) {
        SpecimenRecord record;
        for (QByteArray& cell : record)
            cell = QByteArray::fromStdString(input.ConsumeRandomLengthString(64));
        if (carriable(record))
            records.push_back(record);
    }
    RecordTable table;
    table.appendRows(records);
    if (!saveRegister(path, table))
        std::abort();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray text = file.readAll();
    file.close();
    if (readAsUnicode(text))
        return 0;
    if (!loadsBack(path, records))
        std::abort();

    ForeignText foreign;
    write(path, QByteArray(text).replace("\r\n", "\n"));
    if (!loadsBack(path, records, &foreign) || foreign.bareLineFeeds != !records.empty())
        std::abort();
    write(path, QByteArray(text).replace("\r\n", "\r"));
    if (!loadsBack(path, records, &foreign) || foreign.bareCarriageReturns != !records.empty())
        std::abort();
    // The last line without its line end, as one added by hand, and then also cut after the
    // first byte of a character: what loads, saved with a row entered after it, reads back.
    if (!records.empty()) {
        for (const QByteArray& unended : {text.chopped(2), text.chopped(2) + "\x81"}) {
            if (readAsUnicode(unended))
                continue;
            write(path, unended);
            RecordTable loaded;
            if (!loadRegister(path, loaded))
                std::abort();
            std::vector<SpecimenRecord> entered(loaded.rowCount());
            for (int row = 0; row < loaded.rowCount(); ++row) {
                for (const Column column : kColumns)
                    entered[row][column] = loaded.cellText(row, column);
            }
            entered.push_back({"1", "1", "x", "y", "7", "z"});
            if (loaded.appendRecord(entered.back()) != StoreProblem::None ||
                !saveRegister(path, loaded) || !loadsBack(path, entered))
                std::abort();
        }
    }
    // Only text that GBK decodes and encodes back unchanged has a UTF-8 form to save.
    if (toGbk(fromGbk(text)) != text)
        return 0;
    write(path, "\xEF\xBB\xBF" + fromGbk(text).toUtf8());
    if (!loadsBack(path, records, &foreign) || !foreign.utf8)
        std::abort();
    return 0;
}
