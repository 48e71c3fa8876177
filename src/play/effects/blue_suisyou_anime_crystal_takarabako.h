#pragma once

#include "foundation/util/pool_obj_mana.h"
#include "platform/math.h"

class CamrraScriptExt;

namespace platform {
class SpriteRenderer;
}

/// A crystal or a chest that curves from the blue crystal to the top left of the view.
class BlueSuisyouAnime_Crystal_Takarabako : public PoolObjMana<BlueSuisyouAnime_Crystal_Takarabako> {
public:
    // Set by the scene.
    platform::SpriteRenderer* sr = nullptr;

    /// Starts, at no size, `height` above the middle of the view.
    void AnimeStart(float height);

private:
    void Init() override;
    void onLateFrame() override;

    /// The point `plusposy` above the middle of the view, wherever that is now.
    [[nodiscard]] platform::Vec2 source() const;

    CamrraScriptExt* cse = nullptr;
    platform::Vec2 t0{0};   ///< The start, which stays in the world while the end follows the view.
    platform::Vec2 t1r{0};  ///< How far the curve swings out.
    float plusposy = 0;
    float time_ = 0;
};
