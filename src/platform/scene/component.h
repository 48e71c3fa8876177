#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/scene/handle.h"
#include "platform/time/clock.h"
#include "platform/time/task.h"

namespace platform {

class Node;

/// A piece of behaviour or looks on a node, made by Node::add. Its methods can be called before it wakes.
class Component : public Object {
public:
    virtual ~Component() = default;

    /// Not yet known in a constructor.
    [[nodiscard]] Node& node() const { return *node_; }

    void setEnabled(bool enabled);
    [[nodiscard]] bool enabled() const { return enabled_; }
    /// Enabled, on a node that is active in the tree.
    [[nodiscard]] bool isRunning() const { return running_; }
    [[nodiscard]] bool isAwake() const { return awake_; }

    /// Runs `task` up to its first wait. It goes on while this component is inactive, and ends with it.
    void run(Task task);
    /// Calls back once after `seconds`, also while this component is inactive, unless it has been destroyed.
    void after(float seconds, std::function<void()> callback, TimeBase base = TimeBase::Frame);

protected:
    Component() = default;

private:
    friend class Node;
    friend class World;

    enum Hook : std::uint8_t { kPhysics, kFrame, kLate, kHookCount };
    static constexpr int kUnlisted = -1;
    static constexpr int kNotOverridden = -2;

    /// When the node first becomes active in the tree, even if this component is disabled.
    virtual void onWake() {}
    /// Once, before the first of the three hooks below, and after every wake of the same batch.
    virtual void onStart() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Only for a component that woke.
    virtual void onDestroy() {}

    // A hook that is not overridden takes itself off the world's list for good, and costs nothing from then on.
    virtual void onPhysicsStep() { drop(kPhysics); }
    virtual void onFrame() { drop(kFrame); }
    virtual void onLateFrame() { drop(kLate); }

    // App events reach every component of an active node, enabled or not.
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}
    /// After every component has heard of a pause or the quit. No further frame may ever come.
    virtual void onSuspended() {}

    /// The node's world transform or rectangle has changed for the first time since somebody read the transform.
    /// Only make a note here: the tree is in the middle of a change.
    virtual void onMoved() {}

    /// Wakes, enables or disables the component, to match its own switch and its node's.
    void refresh();
    void drop(Hook hook);

    Node* node_ = nullptr;
    std::array<int, kHookCount> hookSlots_{kUnlisted, kUnlisted, kUnlisted};
    bool enabled_ = true;
    bool running_ = false;
    bool awake_ = false;
    bool started_ = false;
};

}  // namespace platform
