#pragma once

#include "platform/scene/component.h"

namespace platform {
class SpriteRenderer;
}
class FloorNum;

/// The parts of a floor's art that differ from floor to floor.
class FloorMatome : public platform::Component {
public:
    // Set by the scene.
    platform::Node* kaidanTF = nullptr;          ///< The stairs, on the left.
    platform::SpriteRenderer* kabeSR = nullptr;  ///< The back wall.
    FloorNum* floorNum = nullptr;
};
