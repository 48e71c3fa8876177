#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"

// Building windows in code. Each function adds one named child to `parent` and returns its main component:
//
//     Node& window = addPanel(canvas, "window", Place::center({600, 400}), sprite("ui/window")).node();
//     addLabel(window, "title", Place::top(64, {.top = 20}), {.size = 34, .bold = true}, "Options");
//     Button& ok = addButton(window, "ok", Place::at(Align::Bottom, {0, 30}, {240, 80}), "ui/button/blue");
//     addLabel(ok.node(), "text", Place::fill(8), {.minSize = 16}, "OK");

namespace platform {

/// Distances inwards from the edges of the parent.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Where a rectangle stands in its parent.
struct Place {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 sizeDelta{0, 0};

    /// Anchored and pivoted at a corner, an edge or the centre, and moved by `offset` with y up.
    [[nodiscard]] static Place at(Align anchor, Vec2 offset, Vec2 size);
    [[nodiscard]] static Place center(Vec2 size, Vec2 offset = {0, 0}) { return at(Align::Center, offset, size); }
    /// As in a drawing: from the parent's top left corner, with y down. Pivoted at its centre.
    [[nodiscard]] static Place box(float x, float y, float width, float height);

    [[nodiscard]] static Place fill(Insets insets = {});
    [[nodiscard]] static Place fill(float inset) { return fill({inset, inset, inset, inset}); }

    // Bands along one edge, pivoted on it. The inset of the opposite edge is not used.
    [[nodiscard]] static Place top(float height, Insets insets = {});
    [[nodiscard]] static Place bottom(float height, Insets insets = {});
    [[nodiscard]] static Place left(float width, Insets insets = {});
    [[nodiscard]] static Place right(float width, Insets insets = {});

    /// The same rectangle around another pivot.
    [[nodiscard]] Place pivotedAt(Vec2 newPivot) const;

    void applyTo(Node& node) const;
};

Canvas& addCanvas(Node& parent, std::string name, int sortOrder = 0);
Node& addRect(Node& parent, std::string name, const Place& place = Place::fill());
/// A rectangle that hides whatever of its children lies outside it.
Node& addMask(Node& parent, std::string name, const Place& place);

Label& addLabel(Node& parent, std::string name, const Place& place, const TextStyle& style, std::string_view text = {});
Image& addImage(Node& parent, std::string name, const Place& place, const Sprite& sprite, Color tint = kWhite);
Image& addImage(Node& parent, std::string name, const Place& place, Color color);
/// An image that keeps its sprite's proportions.
Image& addIcon(Node& parent, std::string name, const Place& place, const Sprite& sprite);

// These three stop the pointer.
Image& addPanel(Node& parent, std::string name, const Place& place, const Sprite& sprite, Color tint = kWhite);
Image& addPanel(Node& parent, std::string name, const Place& place, Color color);
Graphic& addHitArea(Node& parent, std::string name, const Place& place);

/// A button, or one of a class derived from it, with the sprites of `ButtonLooks::named(looks)`.
template <std::derived_from<Button> Kind = Button>
Kind& addButton(Node& parent, std::string name, const Place& place, std::string_view looks) {
    const ButtonLooks sprites = ButtonLooks::named(looks);
    Kind& button = addPanel(parent, std::move(name), place, *sprites.normal).node().template add<Kind>();
    button.setLooks(sprites);
    return button;
}

struct SliderLooks {
    const Sprite& track;
    const Sprite& fill;
    const Sprite& knob;
    Color fillColor = kWhite;
};

/// The track runs through the middle of `place` at its sprite's height; all of `place` takes the pointer.
Slider& addSlider(Node& parent, std::string name, const Place& place, const SliderLooks& looks);

/// A masked view with an empty `content` to build in.
ScrollView& addScrollView(Node& parent, std::string name, const Place& place, float contentHeight = 0);

/// Has no background of its own. The placeholder is a paler label in the same style.
TextField& addTextField(Node& parent, std::string name, const Place& place, TextStyle style);

}  // namespace platform
