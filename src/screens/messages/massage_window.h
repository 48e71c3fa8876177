#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/component.h"

namespace platform {
class Label;
}

/// The window of the server's notice.
class MassageWindow : public platform::Component {
public:
    // Set by the scene.
    platform::Node* noButtonObj = nullptr;
    platform::Label* setumeiText = nullptr;
    platform::Label* yesText = nullptr;
    platform::Label* noText = nullptr;

    /// A callback that is given closes the window itself.
    void setStart(std::string_view setimeiStr, std::string_view yesStr, std::function<void()> onYes);
    void setStart(std::string_view setimeiStr, std::string_view yesStr, std::string_view npStr,
                  std::function<void()> onYes);

    // The buttons. Each answers whether it has closed the window.
    bool onYesFunc();
    bool onNoFunc();

private:
    /// The first button stands opposite the second, or alone in the middle.
    void showNoButton(bool shown);

    std::function<void()> yes;
};
