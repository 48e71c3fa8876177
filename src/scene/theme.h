#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/l.h"
#include "platform/ui/build.h"
#include "screens/widgets/button_w.h"

// The one look of every screen. Lengths are canvas units: the screen is 800 by 1422 of them, and 28 is 19 pixels.
namespace scene {

/// From data/art/palette.css.
namespace color {
inline constexpr auto kNight = platform::Color::rgb(0x1d1730);
inline constexpr auto kPlum = platform::Color::rgb(0x2a2140);
inline constexpr auto kDusk = platform::Color::rgb(0x3b3358);
inline constexpr auto kSlate = platform::Color::rgb(0x4a4270);
inline constexpr auto kMist = platform::Color::rgb(0xb0abc9);
inline constexpr auto kPale = platform::Color::rgb(0xc9c5dc);
inline constexpr auto kCream = platform::Color::rgb(0xfdf0d0);
inline constexpr auto kGold = platform::Color::rgb(0xffcf5c);
inline constexpr auto kRed = platform::Color::rgb(0xe5484d);
inline constexpr auto kGreen = platform::Color::rgb(0x58b368);
inline constexpr auto kCyan = platform::Color::rgb(0x66ddff);
/// What dims the screen behind a window.
inline constexpr auto kVeil = kNight.withAlpha(0.62f);
}  // namespace color

/// A text style that is varied in place: `text::kBody.sized(24).aligned(Align::Left)`.
struct Style : platform::TextStyle {
private:
    // Ahead of its callers, since clang evaluates the styles below before it has read a later member template.
    template <class Field>
    [[nodiscard]] constexpr Style with(Field platform::TextStyle::*field, Field value) const {
        Style style = *this;
        style.*field = value;
        return style;
    }

public:
    /// It may shrink to two thirds of that, but no further than can be read.
    [[nodiscard]] constexpr Style sized(float newSize) const {
        constexpr float kSmallest = 15;
        Style style = *this;
        style.size = newSize;
        style.minSize = std::min(newSize, std::max(newSize * 2 / 3, kSmallest));
        return style;
    }
    [[nodiscard]] constexpr Style tinted(platform::Color tint) const { return with(&Style::color, tint); }
    [[nodiscard]] constexpr Style aligned(platform::Align where) const { return with(&Style::align, where); }
    [[nodiscard]] constexpr Style oneLine() const { return with(&Style::wrap, false); }
    [[nodiscard]] constexpr Style spaced(float hundredths) const { return with(&Style::lineSpacing, hundredths); }
    /// For text that lies on a picture.
    [[nodiscard]] constexpr Style outlined(float width = 4) const {
        return with(&Style::outline, width).with(&Style::outlineColor, color::kPlum);
    }
};

namespace text {
inline constexpr Style kBody = Style{{.color = platform::kWhite}}.sized(28);
inline constexpr Style kNote = kBody.sized(22).tinted(color::kPale);
inline constexpr Style kStrong = Style{{.color = platform::kWhite, .bold = true}}.sized(28);
inline constexpr Style kValue = kStrong.tinted(color::kGold).oneLine();
inline constexpr Style kTitle = kStrong.sized(32).oneLine();
inline constexpr Style kCaption = kStrong.sized(24).tinted(color::kMist).oneLine();
}  // namespace text

/// Gold confirms, slate declines, cream buys, red closes or destroys; the rest are for variety.
enum class Tone { Cream, Gold, Blue, Red, Green, Violet, Slate, White };

inline constexpr float kButtonHeight = 76;
/// From the top of the screen to the bottom of the top bar.
inline constexpr float kHudBottom = 222;
/// The room above the top bar that the banner gets until a taller one comes.
inline constexpr float kBannerBand = 98;
inline constexpr float kTopBarHeight = kHudBottom - kBannerBand;
inline constexpr float kTabBarHeight = 113;

/// The sprites whose names are `prefix` and a number, from `first` on for as far as they go.
[[nodiscard]] std::vector<const platform::Sprite*> numberedSprites(std::string_view prefix, int first = 0);

/// Lets `node` spring to its size whenever it is shown.
void springsIn(platform::Node& node);

/// Has `label` show the text of `key` from when its node starts.
platform::Label& localised(platform::Label& label, std::string key, int sheet = L::kPlainSheet);

/// A button with nothing on it.
ButtonW& addBareButton(platform::Node& parent, std::string name, const platform::Place& place, Tone tone);
/// A button with empty `buttonText` and `buttonRtx` labels.
ButtonW& addTextButton(platform::Node& parent, std::string name, const platform::Place& place, Tone tone);
/// A button whose `buttonText` is localised.
ButtonW& addTextButton(platform::Node& parent, std::string name, const platform::Place& place, Tone tone,
                       std::string key, int sheet = L::kPlainSheet);
platform::Button& addIconButton(platform::Node& parent, std::string name, const platform::Place& place, Tone tone,
                                std::string_view icon);
/// The style that reads well on a button of that tone.
[[nodiscard]] Style buttonStyle(Tone tone);

template <class Handler, class Method>
void onClick(platform::Button& button, Handler& handler, Method method) {
    button.onClick = [&handler, method] { (handler.*method)(); };
}

/// The parts of a modal window.
struct Window {
    /// From the panel's edges to its contents; the top leaves room for the ribbon.
    static constexpr platform::Insets kPadding{.left = 32, .top = 56, .right = 32, .bottom = 28};

    platform::Node& root;  ///< Covers the screen, takes every tap, and is inactive at first.
    platform::Image& veil;
    platform::Node& panel;
    platform::Label& title;  ///< On the ribbon.
    platform::Node& body;    ///< The panel within its padding.
};

Window addWindow(platform::Node& parent, std::string name, platform::Vec2 size, platform::Vec2 offset = {0, 0},
                 std::string_view frame = "ui/window");
/// The red cross on a window's top right corner, named "close".
ButtonW& addCloseButton(platform::Node& panel);

/// A well with a large value under its caption.
struct Figure {
    platform::Label& caption;
    platform::Label& value;
};

/// `name` goes to the value.
Figure addFigure(platform::Node& parent, std::string name, const platform::Place& place);

/// The place of one of a window's bottom buttons, `x` from the middle of its body.
[[nodiscard]] platform::Place footerButton(float x, float width = 220);

}  // namespace scene
