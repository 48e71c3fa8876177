#pragma once

#include "platform/ui/build.h"

/// A little of everything that the platform draws: sprites, a masked list, controls, and rich text in five languages.
struct TrialScene {
    explicit TrialScene(platform::Node& root);

    int clicks = 0;
    platform::Button* button = nullptr;
    platform::ScrollView* list = nullptr;
    platform::TextField* field = nullptr;
};
