#include "bench_registry.h"
#include "sample_register.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr int kStarts = 8;

// A copy of a probe program in a directory of its own, where the program finds its
// store file.
struct ProbeCopy {
    explicit ProbeCopy(const QString& program) {
        path = dir.filePath(QFileInfo(program).fileName());
        if (!QFile::copy(program, path))
            throw std::runtime_error("cannot copy the probe program");
    }

    QTemporaryDir dir;
    QString path;
};

struct Start {
    double seconds;
    double peakResidentMiB;
};

// Starts the program and waits until it says its window is painted.
Start startOnce(const QString& program) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(30'000))
            throw std::runtime_error("the probe program showed no window");
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const QList<QByteArray> words = process.readLine().trimmed().split(' ');
    process.waitForFinished(30'000);
    if (words.size() != 2 || words[0] != "shown")
        throw std::runtime_error("the probe program said something else");
    return {seconds, words[1].toDouble() / 1024};
}

void measureStarts(benchmark::State& state, const QString& program) {
    startOnce(program); // Brings the program and its libraries into the page cache.
    double peak = 0;
    for (auto _ : state) {
        const Start start = startOnce(program);
        state.SetIterationTime(start.seconds);
        peak += start.peakResidentMiB;
    }
    state.counters["peak_rss_mib"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
}

// The whole program, from process creation until its window is painted, on a register
// of the given size (0: an empty store file).
void startup(benchmark::State& state) {
    const ProbeCopy probe(QStringLiteral(STARTUP_PROBE));
    const QString storeFile = probe.dir.filePath("lq.vx");
    writeSampleStore(storeFile, static_cast<int>(state.range(0)));
    measureStarts(state, probe.path);
}

void startupBareWindow(benchmark::State& state) {
    const ProbeCopy probe(QStringLiteral(BARE_WINDOW_PROBE));
    measureStarts(state, probe.path);
}

void startupTableWindow(benchmark::State& state) {
    const ProbeCopy probe(QStringLiteral(TABLE_WINDOW_PROBE));
    measureStarts(state, probe.path);
}

// What a process pays the first time it writes to a page of fresh memory: a fresh process
// pays it for every page it touches, the warm benchmark process mostly does not, so it
// tells how far the start-up figures can stray from the load and save ones on a machine.
// The reported time is per page.
void pageFirstTouch(benchmark::State& state) {
    constexpr std::size_t kPages = 1024;
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (auto _ : state) {
        void* const memory = mmap(nullptr, kPages * pageSize, PROT_READ | PROT_WRITE,
                                  MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::runtime_error("cannot map fresh memory");
        auto* const bytes = static_cast<volatile char*>(memory);
        QElapsedTimer timer;
        timer.start();
        for (std::size_t page = 0; page < kPages; ++page)
            bytes[page * pageSize] = 1;
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9 / kPages);
        munmap(memory, kPages * pageSize);
    }
}

void asStarts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

void registerStartupBenchmarks() {
    benchmark::RegisterBenchmark("startup_bare_window", startupBareWindow)->Apply(asStarts);
    benchmark::RegisterBenchmark("startup_table_window", startupTableWindow)->Apply(asStarts);
    benchmark::RegisterBenchmark("startup", startup)
        ->Arg(0)
        ->Arg(kScreenfulRows)
        ->Arg(10'000)
        ->Arg(100'000)
        ->Apply(asStarts);
    // Fixed iterations: timed per page, each iteration takes a thousand times its figure.
    benchmark::RegisterBenchmark("page_first_touch", pageFirstTouch)
        ->Iterations(50)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}
