#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/world_values.h"

namespace platform {
class RectTransform;
}

/// While enabled, lets anybody ask whether a screen point is over its rectangle.
class UIMouseOverHantei : public platform::Component {
public:
    static inline UIMouseOverHantei* instant = nullptr;
    static inline platform::RectTransform* strt = nullptr;
    static inline platform::WorldValues ofTheGame{strt};
    ~UIMouseOverHantei() override {
        if (instant != this) return;
        instant = nullptr;
        strt = nullptr;
    }

    /// Set by the scene; pivoted at its lower left corner.
    platform::RectTransform* rt = nullptr;

    [[nodiscard]] static bool IsMouseOver(platform::Vec2 point);

private:
    void onEnable() override;
    void onDisable() override { instant = nullptr; }
};
