#include "bench_desk.h"
#include "bench_registry.h"
#include "ui/due_state_look.h"
#include "ui/list_background.h"
#include "ui/record_list.h"

#include <QPixmap>
#include <QScrollBar>

namespace {

// A screenful of the record list, as large as the window shows it, on its stripes, scrolled
// to the register's last rows: drawn plain, or with every due-date cell in its due state.
void paintLastScreenful(benchmark::State& state, QAbstractItemModel& model,
                        const BenchDesk& bench) {
    RecordList list(model, nullptr);
    list.resize(472, 392);
    applyListBackground(list, bench.dir.path());
    list.show();
    list.scrollToBottom();
    QPixmap screen(list.viewport()->size());
    for (auto _ : state)
        list.viewport()->render(&screen);
}

void paint(benchmark::State& state, bool withStates) {
    BenchDesk bench;
    bench.prepare(static_cast<int>(state.range(0)));
    paintLastScreenful(
        state, withStates ? static_cast<QAbstractItemModel&>(bench.states) : bench.table, bench);
}

// A screenful as above, with due states, whose last row's location holds 20 MB: a paste gone
// wrong. Drawn within a frame, a window holding it answers as one without it.
void paintHugeCell(benchmark::State& state) {
    BenchDesk bench;
    bench.prepare(30);
    QByteArray huge;
    const QByteArray piece = gbk(u"地下室外墙后浇带 C30 P8 ");
    huge.reserve(20 << 20);
    while (huge.size() < (20 << 20))
        huge += piece;
    bench.table.setCell(bench.table.rowCount() - 1, Column::Location, huge);
    paintLastScreenful(state, bench.states, bench);
}

// The three counts of the 今日到期 tooltip over the whole register, read afresh as after a
// change of the table or the day.
void dueCounts(benchmark::State& state) {
    BenchDesk bench;
    bench.prepare(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.states.dayTurned();
        benchmark::DoNotOptimize(bench.states.counts(bench.states.now()));
    }
}

} // namespace

void registerPaintBenchmarks() {
    benchmark::RegisterBenchmark("paint_plain", paint, false)->Apply(atBenchSizes);
    benchmark::RegisterBenchmark("paint_states", paint, true)->Apply(atBenchSizes);
    benchmark::RegisterBenchmark("due_counts", dueCounts)->Apply(atBenchSizes);
    benchmark::RegisterBenchmark("paint_huge_cell", paintHugeCell)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}
