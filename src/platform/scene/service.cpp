#include "platform/scene/service.h"

#include <algorithm>
#include <vector>

#include "platform/log.h"

namespace platform {
namespace {

/// A service that goes away leaves a gap, since it may do so in another one's turn.
std::vector<Service*>& services() {
    static std::vector<Service*> all;
    return all;
}

}  // namespace

Service::Service(Phase phase) : phase_(phase) {
    services().push_back(this);
}

Service::~Service() {
    *std::ranges::find(services(), this) = nullptr;
}

void Service::updateAll(Phase phase) {
    auto& all = services();
    std::erase(all, nullptr);
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        if (all[i] && all[i]->phase_ == phase) guarded([&] { all[i]->update(); });
    }
}

}  // namespace platform
