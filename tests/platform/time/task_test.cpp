/*
 * Runs coroutine tasks in a test world whose time moves only as the test asks, and checks when
 * they resume and what ends them: the destruction of their owner or an exception.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "platform/log.h"
#include "support/test_world.h"

namespace platform {
namespace {

struct Owner : Component {};

Task countSeconds(int* count) {
    // The count goes up after each wait, so it equals the number of whole seconds waited through.
    for (;; ++*count) co_await seconds(1);
}

Task throwLater() {
    co_await nextFrame();
    throw std::runtime_error("expected");
}

Task goThroughThePhases(std::vector<std::int64_t>* frames) {
    co_await nextFrame();
    frames->push_back(Clock::frameCount());
    co_await endOfLateHooks();
    frames->push_back(Clock::frameCount());
    co_await nextPhysicsStep();
    co_await until([] { return Clock::frameCount() == 9; });
    frames->push_back(Clock::frameCount());
    // The exception passes from the inner task through this await, so the -1 below is never
    // recorded.
    co_await throwLater();
    frames->push_back(-1);
}

TEST(Task, GoesOnWhileItsOwnerIsInactiveAndEndsWithIt) {
    TestWorld test;
    Node& node = test.root().addChild("owner");
    int count = 0, calls = 0;
    Owner& owner = node.add<Owner>();
    owner.run(countSeconds(&count));
    owner.after(1, [&] { ++calls; });
    owner.after(3, [&] { ++calls; });
    node.setActive(false);
    test.wait(2.5);
    node.destroy();
    test.wait(3);
    // Two waits were over at 2.5 seconds, when the owner was destroyed; the third second and the
    // call due at 3 never came.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(calls, 1);
}

TEST(Task, ResumesInItsPhasesAndAnInnerExceptionEndsTheWholeTask) {
    TestWorld test;
    std::vector<std::int64_t> frames;
    run(goThroughThePhases(&frames));
    test.frames(20);
    // The late hooks belong to the same frame as the resumption before them, hence 1 twice.
    EXPECT_THAT(frames, testing::ElementsAre(1, 1, 9));
    EXPECT_EQ(Log::exceptionCount(), 1);
}

}  // namespace
}  // namespace platform
