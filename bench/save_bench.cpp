#include <benchmark/benchmark.h>

#include "../tests/support/temp_store.h"
#include "save/records/data_v_iro13.h"

namespace {

/// The largest record, changed and written through to the disk: what a save costs the frame in which it falls.
void saveLargestRecord(benchmark::State& state) {
    const TempStore store;
    DataVIro13 record;
    record.enemyDropItemInfo.resize(DataVIro13::kFloors);
    for (auto _ : state) {
        ++record.enemyDropItemInfo.front();
        record.SAVE();
    }
}
BENCHMARK(saveLargestRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
