#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Label;
}

/// Fills fixed labels from the plain sheet, once, when it starts.
class FirstL : public platform::Component {
public:
    // Set by the scene: one label and its key, and any more with theirs.
    platform::Label* text = nullptr;
    std::string l;
    std::vector<platform::Label*> texts;
    std::vector<std::string> ls;

private:
    void onStart() override;
};
