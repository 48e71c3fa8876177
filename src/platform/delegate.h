#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

namespace platform {

/// A callback that equals another one made from the same object and method, or from the same function.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    template <class Class, class Method>
    Delegate(Class* object, Method method)
        : call_([object, method](Args... args) { (object->*method)(args...); }), object_(object) {
        identify(method);
    }

    Delegate(void (*function)(Args...)) : call_(function) { identify(function); }

    void operator()(Args... args) const { call_(args...); }
    explicit operator bool() const { return static_cast<bool>(call_); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.object_ == b.object_ && a.method_ == b.method_;
    }

private:
    template <class Pointer>
    void identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof method_);
        std::memcpy(method_.data(), &pointer, sizeof pointer);
    }

    std::function<void(Args...)> call_;
    const void* object_ = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> method_{};
};

/// Delegates that are called together, oldest first. A change made by a handler holds from the next call.
template <class... Args>
class Event {
public:
    void add(Delegate<Args...> handler) { handlers_.push_back(std::move(handler)); }
    void remove(const Delegate<Args...>& handler) { std::erase(handlers_, handler); }
    [[nodiscard]] bool contains(const Delegate<Args...>& handler) const {
        return std::ranges::find(handlers_, handler) != handlers_.end();
    }

    void operator()(Args... args) const {
        for (const auto& handler : std::vector(handlers_)) handler(args...);
    }

private:
    std::vector<Delegate<Args...>> handlers_;
};

}  // namespace platform
