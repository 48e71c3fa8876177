/*
 * Makes the shared parts of the screens: buttons in their tones, modal windows, captioned figures
 * and localised labels. The button helpers build on each other, with addBareButton choosing the
 * art by tone and the others laying text or an icon on it. addWindow nests a veil, a springing
 * node and a panel, so that PopIn can scale the panel alone. Builders receive references to parts
 * that the node tree holds, and fill or wire them further.
 */
#include "scene/theme.h"

#include <fmt/format.h>

#include <array>

#include "platform/time/tween.h"
#include "screens/widgets/first_l_rtx.h"

namespace scene {

using namespace platform;

namespace {

// The name completes the path of the button's sprite; `light` decides between plum and white text.
struct ToneLooks {
    std::string_view name;
    bool light;
};

// Indexed by the value of Tone, so the rows must keep the order of that enum, and a new tone needs
// a row at the same position.
constexpr auto kTones = std::to_array<ToneLooks>({
    {"cream", true},
    {"gold", true},
    {"blue", false},
    {"red", false},
    {"green", false},
    {"violet", false},
    {"slate", false},
    {"white", true},
});

const ToneLooks& looksOf(Tone tone) {
    return kTones[static_cast<std::size_t>(tone)];
}

/// A button's face, which stands above its shadow.
const Place kButtonFace = Place::fill({.left = 12, .top = 4, .right = 12, .bottom = 10});

/// Lets a window spring into place when it opens.
class PopIn final : public Component {
    // Runs at each showing. The old tween is stopped first, or a window reopened quickly would
    // have two of them setting its scale. OutBack carries the scale slightly past 1 before it
    // settles.
    void onEnable() override {
        killTweens(node());
        node().setScale(0.92f);
        tweenScale(node(), 1, 0.16f).ease(Ease::OutBack).play();
    }
};

}  // namespace

std::vector<const Sprite*> numberedSprites(std::string_view prefix, int first) {
    // The first sprite is asked for by `sprite`, the later ones by `findSprite`, whose null ends
    // the list. The result is never empty and stops at the first gap: with 0, 1 and 3 present it
    // holds 0 and 1.
    std::vector sprites{&sprite(fmt::format("{}{}", prefix, first))};
    while (const Sprite* next = findSprite(fmt::format("{}{}", prefix, ++first))) sprites.push_back(next);
    return sprites;
}

void springsIn(Node& node) {
    node.add<PopIn>();
}

Label& localised(Label& label, std::string key, int sheet) {
    label.node().add<FirstL_Rtx>().textsRtx.push_back({std::move(key), &label, sheet});
    return label;
}

Style buttonStyle(Tone tone) {
    return looksOf(tone).light ? text::kStrong.tinted(color::kPlum) : text::kStrong;
}

ButtonW& addBareButton(Node& parent, std::string name, const Place& place, Tone tone) {
    return addButton<ButtonW>(parent, std::move(name), place, fmt::format("ui/button/{}", looksOf(tone).name));
}

ButtonW& addTextButton(Node& parent, std::string name, const Place& place, Tone tone) {
    ButtonW& button = addBareButton(parent, std::move(name), place, tone);
    // Both labels lie in the same place with the same style, so only one of them should carry text
    // at a time. The localised overload fills this one.
    button.buttonText = &addLabel(button.node(), "text", kButtonFace, buttonStyle(tone));
    button.buttonRtx = &addLabel(button.node(), "rich text", kButtonFace, buttonStyle(tone));
    return button;
}

ButtonW& addTextButton(Node& parent, std::string name, const Place& place, Tone tone, std::string key, int sheet) {
    ButtonW& button = addTextButton(parent, std::move(name), place, tone);
    localised(*button.buttonText, std::move(key), sheet);
    return button;
}

Button& addIconButton(Node& parent, std::string name, const Place& place, Tone tone, std::string_view icon) {
    Button& button = addBareButton(parent, std::move(name), place, tone);
    // The bottom inset is 6 larger than the top one, which lifts the icon by 3 onto the face above
    // the shadow. Callers may look this child up by the name "icon".
    addIcon(button.node(), "icon", Place::fill({.left = 10, .top = 8, .right = 10, .bottom = 14}), sprite(icon));
    return button;
}

Window addWindow(Node& parent, std::string name, Vec2 size, Vec2 offset, std::string_view frame) {
    Image& veil = addPanel(parent, std::move(name), Place::fill(), color::kVeil);
    Node& root = veil.node();
    // Switched off before the spring is added, so PopIn first runs when the window is opened.
    root.setActive(false);

    // The spring lies below the veil's node, so the veil covers the whole screen while the panel
    // grows.
    Node& spring = addRect(root, "spring");
    springsIn(spring);
    Node& panel = addPanel(spring, "panel", Place::center(size, offset), sprite(frame)).node();
    Node& body = addRect(panel, "body", Place::fill(Window::kPadding));

    // The ribbon stands 24 above the panel and covers its top 40, which is within the top padding
    // of 56.
    const Place ribbonPlace = Place::top(64, {.left = 52, .top = -24, .right = 52});
    Node& ribbon = addImage(panel, "ribbon", ribbonPlace, sprite("ui/window_header")).node();
    Label& title =
        addLabel(ribbon, "title", Place::fill({.left = 36, .top = 2, .right = 36, .bottom = 10}), text::kTitle);
    return {root, veil, panel, title, body};
}

ButtonW& addCloseButton(Node& panel) {
    ButtonW& button = addBareButton(panel, "close", Place::at(Align::TopRight, {18, 22}, {64, 64}), Tone::Red);
    addIcon(button.node(), "cross", Place::center({38, 38}, {0, 3}), sprite("ui/close"));
    return button;
}

Figure addFigure(Node& parent, std::string name, const Place& place) {
    // The name is copied here and moved only into the value's label below, so this line has to
    // come first.
    Node& well = addImage(parent, name + " well", place, sprite("ui/well")).node();
    return {addLabel(well, "caption", Place::top(34, {.left = 12, .top = 8, .right = 12}), text::kCaption),
            addLabel(well, std::move(name), Place::bottom(60, {.left = 8, .right = 8, .bottom = 8}),
                     text::kValue.sized(46))};
}

Place footerButton(float x, float width) {
    // Buttons of the usual width 220 at -120 and 120 leave 20 between them.
    return Place::at(Align::Bottom, {x, 0}, {width, kButtonHeight});
}

}  // namespace scene
