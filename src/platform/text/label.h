#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/text_layout.h"
#include "platform/text/text_style.h"
#include "platform/ui/graphic.h"

namespace platform {

/// Text in the node's rectangle; markup.h lists the tags. It is laid out only when drawn or measured.
class Label : public Graphic {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// The text without its tags.
    [[nodiscard]] std::string plainText() const;

    [[nodiscard]] TextStyle style() const;
    void setStyle(const TextStyle& style);

    /// With auto-size, the largest size.
    [[nodiscard]] float fontSize() const { return style_.size; }
    void setFontSize(float size);
    void setAutoSize(float min, float max);
    void disableAutoSize();

    /// In hundredths of the font size.
    [[nodiscard]] float lineSpacing() const { return style_.lineSpacing; }
    void setLineSpacing(float spacing);

    void setAlign(Align align);
    void setBold(bool bold);
    void setEllipsis(bool ellipsis);

    /// The width that the text needs, at its full size, not to wrap.
    [[nodiscard]] float preferredWidth() const;
    /// The height that the text needs, at its full size, in the rectangle's present width.
    [[nodiscard]] float preferredHeight() const;

    /// Cut off, outside the rectangle, or broken in the middle of a word.
    [[nodiscard]] bool overflows() const { return layout().overflows; }
    /// Shows a character that the font lacks, or the stand-in for a text without a row.
    [[nodiscard]] bool isIncomplete() const;

    [[nodiscard]] const TextLayout& layout() const;

    void draw(DrawList& list, const Affine& toPixels, Color tint) const override;

private:
    /// A layout, with what it was made for besides the text and the style.
    struct Kept {
        TextLayout layout;
        Vec2 box;
        std::string locale;
    };

    template <class T>
    void restyle(T TextStyle::*field, T value);
    const TextLayout& layOut(std::optional<Kept>& kept, Vec2 box) const;

    std::string text_;
    TextStyle style_;
    mutable std::optional<Kept> shown_;
    mutable std::optional<Kept> measured_;
};

}  // namespace platform
