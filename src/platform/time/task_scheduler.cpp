/*
 * Runs coroutines in turns. proceed() resumes a task until it ends or awaits a Wait, which calls
 * suspend() to note the handle, phase and condition on current_; resume() checks these at each
 * turn of that phase. A task whose waiter stays empty has ended, and the next resume() erases it.
 */
#include "platform/time/task_scheduler.h"

#include "platform/log.h"

namespace platform {

void TaskScheduler::start(Task task, Object::Id owner) {
    const std::coroutine_handle<> beginning = task.coroutine_;
    proceed(*tasks_.emplace_back(std::make_unique<Running>(Running{std::move(task), owner, beginning})));
}

void TaskScheduler::suspend(std::coroutine_handle<> waiter, TaskPhase phase, std::function<bool()> condition) {
    current_->waiter = waiter;
    current_->phase = phase;
    current_->condition = std::move(condition);
}

void TaskScheduler::resume(TaskPhase phase) {
    std::erase_if(tasks_, [](const auto& running) { return !running->waiter || !running->owner.alive(); });
    // Tasks started during this turn lie beyond the count and are first looked at in the next one.
    // The unique_ptr keeps `running` in place while the vector grows.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Running& running = *tasks_[i];
        if (running.phase == phase && waitIsOver(running)) proceed(running);
    }
}

bool TaskScheduler::waitIsOver(Running& running) {
    try {
        return !running.condition || running.condition();
    } catch (...) {
        Log::exception(std::current_exception());
        running.waiter = {};
        return false;
    }
}

void TaskScheduler::proceed(Running& running) {
    // A task can start another from inside itself, so the outer one is put back afterwards.
    Running* const outer = std::exchange(current_, &running);
    std::exchange(running.waiter, {}).resume();
    current_ = outer;
    if (const auto thrown = running.task.coroutine_.promise().thrown) Log::exception(thrown);
}

}  // namespace platform
