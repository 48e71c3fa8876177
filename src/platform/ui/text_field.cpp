/*
 * Edits a text at a caret and shows both through a label. While the field has focus, each frame
 * applies the typed items in order, moves the blink on and lays the text out again; a press
 * outside drops the focus before that frame's typing is read. The caret position counts
 * characters, not bytes, so an edit decodes the UTF-8 text, changes it and encodes it again.
 */
#include "platform/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/text/utf8.h"
#include "platform/time/clock.h"

namespace platform {
namespace {

constexpr float kBlinkSeconds = 1.1f;

// In ems from the baseline.
constexpr float kCaretTop = 0.95f;
constexpr float kCaretHeight = 1.15f;

}  // namespace

void TextField::setText(std::string_view text) {
    text_ = utf8::substring(text, 0, limit);
    cursor_ = utf8::length(text_);
    show();
}

void TextField::onFrame() {
    if (!focused_) return;
    const InputState& input = Input::state();
    if (input.primary.pressed && !node().rect().world().contains(input.pointer)) return setFocused(false);

    // Comparing the text before and after gives one call for a frame with several keys, and none
    // when they cancel out.
    const std::string before = text_;
    for (const auto& typed : input.typed) {
        if (const EditKey* key = std::get_if<EditKey>(&typed)) {
            press(*key);
        } else {
            type(std::get<std::string>(typed));
        }
    }
    // Typing restarts the blink, so the caret stays visible while the player types.
    blinkTime_ = input.typed.empty() ? std::fmod(blinkTime_ + Clock::frameTime(), kBlinkSeconds) : 0;
    show();
    if (text_ != before && onChanged) onChanged(text_);
}

void TextField::setFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    blinkTime_ = 0;
    if (!focused) Input::textEntry.reset();
    show();
}

void TextField::type(std::string_view typed) {
    std::u32string characters = utf8::decode(text_);
    // The inner min keeps the unsigned difference from wrapping when the text is already over the
    // limit. With a limit of 10 and 8 characters, typing 5 adds the first 2.
    const std::u32string added = utf8::decode(typed).substr(0, limit - std::min(limit, characters.size()));
    text_ = utf8::encode(characters.insert(cursor_, added));
    cursor_ += added.size();
}

void TextField::press(EditKey key) {
    std::u32string characters = utf8::decode(text_);
    switch (key) {
        // Returns at once, because type has already written the text and the encode below would
        // put the old characters back.
        case EditKey::Enter: return type("\n");
        case EditKey::Backspace:
            if (cursor_ > 0) characters.erase(--cursor_, 1);
            break;
        case EditKey::Delete: characters.erase(cursor_, 1); break;
        case EditKey::Left: cursor_ -= std::min<std::size_t>(cursor_, 1); break;
        case EditKey::Right: cursor_ = std::min(cursor_ + 1, characters.size()); break;
        case EditKey::Home: cursor_ = 0; break;
        case EditKey::End: cursor_ = characters.size(); break;
    }
    text_ = utf8::encode(characters);
}

void TextField::show() {
    const std::string composition = focused_ ? Input::state().composition : "";
    // The unfinished composition appears at the caret but stays out of text_ until it arrives as
    // typed text.
    label->setText(utf8::substring(text_, 0, cursor_) + composition + utf8::substring(text_, cursor_));
    if (placeholder) placeholder->setVisible(label->text().empty());

    RectTransform& lines = label->node().rect();
    // The height has to be set before placeCaret, which reads it to limit the scrolling.
    lines.setSizeDelta({lines.sizeDelta().x, label->preferredHeight()});
    caret->setActive(focused_ && blinkTime_ < kBlinkSeconds / 2);
    if (focused_) placeCaret(cursor_ + utf8::length(composition));
}

void TextField::placeCaret(std::size_t character) {
    const TextLayout& layout = label->layout();
    const auto next = std::ranges::lower_bound(layout.marks, character, {}, &TextLayout::Mark::character);
    const Vec2 top = (next == layout.marks.end() ? layout.end : next->pen) + Vec2(0, kCaretTop * layout.fontSize);
    const float height = kCaretHeight * layout.fontSize;
    caret->rect().setAnchoredPosition(top).setSizeDelta({caret->rect().sizeDelta().x, height});

    // The lines move no further than it takes to keep the caret in the box.
    RectTransform& lines = label->node().rect();
    // The least shift that brings the caret's bottom into the box: a caret 20 high whose top is at
    // -120, in a box 100 high, needs 20 + 120 - 100 = 40. The largest shift is -top.y, here 120,
    // which would put the caret at the box's top edge.
    const float least = std::max(height - top.y - node().rect().size().y, 0.0f);
    const float most = std::max(lines.size().y - node().rect().size().y, 0.0f);
    lines.setAnchoredPosition({0, std::max(std::min({lines.anchoredPosition().y, -top.y, most}), least)});
    Input::textEntry = caret->rect().world();
}

}  // namespace platform
