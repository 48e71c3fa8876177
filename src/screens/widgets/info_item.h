#pragma once

#include "platform/scene/component.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

/// A small cell with an icon, a question mark for while that is unknown, and a level.
class InfoItem : public platform::Component {
public:
    // Set by the scene.
    platform::Image* ico = nullptr;
    platform::Node* hatena = nullptr;
    platform::Label* lv = nullptr;
};
