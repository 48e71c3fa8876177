#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/time/clock.h"

namespace platform {

/// A coroutine on the main loop. It does nothing until it is awaited, or given to Component::run or platform::run.
/// It outlives its caller's stack, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Task {
public:
    struct promise_type {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ResumeCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    return self.promise().caller;
                }
            };
            return ResumeCaller{};
        }
        void return_void() {}
        void unhandled_exception() { thrown = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr thrown;
    };

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Task() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    void await_resume() const {
        if (coroutine_.promise().thrown) std::rethrow_exception(coroutine_.promise().thrown);
    }

private:
    friend class TaskScheduler;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

enum class TaskPhase { Physics, Frame, Late };

/// What a task awaits: the next turn of a phase in which a condition holds.
class [[nodiscard]] Wait {
public:
    explicit Wait(TaskPhase phase, std::function<bool()> condition = {})
        : phase_(phase), condition_(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}

private:
    TaskPhase phase_;
    std::function<bool()> condition_;
};

Wait nextFrame();
Wait nextPhysicsStep();
Wait endOfLateHooks();
Wait seconds(double duration, TimeBase base = TimeBase::Frame);
/// Asks once a frame. Capture only pointers and numbers: g++ 12 destroys a lambda inside a co_await twice.
Wait until(std::function<bool()> condition);

/// Runs a task that no component owns, up to its first wait.
void run(Task task);

}  // namespace platform
