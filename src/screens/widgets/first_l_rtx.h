#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Label;
}

/// Fills fixed labels from any of the sheets, once, when it starts.
class FirstL_Rtx : public platform::Component {
public:
    struct Rtxc {
        std::string key;
        platform::Label* label = nullptr;
        int mode = 0;  ///< The sheet.
    };

    // Set by the scene.
    std::vector<Rtxc> textsRtx;

private:
    void onStart() override;
};
