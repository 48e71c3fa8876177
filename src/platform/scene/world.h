#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/service.h"
#include "platform/time/task_scheduler.h"
#include "platform/time/tween.h"

namespace platform {

/// The scene tree and the frame that runs it. One exists at a time.
class World {
public:
    World();
    /// Disables and destroys every component, while all the others can still be reached.
    ~World();

    [[nodiscard]] static World& current();
    [[nodiscard]] static bool exists();

    [[nodiscard]] Node& root() const { return *root_; }
    /// Has `build` fill the root, then wakes all of it as one batch.
    void load(const std::function<void(Node& root)>& build);

    /// One frame, up to drawing: input; starts; physics steps; pointer events; answers; frame hooks, tasks and tweens;
    /// late hooks; destruction.
    void step();

    // App events. The host runs no frames while the app is paused.
    void setPaused(bool paused);
    [[nodiscard]] bool paused() const { return paused_; }
    /// The machine has slept: a resume without a pause, which would stamp over the time away.
    void wakeFromSleep();
    void setFocused(bool focused);
    void quit();

    [[nodiscard]] TaskScheduler& tasks() { return tasks_; }
    [[nodiscard]] TweenPlayer& tweens() { return tweens_; }

private:
    friend class Component;
    friend class Node;

    void admit(Component& component);
    void dismiss(Component& component);
    void list(Component& component);
    void unlist(Component& component, Component::Hook hook);

    void runStarts();
    void runHook(Component::Hook hook, void (Component::*method)());
    void broadcast(const std::function<void(Component&)>& event);
    void destroyDoomed();
    static void retire(Node& node);

    std::unique_ptr<Node> root_;
    TaskScheduler tasks_;
    TweenPlayer tweens_;

    std::vector<Handle<Component>> unstarted_;
    std::array<std::vector<Component*>, Component::kHookCount> hooks_;  // With gaps until the next pass.
    std::vector<Handle<Node>> doomed_;

    double physicsDebt_ = 0;
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace platform
