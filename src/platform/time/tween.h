#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/scene/handle.h"
#include "platform/time/clock.h"
#include "platform/time/ease.h"

namespace platform {

class Node;

/// A chain of changes over time, which does nothing until it is played:
///
///     tweenScale(icon, 1.1f, 0.15f).thenWait(0.5f).then(tweenScale(icon, 1, 0.5f).ease(Ease::OutSine)).play();
///
/// Each link reads its starting value when its turn comes. The chain ends early when a link's target is destroyed.
class [[nodiscard]] Tween {
public:
    /// Sets the value for an eased fraction of the way.
    using Apply = std::function<void(float)>;

    Tween() = default;
    /// One link. `begin` runs when its turn comes.
    Tween(const Object& target, float duration, std::function<Apply()> begin);

    /// For the last link. The default is Ease::OutQuad.
    Tween ease(Ease ease) &&;
    /// Before the first link.
    Tween delay(float seconds) &&;
    Tween timeBase(TimeBase base) &&;

    Tween then(Tween next) &&;
    Tween thenWait(float seconds) &&;
    Tween thenCall(std::function<void()> callback) &&;

    void play() &&;

private:
    friend class TweenPlayer;

    struct Link {
        Object::Id target;  // None for a wait or a call.
        float duration = 0;
        Ease ease = Ease::OutQuad;
        std::function<Apply()> begin;
    };

    std::vector<Link> links_;
    TimeBase base_ = TimeBase::Frame;
};

/// Takes the value that `get` reads to `to`.
template <class Value, class Get, class Set>
Tween tweenValue(const Object& target, Get get, Set set, Value to, float duration) {
    return Tween(target, duration, [=]() -> Tween::Apply {
        return [set, to, from = Value(get())](float t) { set(t == 1 ? to : from + (to - from) * t); };
    });
}

Tween tweenScale(Node& node, Vec2 to, float duration);
Tween tweenScale(Node& node, float to, float duration);
Tween tweenLocalPosition(Node& node, Vec2 to, float duration);

/// For any component with color() and setColor().
template <class Tinted>
Tween tweenColor(Tinted& target, Color to, float duration) {
    return tweenValue(
        target, [&target] { return target.color(); }, [&target](Color color) { target.setColor(color); }, to, duration);
}

/// For any component with alpha() and setAlpha(), or else color() and setColor().
template <class Faded>
Tween tweenAlpha(Faded& target, float to, float duration) {
    if constexpr (requires { target.setAlpha(target.alpha()); }) {
        return tweenValue(
            target, [&target] { return target.alpha(); }, [&target](float a) { target.setAlpha(a); }, to, duration);
    } else {
        return tweenValue(
            target, [&target] { return target.color().a; },
            [&target](float a) { target.setColor(target.color().withAlpha(a)); }, to, duration);
    }
}

/// Stops, where they are, all chains that have a link on `target`. Their remaining calls are not made.
void killTweens(const Object& target);

/// Calls back once after `seconds`. A component uses Component::after, which cannot outlive it.
void delayedCall(float seconds, std::function<void()> callback, TimeBase base = TimeBase::Frame);

/// Advances the chains that are playing.
class TweenPlayer {
public:
    void play(Tween tween);
    void kill(Object::Id target);
    void advance();
    void clear() { playing_.clear(); }

private:
    struct Playing {
        Tween tween;
        double linkBegan = 0;
        std::size_t link = 0;
        Tween::Apply apply;
        bool begun = false;
        bool over = false;
    };

    /// False when the chain has ended.
    static bool advance(Playing& playing);

    std::vector<std::unique_ptr<Playing>> playing_;
};

}  // namespace platform
