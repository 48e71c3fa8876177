#pragma once

#include "platform/ui/graphic.h"

/// A rectangle that draws nothing and still takes the pointer.
class InvisibleGraphicButtonExt : public platform::Graphic {
public:
    InvisibleGraphicButtonExt() { setHitTarget(true); }
};
