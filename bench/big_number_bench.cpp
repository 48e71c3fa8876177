#include <benchmark/benchmark.h>

#include "allocations.h"

#include "foundation/numbers/big_double_vkr.h"
#include "foundation/text/l.h"

namespace {

/// What one hit costs: a subtraction, a multiplication, an addition and a comparison. The argument is the power of ten
/// of the hit points, which passes a double's range in the last case. It has 15 ns, and must not allocate.
void bigNumberRound(benchmark::State& state) {
    BigDoubleVKR fullHealth(3.7);
    for (int zeros = 0; zeros < state.range(0); ++zeros) fullHealth.kakeru(10);
    BigDoubleVKR damage = fullHealth.getKakeru(0.013);
    BigDoubleVKR health = fullHealth;
    BigDoubleVKR coins;
    const std::size_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(damage);
        health.mainasu(damage);
        coins.plu(damage.getKakeru(1.07));
        if (health <= damage) health = fullHealth;
        benchmark::DoNotOptimize(coins);
    }
    state.counters["allocations"] = static_cast<double>(allocationCount() - allocationsBefore);
}
BENCHMARK(bigNumberRound)->Arg(6)->Arg(40)->Arg(250)->Arg(2000);

void bigNumberText(benchmark::State& state) {
    const BigDoubleVKR value(1.2345678e95);
    for (auto _ : state) benchmark::DoNotOptimize(L::Tani(value));
}
BENCHMARK(bigNumberText);

}  // namespace
