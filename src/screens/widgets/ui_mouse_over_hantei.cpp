/*
 * Tests points against the rectangle of the component enabled last.
 */
#include "screens/widgets/ui_mouse_over_hantei.h"

#include "platform/scene/node.h"

using platform::Vec2;

bool UIMouseOverHantei::IsMouseOver(Vec2 point) {
    if (!instant) return false;
    // With the corner at (100, 50) and a scaled width of 200, x from 100 to 300 is inside.
    const Vec2 offset = point - Vec2{strt->node().position()};
    const Vec2 size = strt->size() * Vec2{strt->node().worldScale()};
    return offset.x >= 0 && offset.x <= size.x && offset.y >= 0 && offset.y <= size.y;
}

void UIMouseOverHantei::onEnable() {
    instant = this;
    strt = rt;
}
