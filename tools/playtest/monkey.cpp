/*
 * Plays at random for a given time: each turn rolls for one action, carries it out through the
 * Playtest and waits a random moment. The dice are seeded from the playtest's seed and the frame
 * count, so starting at the same frame with the same seed gives the same sequence of rolls.
 */
#include "playtest/monkey.h"

#include <random>

#include "platform/host/device.h"
#include "platform/scene/world.h"
#include "platform/ui/inspect.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using platform::Clock;
using platform::Vec2;

/// Has dice of its own, so that what it does never shifts the game's.
class Monkey {
public:
    explicit Monkey(Playtest& test) : test_(test), dice_(static_cast<unsigned>(test.seed() + Clock::frameCount())) {}

    void act() {
        const int percent = below(100);
        // The bounds are cumulative, so the width of a band is its chance: 72 to 81 is a drag, 10
        // in 100.
        if (percent < 50) {
            test_.tap(someButton());
        } else if (percent < 72) {
            test_.tap(anywhere());
        } else if (percent < 82) {
            const Vec2 from = anywhere();
            const Vec2 to = anywhere();
            test_.drag(from, to, upTo(0.6));
        } else if (percent < 86) {
            hold();
        } else if (percent < 96) {
            test_.back();
        } else if (percent < 98) {
            test_.type("あ<b>é&=%");
        } else {
            minimise();
        }
        // Mostly quicker than a window can react; now and then long enough for everything to settle.
        test_.wait(upTo(below(10) == 0 ? 3 : 0.3));
    }

private:
    // count must not be zero, as it is a divisor; someButton checks for an empty list first.
    int below(std::size_t count) { return static_cast<int>(dice_() % count); }
    // Goes in steps of a thousandth and stays below a positive most: upTo(2) gives at most 1.998.
    double upTo(double most) { return most * below(1000) / 1000; }

    Vec2 anywhere() { return {below(platform::Device::kSize.x), below(platform::Device::kSize.y)}; }

    Vec2 someButton() {
        std::vector<platform::UiItem> items = platform::inspectUi();
        std::erase_if(items, [](const auto& item) { return !item.button; });
        return items.empty() ? anywhere() : items[below(items.size())].rect.center();
    }

    void hold() {
        test_.press(someButton());
        test_.wait(upTo(2));
        test_.release();
    }

    void minimise() {
        test_.world().setFocused(false);
        test_.world().setPaused(true);
        test_.wait(upTo(2));
        test_.world().setPaused(false);
        test_.world().setFocused(true);
    }

    Playtest& test_;
    std::mt19937 dice_;
};

}  // namespace

void playAtRandom(Playtest& test, double seconds) {
    Monkey monkey(test);
    test.mayQuit = false;
    // The time is checked between actions, so the last one may run past the end.
    for (const double end = Clock::realTime() + seconds; Clock::realTime() < end;) monkey.act();
    test.wait(0.5);  // A quit that it has just confirmed falls due.
    // Set back only after the wait, so that the flag still holds for a quit that falls due during
    // it.
    test.mayQuit = true;
}

}  // namespace playtest
