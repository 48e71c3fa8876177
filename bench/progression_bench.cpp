#include <benchmark/benchmark.h>

#include "../tests/support/progression_rig.h"
#include "progression/items/item_drop.h"

namespace {

constexpr int kLevelsInOnePress = 5000;

/// One press of the "x5000" button, which has 5 ms. `purchase` is given the rig, at the level of the argument.
void buyLevels(benchmark::State& state, void (*purchase)(ProgressionRig&, int startLevel)) {
    ProgressionRig rig;
    rig.start();
    rig.game.coins.set(1e300);
    for (auto _ : state) purchase(rig, static_cast<int>(state.range(0)));
    rig.levels.gameReset();
}

void hero(ProgressionRig& rig, int startLevel) {
    rig.setContent(ContentId::Hero, startLevel);
    rig.levels.LvUps_Hero(kLevelsInOnePress);
}

void soldier(ProgressionRig& rig, int startLevel) {
    DataVIro7::inst().lvMy[0] = startLevel;
    rig.levels.UpdateMyPrameStat(0, true);
    rig.levels.LvUps_My(0, kLevelsInOnePress);
}

BENCHMARK_CAPTURE(buyLevels, hero, hero)->Arg(2000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buyLevels, soldier, soldier)->Arg(2000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

/// One candidate of a gold chest, which may draw a thousand of them when it opens.
void drawItem(benchmark::State& state) {
    ProgressionRig rig;
    rig.start();
    for (auto _ : state) benchmark::DoNotOptimize(ItemDrop::draw(rig.items, 1499));
}
BENCHMARK(drawItem)->Unit(benchmark::kMicrosecond);

}  // namespace
