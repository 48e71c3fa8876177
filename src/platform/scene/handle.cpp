/*
 * Tells live objects from destroyed ones by a generation count for each slot. An Id is alive while
 * its generation equals its slot's.
 */
#include "platform/scene/handle.h"

#include <vector>

namespace platform {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{1};  // Slot 0 is never given out, so the default Id is dead.
    std::vector<std::uint32_t> free;
};

Slots& slots() {
    static Slots instance;
    return instance;
}

}  // namespace

bool Object::Id::alive() const {
    return slots().generations[slot] == generation;
}

Object::Object() {
    auto& [generations, free] = slots();
    if (free.empty()) {
        free.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    id_ = {free.back(), generations[free.back()]};
    free.pop_back();
}

Object::~Object() {
    // This ends every Id of the object before its slot can be reused: {5, 1} is dead once slot 5
    // counts 2.
    ++slots().generations[id_.slot];
    slots().free.push_back(id_.slot);
}

}  // namespace platform
