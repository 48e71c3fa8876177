#pragma once

#include <functional>
#include <string_view>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace platform {

class Image;
struct Sprite;

/// The sprites of a button. Without a pressed or a disabled one, the image is darkened instead.
struct ButtonLooks {
    const Sprite* normal = nullptr;
    const Sprite* pressed = nullptr;
    const Sprite* disabled = nullptr;

    /// The sprite `name`, with `name_pressed` and `name_disabled` where the art has them.
    [[nodiscard]] static ButtonLooks named(std::string_view name);
};

/// Runs a handler when its node is clicked, and shows its state on the node's image. Switched off as a component it
/// neither reacts nor looks disabled.
class Button : public Component, public PressHandler, public HoverHandler {
public:
    std::function<void()> onClick;
    /// How far what stands on the button is drawn from its place while the button is held.
    Vec2 pressedShift{0, -4};

    [[nodiscard]] bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    void setLooks(const ButtonLooks& looks);

    /// The image on the same node, if there is one.
    [[nodiscard]] Image* image() const;
    [[nodiscard]] bool isPressed() const { return held_ && hovered_ && interactable_; }

    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;
    void onClickCancelled() override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void showState();

    ButtonLooks looks_;
    bool interactable_ = true;
    bool held_ = false;
    bool hovered_ = false;
};

}  // namespace platform
