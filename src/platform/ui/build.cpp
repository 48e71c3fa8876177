/*
 * Builds UI nodes from code. A Place holds anchors, pivot, position and size, and the add
 * functions create a child node, apply the Place to it and attach components. Larger builders rest
 * on smaller ones: addRect() makes the node, addImage() puts an image on it, addPanel() makes that
 * take hits, and the slider, scroll view and text field are put together from such parts. Insets
 * count inwards and y points up, so distances from a right or top edge are negated.
 */
#include "platform/ui/build.h"

#include <utility>

namespace platform {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kPlaceholderAlpha = 0.45f;
/// How far a slider's fill lies inside its track.
constexpr float kFillInset = 3;

// offsetMin leads from anchorMin to the bottom left corner, offsetMax from anchorMax to the top
// right one. The pivot lies midway between the anchors: Place::top(100) without insets gets the
// pivot (0.5, 1), the position (0, 0) and the size delta (0, 100), so it hangs from the parent's
// top edge.
Place between(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    const Vec2 pivot = (anchorMin + anchorMax) / 2.0f;
    return {anchorMin, anchorMax, pivot, glm::mix(offsetMin, offsetMax, pivot), offsetMax - offsetMin};
}

/// Stretched across its parent, at the middle of its height.
Place band(float height, float inset) {
    // A height of 20 and an inset of 3 give the size delta (-6, 20): 6 narrower than the parent
    // and 20 high.
    return between({0, 0.5f}, {1, 0.5f}, {inset, -height / 2}, {-inset, height / 2});
}

// Returns the type it was given, so callers keep an Image& or a Graphic& as it was.
template <class Kind>
Kind& takingHits(Kind& graphic) {
    graphic.setHitTarget(true);
    return graphic;
}

}  // namespace

// Both anchors are one point, so the size does not follow the parent's. The pivot is that point
// too: with BottomRight and the offset (-10, 10), the rectangle's own bottom right corner lies 10
// left of and 10 above the parent's.
Place Place::at(Align anchor, Vec2 offset, Vec2 size) {
    const Vec2 point = fractionsOf(anchor);
    return {point, point, point, offset, size};
}

// Here y counts downwards from the parent's top. The pivot then moves to the middle while the
// rectangle stays: box(10, 20, 100, 40) has its top left corner at (10, -20) and its position at
// (60, -40).
Place Place::box(float x, float y, float width, float height) {
    return at(Align::TopLeft, {x, -y}, {width, height}).pivotedAt(Vec2(0.5f));
}

Place Place::fill(Insets insets) {
    return between({0, 0}, {1, 1}, {insets.left, insets.bottom}, {-insets.right, -insets.top});
}

// The height is fixed and the width follows the parent, so insets.bottom has no effect; bottom(),
// left() and right() likewise ignore the inset of the side opposite to theirs.
Place Place::top(float height, Insets insets) {
    return between({0, 1}, {1, 1}, {insets.left, -insets.top - height}, {-insets.right, -insets.top});
}

Place Place::bottom(float height, Insets insets) {
    return between({0, 0}, {1, 0}, {insets.left, insets.bottom}, {-insets.right, insets.bottom + height});
}

Place Place::left(float width, Insets insets) {
    return between({0, 0}, {0, 1}, {insets.left, insets.bottom}, {insets.left + width, -insets.top});
}

Place Place::right(float width, Insets insets) {
    return between({1, 0}, {1, 1}, {-insets.right - width, insets.bottom}, {-insets.right, -insets.top});
}

// The position is that of the pivot, so it has to move along by the same share of the size. This
// also holds for stretched anchors, as between() sets the position to offsetMin + sizeDelta *
// pivot.
Place Place::pivotedAt(Vec2 newPivot) const {
    return {anchorMin, anchorMax, newPivot, position + sizeDelta * (newPivot - pivot), sizeDelta};
}

void Place::applyTo(Node& node) const {
    node.rect().setAnchors(anchorMin, anchorMax).setPivot(pivot).setAnchoredPosition(position).setSizeDelta(sizeDelta);
}

// Below another canvas the node gets a Place through addRect(); an outermost canvas is added as a
// plain child.
Canvas& addCanvas(Node& parent, std::string name, int sortOrder) {
    Node& node = parent.getInParents<Canvas>() ? addRect(parent, std::move(name)) : parent.addChild(std::move(name));
    Canvas& canvas = node.add<Canvas>(sortOrder);
    canvas.fitToScreen();
    return canvas;
}

Node& addRect(Node& parent, std::string name, const Place& place) {
    Node& node = parent.addChild(std::move(name));
    place.applyTo(node);
    return node;
}

Node& addMask(Node& parent, std::string name, const Place& place) {
    return addRect(parent, std::move(name), place).add<RectMask>().node();
}

Label& addLabel(Node& parent, std::string name, const Place& place, const TextStyle& style, std::string_view text) {
    return addRect(parent, std::move(name), place).add<Label>(text, style);
}

Image& addImage(Node& parent, std::string name, const Place& place, const Sprite& sprite, Color tint) {
    Image& image = addImage(parent, std::move(name), place, tint);
    image.setSprite(sprite);
    return image;
}

Image& addImage(Node& parent, std::string name, const Place& place, Color color) {
    Image& image = addRect(parent, std::move(name), place).add<Image>();
    image.setColor(color);
    return image;
}

Image& addIcon(Node& parent, std::string name, const Place& place, const Sprite& sprite) {
    Image& image = addImage(parent, std::move(name), place, sprite);
    image.keepAspect = true;
    return image;
}

Image& addPanel(Node& parent, std::string name, const Place& place, const Sprite& sprite, Color tint) {
    return takingHits(addImage(parent, std::move(name), place, sprite, tint));
}

Image& addPanel(Node& parent, std::string name, const Place& place, Color color) {
    return takingHits(addImage(parent, std::move(name), place, color));
}

Graphic& addHitArea(Node& parent, std::string name, const Place& place) {
    return takingHits(addRect(parent, std::move(name), place).add<Graphic>());
}

// The hit area spans the whole place, so presses beside the thin track count too. The track and
// the fill take their heights from their sprites and their widths from the node.
Slider& addSlider(Node& parent, std::string name, const Place& place, const SliderLooks& looks) {
    Node& node = addHitArea(parent, std::move(name), place).node();
    Slider& slider = node.add<Slider>();
    addImage(node, "track", band(looks.track.size.y, 0), looks.track);
    slider.fill = addImage(node, "fill", band(looks.fill.size.y, kFillInset), looks.fill, looks.fillColor).node();
    slider.knob = addPanel(node, "knob", Place::center(looks.knob.size), looks.knob).node();
    // Comes last, when fill and knob are both set.
    slider.setValue(0);
    return slider;
}

// Hit area, mask and ScrollView share one node, and the content is its child, starting at the top
// edge with its own height.
ScrollView& addScrollView(Node& parent, std::string name, const Place& place, float contentHeight) {
    Node& node = addHitArea(parent, std::move(name), place).node();
    node.add<RectMask>();
    ScrollView& view = node.add<ScrollView>();
    view.content = addRect(node, "content", Place::top(contentHeight));
    return view;
}

// Overrides two settings of its own copy of the style: the text starts at the top left, and tags
// that are typed in show as written.
TextField& addTextField(Node& parent, std::string name, const Place& place, TextStyle style) {
    style.align = Align::TopLeft;
    style.rich = false;
    Node& node = addHitArea(parent, std::move(name), place).node();
    node.add<RectMask>();
    TextField& field = node.add<TextField>();
    field.placeholder = addLabel(node, "placeholder", Place::fill(), style);
    field.placeholder->setAlpha(kPlaceholderAlpha);
    // The label begins with no height, and so does the caret.
    field.label = addLabel(node, "text", Place::top(0), style);
    // A child of the label, so it moves along with the text. Its anchor is the label's top left
    // corner, the same origin from which a TextLayout gives its positions.
    field.caret =
        addImage(field.label->node(), "caret", Place::at(Align::TopLeft, {0, 0}, {kCaretWidth, 0}), style.color).node();
    field.caret->setActive(false);
    return field;
}

}  // namespace platform
