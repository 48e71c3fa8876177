/*
 * Records the hooks that components receive and compares them with the expected order, as nodes
 * are built, switched, destroyed and paused. Recorders write to one shared list that the tests
 * empty between steps; tickers count frames and physics steps and can run a function in the middle
 * of a frame. The last test checks that registered variables are reset along with the world.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/scene/world_values.h"
#include "support/test_world.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lifecycle : public testing::Test, public TestWorld {
protected:
    static inline std::vector<std::string> events;

    struct Recorder : Component {
        // The name is read at the time of the event, so a rename shows in the record.
        void note(std::string_view event) { events.push_back(node().name() + " " + std::string(event)); }
        void onWake() override { note("wake"); }
        void onStart() override { note("start"); }
        void onEnable() override { note("enable"); }
        void onDisable() override { note("disable"); }
        void onDestroy() override { note("destroy"); }
        void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
    };

    struct Ticker : Component {
        std::function<void()> frame;
        int frames = 0, steps = 0;

        void onPhysicsStep() override { ++steps; }
        void onFrame() override {
            // Counted before the function runs, so a frame whose function throws still counts.
            ++frames;
            if (frame) frame();
        }
    };

    static std::vector<std::string> taken() { return std::exchange(events, {}); }
};

TEST_F(Lifecycle, AllWakesOfABatchComeBeforeAnyStart) {
    world.load([](Node& top) {
        top.addChild("a").add<Recorder>();
        // A disabled component still wakes but is neither enabled nor started, whereas one on an
        // inactive node does not even wake until the node is activated.
        top.addChild("b").add<Recorder>().setEnabled(false);
        top.addChild("c").add<Recorder>().node().setActive(false);
        top.addChild("d").add<Recorder>();
        EXPECT_THAT(events, IsEmpty());
    });
    frames(2);
    EXPECT_THAT(taken(), ElementsAre("a wake", "a enable", "b wake", "d wake", "d enable", "a start", "d start"));

    root().find("c")->setActive(true);
    root().find("a")->setActive(false);
    root().find("a")->setActive(true);
    frames();
    EXPECT_THAT(taken(), ElementsAre("c wake", "c enable", "a disable", "a enable", "c start"));
}

TEST_F(Lifecycle, APrefabWakesOnlyWhenItIsWhole) {
    // The name given inside the builder appears in the wake event, so waking comes after the
    // builder; no frame is needed for it.
    root().instantiate("site", [](Node& node) { node.add<Recorder>().node().setName("built"); });
    EXPECT_THAT(taken(), ElementsAre("built wake", "built enable"));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndHandlesThenTestAbsent) {
    Node& parent = root().addChild("parent");
    const Handle<Recorder> child = parent.addChild("child").add<Recorder>();
    frames();
    taken();

    parent.destroy();
    // The child is now doomed twice, through its parent and directly, yet must be disabled and
    // destroyed once.
    child->node().destroy();
    EXPECT_TRUE(child);
    frames();
    EXPECT_THAT(taken(), ElementsAre("child disable", "child destroy"));

    // New nodes may reuse the freed storage; the old handle must not take one of them for its own
    // component.
    for (int i = 0; i < 4; ++i) root().addChild("takes a freed slot");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->note("used"), std::logic_error);
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsOwnHook) {
    root().add<Ticker>().frame = [] { throw std::runtime_error("expected"); };
    const Ticker& next = root().add<Ticker>();
    frames(2);
    EXPECT_EQ(next.frames, 2);
    EXPECT_EQ(Log::exceptionCount(), 2);
}

TEST_F(Lifecycle, AComponentSwitchedOffDuringAFrameMissesItsTurn) {
    Ticker& first = root().add<Ticker>();
    Ticker& second = root().add<Ticker>();
    // The second ticker goes off in frames 1 and 3 and back on in 2 and 4. Coming back during a
    // frame does not earn a turn in it, so its first turn is in the fifth.
    first.frame = [&] { second.setEnabled(!second.enabled()); };
    frames(4);
    EXPECT_EQ(second.frames, 0);
    first.frame = {};
    frames();
    EXPECT_EQ(second.frames, 1);
}

TEST_F(Lifecycle, PhysicsCatchesUpWithinTheLongestFrame) {
    const Ticker& ticker = root().add<Ticker>();
    wait(1.01);
    // 50 steps in 1.01 seconds make a step 0.02 seconds. The 30-second frame adds just 5 more, as
    // if it had lasted 0.1 seconds, while the real frame time still reports 30.
    EXPECT_EQ(ticker.steps, 50);
    clock.advance(30);
    world.step();
    EXPECT_EQ(ticker.steps, 55);
    EXPECT_FLOAT_EQ(Clock::realFrameTime(), 30);
}

TEST_F(Lifecycle, APauseCostsNoFrameTimeAndASleepGivesOnlyAResume) {
    root().add<Recorder>();
    frames();
    taken();
    world.setPaused(true);
    clock.advance(100);
    world.setPaused(false);
    frames();
    // Game time holds two ordinary frames of 1/60 second; the 100 seconds of the pause count in
    // real time alone.
    EXPECT_NEAR(Clock::time(), 2 / 60.0, 1e-6);
    EXPECT_GT(Clock::realTime(), 100);
    world.wakeFromSleep();
    EXPECT_THAT(taken(), ElementsAre("root pause", "root resume", "root resume"));
}

int floorsClimbed = 0;
std::vector<std::string> backStack;
// Stands after the two variables because those in one file are initialised in order.
const WorldValues ofTheGame{floorsClimbed, backStack};

TEST(WorldValues, ComeBackAsTheyWereWhenTheWorldIsTornDown) {
    {
        TestWorld game;
        floorsClimbed = 12;
        backStack = {"options"};
        game.frames();
        EXPECT_EQ(floorsClimbed, 12);
    }
    EXPECT_EQ(floorsClimbed, 0);
    EXPECT_THAT(backStack, IsEmpty());
}

}  // namespace
}  // namespace platform
