#pragma once

#include "platform/scene/component.h"

namespace platform {
class Image;
}

/// The pictures of one left-top button.
class TakarabakoBounsButton : public platform::Component {
public:
    // Set by the scene.
    platform::Image* back = nullptr;
    platform::Image* ico = nullptr;
    platform::Image* bikkuri = nullptr;  ///< The "!" badge.
};
