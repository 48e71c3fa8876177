/*
 * Turns waits into entries in the current world's scheduler: the functions here build a Wait from
 * a phase and a condition, and awaiting it hands both over with the coroutine's handle.
 */
#include "platform/time/task.h"

#include "platform/scene/world.h"

namespace platform {

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    World::current().tasks().suspend(waiter, phase_, std::move(condition_));
}

Wait nextFrame() {
    return until([frame = Clock::frameCount()] { return Clock::frameCount() > frame; });
}

Wait nextPhysicsStep() {
    return Wait(TaskPhase::Physics);
}

Wait endOfLateHooks() {
    return Wait(TaskPhase::Late);
}

Wait seconds(double duration, TimeBase base) {
    // The end is fixed when seconds() is called, not when the Wait is awaited.
    return until([end = Clock::now(base) + duration, base] { return Clock::now(base) >= end; });
}

Wait until(std::function<bool()> condition) {
    return Wait(TaskPhase::Frame, std::move(condition));
}

void run(Task task) {
    World& world = World::current();
    world.tasks().start(std::move(task), world.root().objectId());
}

}  // namespace platform
