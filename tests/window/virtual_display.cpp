#include "window/virtual_display.h"

#include <cstddef>
#include <string>

#include "platform/host/assets.h"

namespace platform {

Picture grab(glm::ivec2 corner, glm::ivec2 size) {
    // The file ends with the pixels, as blue, green, red and a spare byte.
    const std::string file = readDataFile("Xvfb_screen0");
    const auto* display =
        reinterpret_cast<const Pixel*>(file.data() + file.size()) - std::ptrdiff_t{kDisplay.x} * kDisplay.y;
    Picture picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Pixel swapped = display[(corner.y + y) * kDisplay.x + corner.x + x];
            picture.at(x, y) = {swapped.b, swapped.g, swapped.r, 255};
        }
    }
    return picture;
}

}  // namespace platform
