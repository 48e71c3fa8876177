#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace platform {
class Label;
}

/// The credits page of the options.
class Option_CreditMana : public platform::Component {
public:
    // Set by the scene.
    platform::Label* setumei = nullptr;

    /// Writes the text; the options show the page.
    void Open() const;

    [[nodiscard]] static std::string Size(int percent, std::string_view text);
};
