#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer.h"

namespace platform {

class Label;
enum class EditKey;

/// A box of several lines that takes typing, also through an input method, from a click on it until a press elsewhere.
class TextField : public Component, public PressHandler {
public:
    // Set by the scene.
    Handle<Label> label;                    ///< Anchored and pivoted at its top.
    Handle<Label> placeholder;              ///< Shown while there is no text.
    Handle<Node> caret;                     ///< A child of the label, anchored and pivoted at its top left.
    std::size_t limit = std::string::npos;  ///< In characters.

    /// Run when the player changes the text.
    std::function<void(const std::string&)> onChanged;

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);

    [[nodiscard]] bool focused() const { return focused_; }

    void onPointerClick(const PointerEvent&) override { setFocused(true); }

private:
    void onFrame() override;
    void onDisable() override { setFocused(false); }

    void setFocused(bool focused);
    void type(std::string_view typed);
    void press(EditKey key);
    void show();
    void placeCaret(std::size_t character);

    std::string text_;
    std::size_t cursor_ = 0;  ///< How many characters stand before the caret.
    bool focused_ = false;
    float blinkTime_ = 0;
};

}  // namespace platform
