#include <benchmark/benchmark.h>
#include <cmath>

#include "foundation/numbers/big_double_vkr.h"
#include "foundation/text/l.h"

namespace {

/// What one hit costs: a subtraction, a multiplication, an addition and a comparison. The argument is the power of ten
/// of the hit points.
void bigNumberRound(benchmark::State& state) {
    const BigDoubleVKR fullHealth(3.7 * std::pow(10.0, state.range(0)));
    BigDoubleVKR damage = fullHealth.getKakeru(0.013);
    BigDoubleVKR health = fullHealth;
    BigDoubleVKR coins;
    for (auto _ : state) {
        benchmark::DoNotOptimize(damage);
        health.mainasu(damage);
        coins.plu(damage.getKakeru(1.07));
        if (health <= damage) health = fullHealth;
        benchmark::DoNotOptimize(coins);
    }
}
BENCHMARK(bigNumberRound)->Arg(6)->Arg(40)->Arg(250);

void bigNumberText(benchmark::State& state) {
    const BigDoubleVKR value(1.2345678e95);
    for (auto _ : state) benchmark::DoNotOptimize(L::Tani(value));
}
BENCHMARK(bigNumberText);

}  // namespace
