/*
 * Builds chains of links and plays them. The builder functions add links to a Tween, and play()
 * hands it to the world's TweenPlayer, which notes the start time and drives it from advance(). A
 * link's begin runs at its turn and returns the setter for its value, which then gets an eased
 * fraction at each advance. Killed and ended chains are first marked as over and erased after the
 * loop, so a callback may play or kill tweens.
 */
#include "platform/time/tween.h"

#include <algorithm>
#include <iterator>

#include "platform/log.h"
#include "platform/scene/world.h"

namespace platform {

Tween::Tween(const Object& target, float duration, std::function<Apply()> begin)
    : links_{{.target = target.objectId(), .duration = duration, .begin = std::move(begin)}} {}

Tween Tween::ease(Ease ease) && {
    links_.back().ease = ease;
    return std::move(*this);
}

Tween Tween::delay(float seconds) && {
    links_.insert(links_.begin(), {.duration = seconds});
    return std::move(*this);
}

Tween Tween::timeBase(TimeBase base) && {
    base_ = base;
    return std::move(*this);
}

// Takes over just the links: the time base of `next` is dropped, and the whole chain runs on this
// one's.
Tween Tween::then(Tween next) && {
    std::ranges::move(next.links_, std::back_inserter(links_));
    return std::move(*this);
}

Tween Tween::thenWait(float seconds) && {
    links_.push_back({.duration = seconds});
    return std::move(*this);
}

Tween Tween::thenCall(std::function<void()> callback) && {
    // With a duration of 0 the link finishes in the same step in which it begins, and the empty
    // Apply leaves nothing to set.
    links_.push_back({.begin = [callback = std::move(callback)] {
        if (callback) callback();
        return Apply{};
    }});
    return std::move(*this);
}

void Tween::play() && {
    World::current().tweens().play(std::move(*this));
}

Tween tweenScale(Node& node, Vec2 to, float duration) {
    return tweenValue(
        node, [&node] { return node.scale(); }, [&node](Vec2 scale) { node.setScale(scale); }, to, duration);
}

Tween tweenScale(Node& node, float to, float duration) {
    return tweenScale(node, Vec2{to}, duration);
}

Tween tweenLocalPosition(Node& node, Vec2 to, float duration) {
    return tweenValue(
        node, [&node] { return node.localPosition(); }, [&node](Vec2 p) { node.setLocalPosition(p); }, to, duration);
}

void killTweens(const Object& target) {
    World::current().tweens().kill(target.objectId());
}

void delayedCall(float seconds, std::function<void()> callback, TimeBase base) {
    Tween().thenWait(seconds).thenCall(std::move(callback)).timeBase(base).play();
}

void TweenPlayer::play(Tween tween) {
    const double now = Clock::now(tween.base_);
    playing_.push_back(std::make_unique<Playing>(Playing{std::move(tween), now}));
}

void TweenPlayer::kill(Object::Id target) {
    for (const auto& playing : playing_) {
        if (std::ranges::count(playing->tween.links_, target, &Tween::Link::target) > 0) playing->over = true;
    }
}

void TweenPlayer::advance() {
    // Chains that callbacks add during the loop get their first step at the next advance.
    for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
        Playing& playing = *playing_[i];
        bool goesOn = false;
        guarded([&] { goesOn = advance(playing); });
        if (!goesOn) playing.over = true;
    }
    std::erase_if(playing_, [](const auto& playing) { return playing->over; });
}

bool TweenPlayer::advance(Playing& playing) {
    const double now = Clock::now(playing.tween.base_);
    for (; !playing.over && playing.link < playing.tween.links_.size(); ++playing.link) {
        const Tween::Link& link = playing.tween.links_[playing.link];
        // Comes before begin and apply, because their lambdas may hold references to the target.
        if (link.target != Object::Id{} && !link.target.alive()) return false;
        if (!std::exchange(playing.begun, true)) playing.apply = link.begin ? link.begin() : nullptr;

        const double elapsed = now - playing.linkBegan;
        // A duration of 0 counts as finished, so the division below is not reached with it.
        const bool finished = elapsed >= link.duration;
        if (playing.apply) playing.apply(finished ? 1 : eased(link.ease, static_cast<float>(elapsed / link.duration)));
        if (!finished) return true;

        // The next link starts when this one was due to end, not now: a 0.5 s wait that is seen to
        // be over at 0.53 s leaves the next link 0.03 s in. Delays therefore do not add up along a
        // chain, and one call can go through several short links.
        playing.linkBegan += std::max(link.duration, 0.0f);
        playing.begun = false;
    }
    return false;
}

}  // namespace platform
