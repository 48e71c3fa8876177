#pragma once

#include "platform/scene/component.h"

class RewardZEB;

/// Starts the second ad network.
class ZEBInitMana : public platform::Component {
public:
    // Set by the scene.
    RewardZEB* _RewardZEB = nullptr;

    void Init();
};
