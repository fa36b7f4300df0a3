#include "records/desk_save.h"
#include "records/record_store.h"
#include "records/register_desk.h"
#include "records/startup_load.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

class NoFields : public EntryFields {
public:
    QByteArray fieldText(Column) const override { return {}; }
    void setFieldText(Column, const QByteArray&) override {}
    void markDueDateFromToday(bool) override {}
};

class CountingInformer : public Informer {
public:
    void showInfo(const QString&, const QString&) override { ++shown; }
    // A start that keeps its copy leaves nothing to ask about.
    bool askYesNo(const QString&, const QString&) override {
        ++asked;
        return true;
    }
    int shown = 0;
    int asked = 0;
};

class StillClock : public Clock {
public:
    DateTime currentDateTime() const override { return {2026, 1, 5, 10, 30, 0}; }
};

// Whether the saved bytes load as the table's rows, line for line. GBK bytes that happen to
// spell UTF-8 or a byte-order mark are read as such, and are left out, as in fuzz_round_trip.
bool readsBackAsListed(QByteArrayView saved, const RecordTable& table) {
    RecordTable loaded;
    const ForeignText found = loadRegisterText(saved, loaded);
    if (found.utf8 || found.utf16LittleEndian || found.utf16BigEndian)
        return true;
    if (loaded.rowCount() != table.rowCount())
        return false;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (loaded.row(row).line() != table.row(row).line())
            return false;
    }
    return true;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

} // namespace

// Whatever bytes the store file holds at start, none is lost to the first save of the
// unchanged table: the saved file is the bytes read, or them followed by the line end the last
// line lacked, and then nothing is said and nothing is copied; otherwise the user is told once
// and a copy beside the store file holds the bytes read. A start that has something to tell
// always finds one of the kinds its message names, and nothing is asked. What is saved, and
// saved again with a row entered after the start, reads back as the rows the list holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir dir;
    const QString path = dir.filePath("lq.vx");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
    RecordTable table;
    NoFields fields;
    CountingInformer informer;
    const StillClock clock;
    RegisterDesk desk{table, fields, informer, clock, path};
    startupLoad(desk);
    if (!saveRegister(desk))
        std::abort();
    const QByteArray saved = fileBytes(path);
    const QStringList copies = QDir(dir.path()).entryList({"lq.vx.*.found"}, QDir::Files);
    if (saved == bytes || saved == bytes + "\r\n") {
        if (informer.shown != 0 || !copies.isEmpty())
            std::abort();
    } else {
        RecordTable scratch;
        if (informer.shown != 1 || copies.size() != 1 ||
            fileBytes(dir.filePath(copies.front())) != bytes ||
            !loadRegisterText(bytes, scratch).any())
            std::abort();
    }
    if (informer.asked != 0 || !readsBackAsListed(saved, table))
        std::abort();
    const SpecimenRecord entry = {"1", "1", "x", "y", "7", "z"};
    if (table.appendRecord(entry) != StoreProblem::None || !saveRegister(desk) ||
        !readsBackAsListed(fileBytes(path), table))
        std::abort();
    for (const QString& copy : copies)
        QFile::remove(dir.filePath(copy));
    return 0;
}
