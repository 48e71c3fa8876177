#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/component.h"

class ButtonW;

namespace platform {
class Label;
}

/// The title's one pop-up, for backups and the servers' notices. Its buttons leave it open: their callbacks decide.
class TitlePopWindow : public platform::Component {
public:
    using Callback = std::function<void()>;

    // Set by the scene.
    platform::Node* rTF = nullptr;  ///< The panel.
    platform::Node* setumeiWindow = nullptr;
    platform::Node* closeObj = nullptr;
    platform::Label* titleText = nullptr;
    platform::Label* setumeiText = nullptr;
    ButtonW* b1 = nullptr;
    ButtonW* b2 = nullptr;
    ButtonW* c1 = nullptr;  ///< Alone, in the centre.

    /// Shows the window without buttons or callbacks; `setumei` is whether it has an explanation.
    void init(bool setumei, float h, bool closeButtonONOFF = true) { init(setumei, kWidth, h, closeButtonONOFF); }
    void init(bool setumei, float w, float h, bool closeButtonONOFF);
    /// Without the cross, the back key does nothing either.
    void closeButton(bool t);

    /// Without a title of its own the window bears the game's name.
    void title(std::string_view text);
    void setumei(std::string_view text);

    /// Two buttons; with `setF2Escape` the back key stands for the second.
    void button(std::string_view s1, Callback first, std::string_view s2, Callback second, bool setF2Escape);
    /// One button; with `setF1Escape` the back key stands for it.
    void button(std::string_view s1, Callback only, bool setF1Escape);
    void AddCloseFunc(Callback func) { closeFunc = std::move(func); }

    void b1ButtonON() { choose(f1); }
    void b2ButtonON() { choose(f2); }
    void c1ButtonON() { choose(f1); }
    void closeButonON();

private:
    static constexpr float kWidth = 540;

    void bindBackKey(Callback func);
    /// By value, since the callback may set this very window up anew.
    void choose(Callback chosen);

    Callback f1, f2, closeFunc;
};
