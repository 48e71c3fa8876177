#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/delegate.h"
#include "platform/log.h"

/// The callbacks that wait for one answer. The same object and method waits only once.
template <class... Args>
class WaitingCallers {
public:
    using Callback = platform::Delegate<Args...>;

    void add(const Callback& callback) {
        if (callback && std::ranges::find(callbacks_, callback) == callbacks_.end()) callbacks_.push_back(callback);
    }

    /// Calls them all and keeps them. One that throws does not rob the others of their answer.
    void notify(Args... args) const {
        for (const Callback& callback : std::vector(callbacks_)) platform::guarded([&] { callback(args...); });
    }

    /// Calls them all and forgets them. One that asks again from inside its call waits for the next answer.
    void answer(Args... args) { std::exchange(*this, {}).notify(args...); }

private:
    std::vector<Callback> callbacks_;
};
