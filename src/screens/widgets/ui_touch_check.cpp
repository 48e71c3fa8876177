/*
 * Finds the hit targets under a point and checks whether one belongs to the area asked about.
 */
#include "screens/widgets/ui_touch_check.h"

#include <algorithm>
#include <utility>

#include "platform/scene/node.h"
#include "platform/time/clock.h"
#include "platform/ui/pointer.h"

bool UITouchCheck::CheckUI(Type type, glm::ivec2 point) {
    if (!inst) return false;
    switch (type) {
        case Type::SKillButtons: return inst->isOver(inst->SKillButtons, point);
        case Type::BottomMenuAndList: return inst->isOver(inst->MenuButtons, point) || inst->isOver(inst->List, point);
        case Type::TopJump: return inst->isOver(inst->TopJump, point);
    }
    return false;
}

bool UITouchCheck::isOver(const platform::Handle<platform::Node>& area, glm::ivec2 point) {
    const Query query{point, platform::Clock::frameCount()};
    // The same point in the same frame reuses the results, so BottomMenuAndList needs one hitAll
    // for its two areas.
    if (std::exchange(lastQuery_, query) != query) platform::hitAll(point, results);
    // An absent area counts as not hit.
    return area && std::ranges::any_of(results, [&](const platform::Node* hit) { return hit->isWithin(*area); });
}
