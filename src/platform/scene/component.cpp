/*
 * Keeps a component's hooks in step with its own switch and its node's, by comparing the wanted
 * state with awake_ and running_, and lets its delayed calls lapse once it is destroyed.
 */
#include "platform/scene/component.h"

#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace platform {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Before Node::attach() has set the node, only the flag is kept; attach() then refreshes.
    if (node_) refresh();
}

void Component::run(Task task) {
    World::current().tasks().start(std::move(task), objectId());
}

void Component::after(float seconds, std::function<void()> callback, TimeBase base) {
    delayedCall(
        seconds,
        [id = objectId(), callback = std::move(callback)] {
            if (id.alive()) callback();
        },
        base);
}

void Component::refresh() {
    if (!awake_ && node_->activeInTree()) {
        // Set before the hook, so that a refresh from within onWake() does not wake it again.
        awake_ = true;
        guarded([this] { onWake(); });
    }
    if (running_ == (enabled_ && node_->activeInTree())) return;

    running_ = !running_;
    if (running_) {
        World::current().admit(*this);
        guarded([this] { onEnable(); });
    } else {
        World::current().dismiss(*this);
        guarded([this] { onDisable(); });
    }
}

void Component::drop(Hook hook) {
    World::current().unlist(*this, hook);
    hookSlots_[hook] = kNotOverridden;
}

}  // namespace platform
