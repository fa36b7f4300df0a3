#include "bench_desk.h"
#include "bench_registry.h"
#include "records/record_store.h"
#include "records/startup_load.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The floor for loading: the same file read whole into memory as loading reads it, and
// one pass over it that finds every line end and every cell separator. The lines and
// cells are kept as views into the text; nothing is copied per line or per cell, and
// there is no model.
struct CutText {
    QByteArray text;
    std::vector<std::string_view> cells;
    // Where each line's first cell is in cells.
    std::vector<std::size_t> lineStarts;
};

CutText cutPlainly(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the sample register");
    CutText cut;
    cut.text = file.readAll();
    const std::string_view text(cut.text.constData(), std::size_t(cut.text.size()));
    std::size_t cellStart = 0;
    cut.lineStarts.push_back(0);
    for (std::size_t at = 0; at + 1 < text.size();) {
        if (text[at] == '\r' && text[at + 1] == '\n') {
            cut.cells.push_back(text.substr(cellStart, at - cellStart));
            at += 2;
            cellStart = at;
            if (at < text.size())
                cut.lineStarts.push_back(cut.cells.size());
        } else if (text[at] == '-' && text.substr(at, 3) == "---") {
            cut.cells.push_back(text.substr(cellStart, at - cellStart));
            at += 3;
            cellStart = at;
        } else {
            ++at;
        }
    }
    if (cellStart < text.size())
        cut.cells.push_back(text.substr(cellStart));
    return cut;
}

// The floor for saving: the same bytes written to a new file and renamed over the old
// one with plain system calls, flushed to disk as far as the store's own save is.
void writeAndRename(const std::string& directory, const std::string& path, const QByteArray& bytes,
                    bool flush) {
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.constData(), bytes.size()) != bytes.size() ||
        (flush && ::fdatasync(fd) != 0) || ::close(fd) != 0 ||
        ::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error("plain save failed");
    if (flush) {
        const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(dir);
        ::close(dir);
    }
}

// The table emptied and filled again from the file, as `fill` reads it.
template <typename Fill> void reload(benchmark::State& state, Fill fill) {
    BenchDesk bench;
    bench.prepare(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        bench.table.clearRows();
        state.ResumeTiming();
        fill(bench);
    }
    if (!bench.informer.shown.isEmpty())
        throw std::runtime_error("the start found something to tell in the sample register");
}

void load(benchmark::State& state) {
    reload(state, [](BenchDesk& bench) { loadRegister(bench.storeFile(), bench.table); });
}

// The start's load: the same, and the file compared with what a save of the table would
// write, to see whether anything must be kept before the first save.
void startupLoadBench(benchmark::State& state) {
    reload(state, [](BenchDesk& bench) { startupLoad(bench.desk); });
}

void loadFloor(benchmark::State& state) {
    BenchDesk bench;
    bench.prepare(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CutText cut = cutPlainly(bench.storeFile());
        benchmark::DoNotOptimize(cut);
    }
}

void save(benchmark::State& state) {
    BenchDesk bench;
    bench.prepare(static_cast<int>(state.range(0)));
    for (auto _ : state)
        saveRegister(bench.storeFile(), bench.table);
}

void saveFloor(benchmark::State& state, bool flush) {
    BenchDesk bench;
    bench.prepare(static_cast<int>(state.range(0)));
    QFile file(bench.storeFile());
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the sample register");
    const QByteArray bytes = file.readAll();
    const std::string directory = QFile::encodeName(bench.dir.path()).toStdString();
    const std::string path = QFile::encodeName(bench.storeFile()).toStdString();
    for (auto _ : state)
        writeAndRename(directory, path, bytes, flush);
}

} // namespace

void registerStoreBenchmarks() {
    benchmark::RegisterBenchmark("load", load)->Apply(atBenchSizes);
    benchmark::RegisterBenchmark("startup_load", startupLoadBench)->Apply(atBenchSizes);
    benchmark::RegisterBenchmark("load_floor", loadFloor)->Apply(atBenchSizes);
    benchmark::RegisterBenchmark("save", save)->Apply(atBenchSizes);
    benchmark::RegisterBenchmark("save_floor", saveFloor, true)->Apply(atBenchSizes);
    benchmark::RegisterBenchmark("save_floor_unflushed", saveFloor, false)->Apply(atBenchSizes);
}
