/*
 * Measures the corners of the camera's view in world space once, deriving width and height; later
 * calls return early.
 */
#include "foundation/screen/camrra_script_ext.h"

#include <utility>

#include "platform/render/camera.h"

void CamrraScriptExt::init() {
    if (std::exchange(isInit, true)) return;

    cameraMin = cameraCmponent->viewportToWorld({0, 0});
    cameraMax = cameraCmponent->viewportToWorld({1, 1});
    cameraW = cameraMax.x - cameraMin.x;
    cameraH = cameraMax.y - cameraMin.y;
}
