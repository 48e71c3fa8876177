#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/time/task.h"

namespace platform {

/// Keeps the running tasks and resumes each when its wait is over.
class TaskScheduler {
public:
    void start(Task task, Object::Id owner);
    /// Notes what the task that is running now waits for.
    void suspend(std::coroutine_handle<> waiter, TaskPhase phase, std::function<bool()> condition);
    void resume(TaskPhase phase);
    void clear() { tasks_.clear(); }

private:
    struct Running {
        Task task;
        Object::Id owner;
        std::coroutine_handle<> waiter;  // The innermost coroutine; none once the task has ended.
        TaskPhase phase = TaskPhase::Frame;
        std::function<bool()> condition;
    };

    [[nodiscard]] static bool waitIsOver(Running& running);
    void proceed(Running& running);

    std::vector<std::unique_ptr<Running>> tasks_;
    Running* current_ = nullptr;
};

}  // namespace platform
