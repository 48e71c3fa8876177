/*
 * Shows a number as digit sprites from the left, shifts the sign to centre it, and removes the
 * digits left over.
 */
#include "play/floors/floor_num.h"

#include <string>
#include <utility>

#include "foundation/util/transform_extension.h"
#include "platform/render/sprite_renderer.h"

namespace {

/// The sign's x that centres a number of one to four digits.
constexpr std::array<float, 4> kCentring{35, 20, 0, -15};

}  // namespace

void FloorNum::show(int number, std::span<const platform::Sprite* const> numSp) {
    const std::string text = std::to_string(number);
    // A number of more than four digits throws here; 42 puts the sign at x = 20.
    TransformExtension::SetLocalPosX(node(), kCentring.at(text.size() - 1));
    for (std::size_t place = 0; place < digits.size(); ++place) {
        if (place < text.size()) {
            digits[place]->setSprite(numSp[text[place] - '0']);
        } else {
            std::exchange(digits[place], nullptr)->node().destroy();
        }
    }
}
