#pragma once

#include <array>

#include "foundation/numbers/glyph_array.h"
#include "foundation/util/pool_obj_mana.h"
#include "platform/math.h"

class DigitFont;

namespace platform {
class SpriteRenderer;
}

/// A number of sprite digits that bursts out, straightens as it rises, and vanishes.
class DamegeText : public PoolObjMana<DamegeText> {
public:
    struct Style {
        const DigitFont& font;
        platform::Color color = platform::kWhite;
        float scale = 1;
        float speed = 1;
    };

    // Set by the scene.
    int drawOrder = 0;  ///< Of the last digit. Each digit before it lies one step further in front.
    float size = 1;     ///< Enlarges the whole number.

    void SetCount(const GlyphArray& glyphs, platform::Vec2 point, const Style& style);

private:
    void Init() override;
    void onFrame() override;

    void settle();
    void rise(float seconds);
    void vanish();

    std::array<platform::SpriteRenderer*, GlyphArray::kCapacity> num19{};  ///< Last glyph first.
    int len = 0;
    float tx = 0;       ///< The x at which it began.
    float baisoku = 1;  ///< How fast it ages.
    float time_ = 0;
    float updTime = 0;  ///< Seconds since the last step.
    int uptTimes = 0;   ///< Steps taken.
};
