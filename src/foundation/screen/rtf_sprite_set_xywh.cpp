/*
 * Copies a sprite's position to a rectangle and, where flagged, its size.
 */
#include "foundation/screen/rtf_sprite_set_xywh.h"

#include "foundation/util/transform_extension.h"
#include "platform/render/sprite_renderer.h"

using platform::Vec2;

void RTFSpriteSetXYWH::Set() {
    const platform::Node& target = targetSR->node();
    TransformExtension::SetPosXY(receiveRTF->node(), target.position());

    // Dividing by this node's world scale turns the sprite's scaled size into this node's units.
    const Vec2 size = targetSR->sprite()->size * Vec2{target.scale()} / Vec2{node().worldScale()};
    if (setW) TransformExtension::SetSizeW(*receiveRTF, size.x);
    if (setH) TransformExtension::SetSizeH(*receiveRTF, size.y);
}
