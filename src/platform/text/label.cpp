/*
 * Shows a node's text from two cached layouts, one for the real rectangle and one for measuring. A
 * change of text or style drops both, and layOut remakes one when its box or the locale has
 * changed. draw walks the marks of the shown layout and gives each to a Pen, which picks a raster
 * size, snaps upright glyphs to pixels and fetches their pictures from the shared atlas.
 */
#include "platform/text/label.h"

#include <algorithm>
#include <cmath>

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/text/font.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/markup.h"
#include "platform/text/missing.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

constexpr float kUnbounded = 1e6f;

// In ems from the pen.
constexpr Rect kIconArea{0.04f, -0.19f, 1.12f, 1.12f};
constexpr float kStrikeHeight = 0.3f;
constexpr float kStrikeThickness = 0.07f;

/// Into how many steps a pixel is divided for placing glyphs, and for sizing them.
constexpr float kSubpixels = 4;
/// A label that grows or shrinks stretches the glyphs of a few sizes, instead of having new ones made every frame.
constexpr float kZoomSteps = 4;
constexpr float kLargestZoom = 2;

float roundToSubpixel(float pixels) {
    return std::round(pixels * kSubpixels) / kSubpixels;
}

/// Draws the marks of one label: on the pixel grid, unless the label is turned or between two sizes.
class Pen {
public:
    /// `pixelsPerUnit` is the canvas's density.
    Pen(DrawList& list, const Affine& toPixels, float pixelsPerUnit) : list_(list), toPixels_(toPixels) {
        const Vec2 zoom = toPixels.stretch() / pixelsPerUnit;
        // Rounds up to a quarter, so that glyphs are shrunk rather than enlarged below the largest
        // zoom. The 0.05 forgives small errors: a zoom of 1.01 gives ceil(3.99) / 4 = 1, while 1.1
        // gives ceil(4.35) / 4 = 1.25.
        const float step = std::ceil(std::max(zoom.x, zoom.y) * kZoomSteps - 0.05f) / kZoomSteps;
        density_ = pixelsPerUnit * std::clamp(step, 1 / kZoomSteps, kLargestZoom);
        const auto matches = [this](Vec2 axis, Vec2 unit) { return glm::distance(axis / density_, unit) < 0.01f; };
        // The y axis must point down the screen, because glyph areas have y up while pixel rows
        // count downwards.
        onGrid_ = matches(toPixels.xAxis, {1, 0}) && matches(toPixels.yAxis, {0, -1});
    }

    void glyph(const TextLayout::Mark& mark, float outline, Color color) {
        // The raster already contains the density, so the axes are divided by it; otherwise glyphs
        // would be scaled twice.
        Affine placed{toPixels_.xAxis / density_, toPixels_.yAxis / density_, toPixels_.point(mark.pen)};
        Font::Raster raster{mark.glyph, roundToSubpixel(mark.size * density_), roundToSubpixel(outline * density_)};
        if (raster.size < 1) return;
        if (onGrid_) {
            // Splits the position into a whole pixel and a shift baked into the raster. An origin
            // of 10.3 rounds to 10.25, so the glyph is placed at 10 with a shift of 0.25. With
            // four possible shifts, the atlas holds few variants of a glyph.
            const float x = roundToSubpixel(placed.origin.x);
            placed = {{1, 0}, {0, -1}, {std::floor(x), std::round(placed.origin.y)}};
            raster.shift = x - placed.origin.x;
        }
        const GlyphAtlas::Entry& entry = GlyphAtlas::shared().find(*mark.font, raster);
        if (entry.page) list_.addTexels(placed, entry.area, *entry.page, entry.texels, color);
    }

    void icon(const TextLayout::Mark& mark, float alpha) {
        const Affine em{{mark.size, 0}, {0, mark.size}, mark.pen};
        // White keeps the sprite's own colours, so only the fading reaches it.
        list_.addSprite(toPixels_, em.bounds(kIconArea), *mark.icon, kWhite.withAlpha(alpha));
    }

    void strike(const TextLayout::Mark& mark, Color color) {
        // At least one raster pixel, so that the line does not vanish at small sizes.
        const float thickness = std::max(kStrikeThickness * mark.size, 1 / density_);
        list_.addRectangle(toPixels_, {mark.pen.x, mark.pen.y + kStrikeHeight * mark.size, mark.advance, thickness},
                           color);
    }

private:
    DrawList& list_;
    Affine toPixels_;
    float density_;
    bool onGrid_;
};

Color faded(Color color, float alpha) {
    return color.withAlpha(color.a * alpha);
}

}  // namespace

Label::Label(std::string_view text, const TextStyle& style) : text_(text) {
    // Goes through setStyle so that the colour reaches the base class as well.
    setStyle(style);
}

void Label::setText(std::string_view text) {
    if (text_ == text) return;
    text_ = text;
    shown_ = measured_ = std::nullopt;
}

std::string Label::plainText() const {
    return style_.rich ? withoutTags(text_) : text_;
}

TextStyle Label::style() const {
    TextStyle style = style_;
    // The colour may have been set since by setColor, which leaves style_ alone, so the current
    // one is put in.
    style.color = color();
    return style;
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    setColor(style.color);
    shown_ = measured_ = std::nullopt;
}

template <class T>
void Label::restyle(T TextStyle::*field, T value) {
    // Setting the same value again keeps both layouts, so a setter may be called every frame at
    // little cost.
    if (style_.*field == value) return;
    style_.*field = value;
    shown_ = measured_ = std::nullopt;
}

void Label::setFontSize(float size) {
    restyle(&TextStyle::size, size);
}

void Label::setAutoSize(float min, float max) {
    restyle(&TextStyle::minSize, std::optional(min));
    setFontSize(max);
}

void Label::disableAutoSize() {
    // The braces make an empty optional; layout then takes the full size as the smallest too.
    restyle(&TextStyle::minSize, {});
}

void Label::setLineSpacing(float spacing) {
    restyle(&TextStyle::lineSpacing, spacing);
}

void Label::setAlign(Align align) {
    restyle(&TextStyle::align, align);
}

void Label::setBold(bool bold) {
    restyle(&TextStyle::bold, bold);
}

void Label::setEllipsis(bool ellipsis) {
    restyle(&TextStyle::ellipsis, ellipsis);
}

float Label::preferredWidth() const {
    return layOut(measured_, Vec2(kUnbounded)).extent.x;
}

float Label::preferredHeight() const {
    // Shares measured_ with preferredWidth but asks for another box, so calling the two in turn
    // lays the text out each time. Set the width first, since the result depends on it.
    return layOut(measured_, {area().width, kUnbounded}).extent.y;
}

bool Label::isIncomplete() const {
    return layout().lacksGlyphs || containsMissingText(text_);
}

const TextLayout& Label::layout() const {
    return layOut(shown_, area().size());
}

const TextLayout& Label::layOut(std::optional<Kept>& kept, Vec2 box) const {
    // The locale counts because line breaking and the form of the ellipsis depend on it. The
    // returned reference holds until this cache is dropped or remade.
    if (!kept || kept->box != box || kept->locale != textLocale()) {
        kept = Kept{layOutText(text_, style_, box), box, textLocale()};
    }
    return kept->layout;
}

void Label::draw(DrawList& list, const Affine& toPixels, Color tint) const {
    if (text_.empty()) return;
    const Rect box = area();
    // Marks are placed from the top left corner with y up, so their pens have negative y and the
    // origin is the top of the box.
    const Affine fromCorner = toPixels * Affine{.origin = {box.x, box.max().y}};
    const std::vector<TextLayout::Mark>& marks = layout().marks;
    Pen pen(list, fromCorner, list.size().x / Canvas::kWidth);

    // All the outlines go first, so that none covers the letter beside it.
    if (style_.outline > 0) {
        for (const TextLayout::Mark& mark : marks) {
            if (mark.font) pen.glyph(mark, style_.outline, faded(style_.outlineColor, tint.a));
        }
    }
    for (const TextLayout::Mark& mark : marks) {
        // A colour from a tag replaces the tint but still fades with it: alpha 0.8 under a tint of
        // 0.5 gives 0.4.
        const Color color = mark.color ? faded(*mark.color, tint.a) : tint;
        if (mark.font) pen.glyph(mark, 0, color);
        if (mark.icon) pen.icon(mark, tint.a);
        // Blanks have no font but keep their strike, so the line runs on between words.
        if (mark.struck) pen.strike(mark, color);
    }
}

}  // namespace platform
