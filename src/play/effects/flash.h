#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace platform {
struct Sprite;
class SpriteRenderer;
}  // namespace platform

/// Plays its frames once wherever it is set, and waits out of sight in between.
class Flash : public platform::Component {
public:
    static constexpr platform::Vec2 outPos{-1000, -1000};

    // Set by the scene.
    platform::SpriteRenderer* sr = nullptr;
    std::vector<const platform::Sprite*> syoukanSp;

    /// Starts from the first frame, even if it is still playing somewhere else.
    void set(platform::Vec2 position);
    void park();

protected:
    explicit Flash(float framesPerSecond) : framesPerSecond_(framesPerSecond) {}

private:
    void onFrame() override;

    float framesPerSecond_;
    float time_ = 0;
};

/// The flash of a summon.
class Syoukan : public Flash {
public:
    Syoukan() : Flash(32) {}
};

/// The flash of a warp, or a sweep.
class Wapu : public Flash {
public:
    Wapu() : Flash(35) {}
};
