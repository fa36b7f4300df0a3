#include "bench_desk.h"
#include "bench_registry.h"
#include "operations/register_export.h"
#include "sample_register.h"

namespace {

// 导出为 CSV and 导出为 Excel of the whole register, each saved to its file as the menu
// saves it.
void exportRegister(benchmark::State& state, bool workbook) {
    BenchDesk bench;
    bench.prepare(static_cast<int>(state.range(0)));
    const QString file = bench.dir.filePath(workbook ? "export.xlsx" : "export.csv");
    for (auto _ : state) {
        const bool written =
            workbook ? exportRegisterAsWorkbook(bench.desk, bench.states, file, kBenchToday)
                     : exportRegisterAsCsv(bench.desk, bench.states, file, kBenchToday);
        if (!written)
            state.SkipWithError("the export was not written");
    }
}

} // namespace

void registerExportBenchmarks() {
    benchmark::RegisterBenchmark("export_csv", exportRegister, false)->Apply(atBenchSizes);
    benchmark::RegisterBenchmark("export_workbook", exportRegister, true)->Apply(atBenchSizes);
}
