/*
 * Runs one frame of the node tree at a time: starts, hooks, tasks, tweens and services in a fixed
 * order, then the destruction of what was doomed meanwhile. Components come in through admit(),
 * wait in unstarted_ until runStarts() lists them, and leave through dismiss(), which only blanks
 * their slots so that a running pass keeps its indices. App events go through broadcast() instead,
 * which walks the tree and also reaches awake components that have not started.
 */
#include "platform/scene/world.h"

#include <stdexcept>
#include <utility>

#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/world_values.h"

namespace platform {
namespace {

World* currentWorld = nullptr;

// Takes a node before its children; when `enter` refuses a node, its whole subtree is left out.
template <class Filter>
void collect(const Node& node, Filter enter, std::vector<Component*>& found) {
    if (!enter(node)) return;
    for (const auto& component : node.components()) {
        if (component->isAwake()) found.push_back(component.get());
    }
    for (const auto& child : node.children()) collect(*child, enter, found);
}

/// The components that have woken, in tree order, of the nodes that `enter` accepts.
template <class Filter>
std::vector<Component*> awakeComponents(const Node& top, Filter enter) {
    std::vector<Component*> found;
    collect(top, enter, found);
    return found;
}

}  // namespace

World::World() : root_(new Node("root", nullptr)) {
    // Throwing here means that this object's destructor never runs, so currentWorld keeps pointing
    // at the world that exists.
    if (currentWorld) throw std::logic_error("a world already exists");
    currentWorld = this;
    Clock::restart();
}

World::~World() {
    // The onDestroy calls come before any node is freed, and currentWorld is cleared only after
    // the nodes, so that code run by their destruction can still call current().
    retire(*root_);
    tweens_.clear();
    tasks_.clear();
    root_.reset();
    currentWorld = nullptr;
    WorldValues::restoreAll();
}

World& World::current() {
    if (!currentWorld) throw std::logic_error("no world exists");
    return *currentWorld;
}

bool World::exists() {
    return currentWorld != nullptr;
}

void World::load(const std::function<void(Node&)>& build) {
    const Node::Construction construction(*root_);
    build(*root_);
}

void World::step() {
    Clock::beginFrame();
    Input::beginFrame();
    runStarts();

    // The debt carries over between frames: with a step of 0.02 and a frame of 0.05 this runs
    // twice and leaves 0.01. A frame that leaves the debt below one step runs no physics.
    for (physicsDebt_ += Clock::frameTime(); physicsDebt_ >= Clock::kPhysicsStep; physicsDebt_ -= Clock::kPhysicsStep) {
        Clock::setInPhysicsStep(true);
        runHook(Component::kPhysics, &Component::onPhysicsStep);
        tasks_.resume(TaskPhase::Physics);
        Clock::setInPhysicsStep(false);
    }

    Service::updateAll(Service::Phase::Pointer);
    Service::updateAll(Service::Phase::Answers);

    runHook(Component::kFrame, &Component::onFrame);
    tasks_.resume(TaskPhase::Frame);
    tweens_.advance();

    runHook(Component::kLate, &Component::onLateFrame);
    tasks_.resume(TaskPhase::Late);

    destroyDoomed();
    Service::updateAll(Service::Phase::End);
}

void World::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    if (paused) {
        Input::releaseAll();
    } else {
        Clock::skipFrameTime();
    }
    // Every component gets onPause before the first one gets onSuspended.
    broadcast([paused](Component& component) { component.onPause(paused); });
    if (paused) broadcast([](Component& component) { component.onSuspended(); });
}

void World::wakeFromSleep() {
    // While paused, the later setPaused(false) skips the time and announces the resume.
    if (paused_) return;
    Clock::skipFrameTime();
    broadcast([](Component& component) { component.onPause(false); });
}

void World::setFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    if (!focused) Input::releaseAll();
    broadcast([focused](Component& component) { component.onFocus(focused); });
}

void World::quit() {
    broadcast([](Component& component) { component.onQuit(); });
    broadcast([](Component& component) { component.onSuspended(); });
}

void World::admit(Component& component) {
    if (component.started_) {
        list(component);
    } else {
        unstarted_.emplace_back(component);
    }
}

void World::dismiss(Component& component) {
    for (const auto hook : {Component::kPhysics, Component::kFrame, Component::kLate}) unlist(component, hook);
}

void World::list(Component& component) {
    for (std::size_t hook = 0; hook < hooks_.size(); ++hook) {
        // Only a slot marked kUnlisted is filled, so listing a component twice adds no second
        // entry.
        if (component.hookSlots_[hook] != Component::kUnlisted) continue;
        component.hookSlots_[hook] = static_cast<int>(hooks_[hook].size());
        hooks_[hook].push_back(&component);
    }
}

void World::unlist(Component& component, Component::Hook hook) {
    int& slot = component.hookSlots_[hook];
    if (slot >= 0) hooks_[hook][std::exchange(slot, Component::kUnlisted)] = nullptr;
}

void World::runStarts() {
    // An onStart may admit further components; they land in the emptied unstarted_ and start in
    // the next round of this loop.
    while (!unstarted_.empty()) {
        for (const Handle<Component>& handle : std::exchange(unstarted_, {})) {
            Component* component = handle.get();
            // Drops components that are gone, not running, or already started through an earlier
            // entry. One that is not running has to be admitted again to get its start.
            if (!component || !component->running_ || component->started_) continue;
            // Marked and listed before onStart, so that a dismiss() from inside it finds the slots
            // to blank.
            component->started_ = true;
            list(*component);
            guarded([component] { component->onStart(); });
        }
    }
}

void World::runHook(Component::Hook hook, void (Component::*method)()) {
    runStarts();

    std::vector<Component*>& listed = hooks_[hook];
    // Closes the gaps before the pass and renumbers: [A, null, B] becomes [A, B], and B's slot
    // goes from 2 to 1.
    if (std::erase(listed, nullptr) > 0) {
        for (int slot = 0; Component * component : listed) component->hookSlots_[hook] = slot++;
    }
    // Whatever joins during this pass waits for the next one.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        if (Component* component = listed[i]) guarded([&] { (component->*method)(); });
    }
}

void World::broadcast(const std::function<void(Component&)>& event) {
    for (Component* component : awakeComponents(*root_, [](const Node& node) { return node.activeInTree(); })) {
        guarded([&] { event(*component); });
    }
}

// Repeats until onDestroy calls doom nothing more. A handle is empty when its node went earlier,
// by a second entry or along with its parent.
void World::destroyDoomed() {
    while (!doomed_.empty()) {
        for (const Handle<Node>& node : std::exchange(doomed_, {})) {
            if (!node) continue;
            retire(*node);
            node->detach().reset();
        }
    }
}

void World::retire(Node& node) {
    node.withheld_ = true;
    node.refreshActivity();
    // The node has just been withheld, so a filter on activity would miss its components; this one
    // accepts every node.
    for (Component* component : awakeComponents(node, [](const Node&) { return true; })) {
        guarded([component] { component->onDestroy(); });
    }
}

}  // namespace platform
