#pragma once

#include "screens/framework/ext_window.h"

class FisrtStartSceenCamera;
class L;

namespace platform {
class Label;
}

/// Offers every language but Japanese, which a Japanese device always uses.
class TitleLangeChWindow : public ExtWindow {
public:
    // Set by the scene.
    FisrtStartSceenCamera* fisrtStartSceenCamera = nullptr;
    platform::Label* langSelectWindowTitle = nullptr;
    L* lClass = nullptr;

    void Open() override;
    void Close() override;

    void BUTTON_Close() { Close(); }
    /// Button 0 is English.
    void BUTTON_LangeSelect(int n);
};
