/*
 * Sends pooled coins and items flying: launch copies a flight, puts the sprite at its start and
 * switches it on. onFrame then moves it until the flight yields no further position, when the
 * sprite is switched off and goes back to the pool. Base and target are taken from the camera anew
 * in each frame, so a flight keeps up with a moving view.
 */
#include "play/effects/pickups.h"

#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"

using platform::Random;
using platform::Vec2;

namespace {

PickupFlight coinFlight(Vec2 from) {
    return {.tempPos = from, .dx = Random::range(-50.0f, 50.0f), .dybai = Random::range(0.6f, 1.0f)};
}

}  // namespace

template <class Kind>
void Pickup<Kind>::launch(const PickupFlight& flight) {
    flight_ = flight;
    this->node().setPosition(flight.tempPos);
    this->node().setActive(true);
}

template <class Kind>
void Pickup<Kind>::onFrame() {
    platform::Node& self = this->node();
    const platform::Camera& camera = *platform::Camera::main();
    const Vec2 base = camera.viewportToWorld({0.5f, 0});
    if (const auto next =
            flight_.advance(platform::Clock::frameTime(), self.position(), base, PickupFlight::target(camera))) {
        self.setPosition(*next);
    } else {
        self.setActive(false);
        this->ReturnPool();
    }
}

template class Pickup<GetCoin>;
template class Pickup<GetItem>;

void GetCoin::onFunc(Vec2 pos) {
    launch(coinFlight(pos));
}

void GetCoin::onFuncTimeTobasi(Vec2 pos) {
    PickupFlight flight = coinFlight(pos);
    flight.time_ = Random::range(0.3f, PickupFlight::kPopSeconds);
    launch(flight);
}

// For i = 2 the x offset is 48 to 64 and the clock starts at -0.1.
void GetItem::onFuncItem(Vec2 pos, int i) {
    const auto place = static_cast<float>(i);
    const Vec2 offset{8 * place * Random::range(3.0f, 4.0f), -10};
    launch({.tempPos = pos + offset, .dx = 10, .dybai = 1.2f, .time_ = -0.05f * place});
}
