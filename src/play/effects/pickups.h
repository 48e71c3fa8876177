#pragma once

#include "foundation/util/pool_obj_mana.h"
#include "play/effects/pickup_flight.h"

namespace platform {
class SpriteRenderer;
}

/// A pooled sprite that follows a PickupFlight, and is free again when it arrives.
template <class Kind>
class Pickup : public PoolObjMana<Kind> {
protected:
    void launch(const PickupFlight& flight);

private:
    void onFrame() override;

    PickupFlight flight_;
};

class GetCoin : public Pickup<GetCoin> {
public:
    void onFunc(platform::Vec2 pos);
    /// The same, with a part of the pop skipped.
    void onFuncTimeTobasi(platform::Vec2 pos);
};

/// A red or a gold chest.
class GetItem : public Pickup<GetItem> {
public:
    // Set by the scene.
    platform::SpriteRenderer* sr = nullptr;

    /// The items of one drop follow each other by `i`, later and further to the right.
    void onFuncItem(platform::Vec2 pos, int i);
};

extern template class Pickup<GetCoin>;
extern template class Pickup<GetItem>;
