/*
 * Runs the saved restorers; the function-local list lets statics in any file register during
 * startup.
 */
#include "platform/scene/world_values.h"

namespace platform {

void WorldValues::restoreAll() {
    for (const auto& restore : restorers()) restore();
}

std::vector<std::function<void()>>& WorldValues::restorers() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace platform
