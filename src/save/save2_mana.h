#pragma once

#include "platform/scene/component.h"

/// Zeroes the crystal count of older saves soon after the crystals change, so that it cannot be taken over twice.
class Save2Mana : public platform::Component {
public:
    /// Starts the wait, or starts it again.
    void dddStartFunc();
    void dddSave();

private:
    void onFrame() override;

    bool dddOn = false;
    float dddTime = 0;
};
