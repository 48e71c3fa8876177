/*
 * Shows a number that bursts in large, shakes while it shrinks, rises and vanishes. Init makes the
 * digit sprites once, and SetCount reuses them for each number. onFrame then advances in steps of
 * more than 0.05 seconds until vanish hides the digits and returns the object to its pool.
 */
#include "play/effects/damege_text.h"

#include <utility>

#include "foundation/util/transform_extension.h"
#include "platform/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "play/effects/digit_font.h"

using platform::Node;
using platform::Vec2;

namespace {

constexpr float kStepSeconds = 0.05f;
constexpr float kRiseSpeed = 10.5f;
constexpr float kStraighteningSpeed = 5;
constexpr float kShake = 2;

constexpr float kBurstScale = 1.4f;
/// The first steps. All but the last of them shake.
constexpr std::array kSettlingScales{1.25f, 1.1f, 1.0f};

}  // namespace

void DamegeText::Init() {
    int order = drawOrder;
    for (auto*& digit : num19) {
        // Digits further to the left get a higher order.
        digit = &node().addChild("digit").add<platform::SpriteRenderer>(nullptr, order++);
        digit->setEnabled(false);
    }
}

void DamegeText::SetCount(const GlyphArray& glyphs, Vec2 point, const Style& style) {
    // There must be no more glyphs than num19 has sprites.
    len = static_cast<int>(glyphs.size());
    const auto length = static_cast<float>(len);
    tx = point.x - 5 * length * size;
    node().setPosition(Vec2{tx, point.y});
    node().setScale(kBurstScale * size);

    // From right to left, on a line that starts out sagging to the right.
    const float sag = len > 2 ? 3.5f - 0.3f * length : 0;
    float cursor = 12 * length;
    float advance = style.font[0].advance;
    for (int i = 0; i < len; ++i) {
        const DigitFont::Glyph& glyph = style.font[glyphs[i]];
        // Moves left by the width of the glyph placed before, so each glyph decides the gap to its
        // left neighbour; the first uses the width of glyph 0.
        cursor -= std::exchange(advance, glyph.advance);

        platform::SpriteRenderer& digit = *num19[i];
        // Index 0 is the rightmost digit and hangs lowest: with three glyphs the sag is 2.6, and
        // the heights are -5.2, -2.6 and 0.
        digit.node().setLocalPosition(Vec2{cursor, -sag * static_cast<float>(len - 1 - i)});
        digit.node().setScale(style.scale);
        digit.setSprite(glyph.sprite);
        digit.setColor(style.color);
        digit.setEnabled(true);
    }

    baisoku = style.speed;
    time_ = updTime = 0;
    uptTimes = 0;
    setEnabled(true);
}

void DamegeText::onFrame() {
    updTime += platform::Clock::frameTime();
    if (updTime <= kStepSeconds) return;

    const float step = std::exchange(updTime, 0);
    time_ += step * baisoku;
    // Reaches 0 at a time_ of about 0.47, so at speed 1 the text lasts about half a second, and at
    // speed 2 about half of that.
    if (1 - 9.5f * time_ * time_ * time_ <= 0) return vanish();
    if (uptTimes < std::ssize(kSettlingScales)) settle();
    rise(step);
}

void DamegeText::settle() {
    // The index is raised here, before the test below, so the first two steps shake around tx and
    // the third only sets the final size.
    node().setScale(kSettlingScales[uptTimes++] * size);
    if (uptTimes < std::ssize(kSettlingScales)) {
        TransformExtension::SetPosX(node(), tx + platform::Random::range(-kShake, kShake));
    }
}

void DamegeText::rise(float seconds) {
    TransformExtension::PlusLocalPosY(node(), kRiseSpeed * seconds);
    // Leaves out the leftmost digit, which starts at height 0. The lower digits on the right rise
    // faster, and one that has passed 0 is set back to it on the next step.
    for (int i = 0; i < len - 1; ++i) {
        Node& digit = num19[i]->node();
        const float y = digit.localPosition().y;
        const float lift = seconds * static_cast<float>(len - i) * kStraighteningSpeed;
        TransformExtension::SetLocalPosY(digit, y < 0 ? y + lift : 0);
    }
}

void DamegeText::vanish() {
    for (int i = 0; i < len; ++i) num19[i]->setEnabled(false);
    setEnabled(false);
    ReturnPool();
}
