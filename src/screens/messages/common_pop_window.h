#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/scene/component.h"

namespace platform {
class Image;
class Label;
struct Sprite;
}  // namespace platform
class ButtonW;

/// One pooled message window: a title, an icon, a text, and up to two buttons and a cross, each with its callback.
class CommonPopWindow : public platform::Component {
public:
    using Callback = std::function<void()>;

    // Set by the scene.
    platform::Node* windowTF = nullptr;
    platform::Image* icoImage = nullptr;
    platform::Label* titleText = nullptr;
    platform::Label* titleRtx = nullptr;
    platform::Label* mainText = nullptr;
    platform::Label* button1Rtx = nullptr;
    platform::Label* button2Rtx = nullptr;
    ButtonW* button1 = nullptr;
    ButtonW* button2 = nullptr;
    ButtonW* close = nullptr;

    Callback button1func;
    Callback button2func;
    Callback closefunc;

    /// Drawn anew at each opening, so that a caller can tell whether the window still shows its own message.
    int randID = 0;

    /// Shows the window on top of the others, empty and in its default shape.
    void init();

    void SetTitleText(std::string_view t);
    void SetButtonText(std::string_view t1, std::optional<std::string_view> t2);
    /// Without a sprite, the "!".
    void SetIco(float w, float h, const platform::Sprite* sp = nullptr);

    void SetTextSize(float size);
    void SetTextAutoMax(float max);
    void SetLineSpacing(float lineSpacing);
    void SetWH(float w, float h);
    void SetXY(float x, float y);
    /// Moves the first button sideways from the middle.
    void placeButton1(float x);

    /// Shows the cross, and lets the back key stand for that instead of a button.
    void offerClose();

    /// Without a sound or a callback.
    void ForceClose();

    void BUTTON_button1() { closeWith(button1func); }
    void BUTTON_button2() { closeWith(button2func); }
    void BUTTON_close() { closeWith(closefunc); }

private:
    /// By value, since the callback may open its own message in this very window.
    void closeWith(Callback chosen);
};
