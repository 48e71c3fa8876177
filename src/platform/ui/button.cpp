/*
 * Turns pointer events into the held and hovered flags and shows them on the image. Each change of
 * state ends in showState(), which writes just the image's disguise, so the image's own sprite
 * comes back by itself.
 */
#include "platform/ui/button.h"

#include <string>

#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

constexpr float kPressedBrightness = 0.8f;
constexpr float kDisabledBrightness = 0.55f;

// With a sprite of its own a state is drawn at full brightness. Without one the null sprite makes
// Image::draw() keep the normal one, darkened to 0.8 or 0.55.
Image::Disguise disguiseAs(const Sprite* sprite, float brightnessWithoutOne) {
    return {sprite, sprite ? 1 : brightnessWithoutOne};
}

}  // namespace

ButtonLooks ButtonLooks::named(std::string_view name) {
    return {&sprite(name), findSprite(std::string(name) + "_pressed"), findSprite(std::string(name) + "_disabled")};
}

void Button::setInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    showState();
}

void Button::setLooks(const ButtonLooks& looks) {
    looks_ = looks;
    if (Image* face = image()) face->setSprite(looks.normal);
    showState();
}

Image* Button::image() const {
    return node().get<Image>();
}

void Button::onPointerEnter(const PointerEvent&) {
    hovered_ = true;
    showState();
}

void Button::onPointerExit(const PointerEvent&) {
    hovered_ = false;
    showState();
}

void Button::onPointerDown(const PointerEvent&) {
    held_ = true;
    showState();
}

// The router sends the click after the up, so onClick runs with the button already released.
void Button::onPointerUp(const PointerEvent&) {
    onClickCancelled();
}

void Button::onPointerClick(const PointerEvent&) {
    // A copy, since the handler may set another.
    if (const auto handler = onClick; handler && interactable_) handler();
}

void Button::onClickCancelled() {
    held_ = false;
    showState();
}

void Button::onEnable() {
    showState();
}

void Button::onDisable() {
    held_ = hovered_ = false;
    showState();
}

void Button::showState() {
    Image* face = image();
    if (!face) return;
    if (enabled() && !interactable_) {
        face->disguise = disguiseAs(looks_.disabled, kDisabledBrightness);
    } else {
        // Sliding off a held button shows it released and sliding back shows it pressed again,
        // since held_ outlasts the hover.
        face->disguise = isPressed() ? disguiseAs(looks_.pressed, kPressedBrightness) : Image::Disguise{};
    }
}

}  // namespace platform
