/*
 * Fits a sprite to the camera's view in Set, which measures the view, scales the node and then
 * places it. SetPos later repeats the placing alone when the camera has moved, so it relies on Set
 * having measured the view.
 */
#include "foundation/screen/sprite_camera_xy_set.h"

#include "foundation/screen/camrra_script_ext.h"
#include "foundation/util/transform_extension.h"
#include "platform/render/sprite_renderer.h"

using platform::Vec2;

void SpriteCameraXYSet::Set() {
    const platform::Rect bounds = sr->sprite()->bounds();
    if (bounds == tempSpRect) return;
    tempSpRect = bounds;

    CamrraScriptExt& view = *targetCamrraScript;
    view.init();
    // One side edge alone: with cameraMin.x -5 and a reach of 2, xmin puts the node at -3.
    if (xmin != xmax) {
        const float reach = bounds.max().x * node().scale().x;
        TransformExtension::SetLocalPosX(node(), xmin ? view.cameraMin.x + reach : view.cameraMax.x - reach);
    }
    stretch();
    pin();

    if (statCompActive) statCompActive->setEnabled(true);
}

void SpriteCameraXYSet::SetPos() {
    if (cameraPosition() != reCameraLocPos) pin();
}

void SpriteCameraXYSet::stretch() {
    const Vec2 size = sr->sprite()->size;
    Vec2 scale = node().scale();
    if (xmin && xmax) {
        scale.x = targetCamrraScript->cameraW / size.x;
        if (aspectFix) scale.y = scale.x;
    }
    // Fitted after the width, so with aspectFix and all four edges the height decides both scales.
    if (ymin && ymax) {
        scale.y = (1 + plusHScale) * targetCamrraScript->cameraH / size.y;
        if (aspectFix) scale.x = scale.y;
    }
    node().setScale(scale);
}

void SpriteCameraXYSet::pin() {
    reCameraLocPos = cameraPosition();

    const CamrraScriptExt& view = *targetCamrraScript;
    // A pivot in the middle gives 0.5, which puts the node at the middle of the view.
    const Vec2 shareBeyondPivot = 1.0f - sr->sprite()->pivot / sr->sprite()->size;
    const Vec2 place = view.cameraMin + Vec2{view.cameraW, view.cameraH} * shareBeyondPivot + reCameraLocPos;
    if (xmin && xmax) TransformExtension::SetLocalPosX(node(), place.x);
    if (ymin && ymax) TransformExtension::SetLocalPosY(node(), place.y);
}

Vec2 SpriteCameraXYSet::cameraPosition() const {
    return targetCamrraScript->node().localPosition();
}
