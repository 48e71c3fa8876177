#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

/// Tells whether a screen point lies over one of the UI's areas, covered or not.
class UITouchCheck : public platform::Component {
public:
    enum class Type { SKillButtons, BottomMenuAndList, TopJump };

    static inline UITouchCheck* inst = nullptr;
    ~UITouchCheck() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene. An area is every hit target on or below its node; `List` may be absent.
    platform::Handle<platform::Node> SKillButtons;
    platform::Handle<platform::Node> List;
    platform::Handle<platform::Node> MenuButtons;
    platform::Handle<platform::Node> TopJump;

    /// False until the component has started.
    [[nodiscard]] static bool CheckUI(Type type, glm::ivec2 point);
    [[nodiscard]] static bool CheckUI(Type type, platform::Vec2 point) { return CheckUI(type, glm::ivec2{point}); }

private:
    struct Query {
        glm::ivec2 point;
        std::int64_t frame;  // A window that was hit may be gone in the next one.

        bool operator==(const Query&) const = default;
    };

    void onStart() override { inst = this; }

    [[nodiscard]] bool isOver(const platform::Handle<platform::Node>& area, glm::ivec2 point);

    std::optional<Query> lastQuery_;
    std::vector<platform::Node*> results;
};
