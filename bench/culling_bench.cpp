/*
 * Times a world step plus the composing of its draw list while 100 sprites stand in view and a
 * varying number idle beside them. The idle ones are inactive, disabled or out of view, so each
 * run prices one way of being skipped.
 */
#include <benchmark/benchmark.h>

#include "platform/host/device.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace {

using platform::Node;
using platform::Vec2;

constexpr int kSpritesInView = 100;

enum class Idle { Inactive, Disabled, OutOfView };

platform::SpriteRenderer& addUnit(Node& parent, Vec2 position) {
    Node& unit = parent.addChild("unit");
    unit.setLocalPosition(position);
    return unit.add<platform::SpriteRenderer>(platform::sprite("units/hero/0"));
}

/// A whole frame short of the graphics card, beside as many idle sprites as the argument says. 15,000 of either kind
/// must add less than 0.2 ms.
void frameWithIdleSprites(benchmark::State& state, Idle idle) {
    platform::World world;
    world.root().addChild("camera").add<platform::Camera>();
    for (int i = 0; i < kSpritesInView; ++i) addUnit(world.root(), Vec2(i, i));
    for (int i = 0; i < state.range(0); ++i) {
        // The disabled ones stand in view.
        platform::SpriteRenderer& unit =
            addUnit(world.root(), Vec2(0, idle == Idle::Disabled ? i % 400 : 1000 + 20 * i));
        // OutOfView units stay active and enabled; only their height sets them apart, from 1000 up
        // to 300,980 for the last of 15,000.
        unit.node().setActive(idle != Idle::Inactive);
        unit.setEnabled(idle != Idle::Disabled);
    }

    platform::DrawList list;
    const auto frame = [&] {
        world.step();
        composeFrame(list, platform::Device::kSize);
    };
    // One frame runs untimed, so that first-time setup stays out of the measurement.
    frame();
    for (auto _ : state) frame();
}

// The run with 0 idle sprites is the baseline for all three kinds.
BENCHMARK_CAPTURE(frameWithIdleSprites, inactive, Idle::Inactive)->Arg(0)->Arg(15'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frameWithIdleSprites, disabled, Idle::Disabled)->Arg(15'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frameWithIdleSprites, outOfView, Idle::OutOfView)->Arg(15'000)->Unit(benchmark::kMicrosecond);

}  // namespace
