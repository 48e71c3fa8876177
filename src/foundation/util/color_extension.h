#pragma once

#include "platform/render/visual.h"

/// Sets part of the tint of a sprite, an image or a label.
struct ColorExtension {
    static void setColorA(platform::Visual& visual, float a) { visual.setAlpha(a); }

    /// Keeps the alpha.
    static void setColor(platform::Visual& visual, float r, float g, float b) {
        setColor(visual, r, g, b, visual.color().a);
    }
    static void setColor(platform::Visual& visual, float r, float g, float b, float a) {
        visual.setColor({r, g, b, a});
    }
};
