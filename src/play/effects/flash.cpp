/*
 * Turns the time since set into a frame index, and disables itself after the last frame until it
 * is set again.
 */
#include "play/effects/flash.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/time/clock.h"

void Flash::set(platform::Vec2 position) {
    time_ = 0;
    // The first frame is read at once, so syoukanSp must not be empty.
    sr->setSprite(syoukanSp.front());
    node().setPosition(position);
    setEnabled(true);
}

void Flash::park() {
    node().setPosition(outPos);
    setEnabled(false);
}

void Flash::onFrame() {
    time_ += platform::Clock::frameTime();
    const auto frame = static_cast<std::size_t>(time_ * framesPerSecond_);
    if (frame >= syoukanSp.size()) return park();
    sr->setSprite(syoukanSp[frame]);
}
