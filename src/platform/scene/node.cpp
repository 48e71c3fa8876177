/*
 * Keeps the scene tree and the two things that flow down it: activity, which is pushed to the
 * subtree at once, and world transforms, which are only marked stale and computed when read. A
 * change of switch or parent first spreads activeInTree_ and then lets the components catch up
 * through their hooks. Moving, scaling or turning a node marks it and all below it, and
 * worldTransform() clears the marks from the top down to the node asked about.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

Node::Node(std::string name, Node* parent)
    : name_(std::move(name)), parent_(parent), activeInTree_(!parent || parent->activeInTree_) {}

Node::~Node() = default;

Node::Construction::Construction(Node& site) : node(site) {
    // With the node inactive in the tree, components and children added to it stay asleep until
    // the destructor lifts this.
    node.withheld_ = true;
    node.refreshActivity();
}

Node::Construction::~Construction() {
    if (std::uncaught_exceptions() > 0) return;  // What is half built must not wake.
    node.withheld_ = false;
    node.refreshActivity();
}

Node& Node::addChild(std::string name) {
    return *children_.emplace_back(std::unique_ptr<Node>(new Node(std::move(name), this)));
}

Node* Node::find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* below = child->find(name)) return below;
    }
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::setParent(Node& parent) {
    if (parent.isWithin(*this)) throw std::logic_error("a node cannot become its own descendant");
    // detach() looks the node up among the children of parent_, so it has to run before parent_
    // changes.
    std::unique_ptr<Node> self = detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    // Marked before the hooks run, so that they read the transform under the new parent.
    markMoved();
    refreshActivity();
}

void Node::setSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::unique_ptr<Node> self = detach();
    // The index counts without the node itself: in A B C, moving A to 1 gives B A C. That is also
    // why moveToFront() can pass the full count and rely on the clamp.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Node::moveToFront() {
    setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

int Node::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::destroy() {
    World::current().doomed_.emplace_back(*this);
}

std::unique_ptr<Node> Node::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

Component& Node::attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // refresh() reads node_, and its hooks may look for the component on the node, so both the
    // listing and this come first.
    attached.node_ = this;
    attached.refresh();
    return attached;
}

void Node::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    refreshActivity();
}

// The whole subtree learns its new state before any hook runs, so that every hook sees a consistent tree.
void Node::refreshActivity() {
    if (spreadActivity()) refreshComponents();
}

bool Node::spreadActivity() {
    const bool inTree = active_ && !withheld_ && (!parent_ || parent_->activeInTree_);
    // A node's state reaches its children only through activeInTree_, so if that stays the same,
    // nothing below needs a visit.
    if (inTree == activeInTree_) return false;
    activeInTree_ = inTree;
    for (const auto& child : children_) child->spreadActivity();
    return true;
}

// Hooks may add components, and add or reorder children, while this runs.
void Node::refreshComponents() {
    // By index, because a hook that adds a component may move the vector's storage.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
    for (std::size_t i = 0; i < children_.size();) {
        Node* child = children_[i].get();
        if (child->active_) child->refreshComponents();
        // The pointer is only compared. After a reordering the scan starts over, and children
        // already done are unharmed, as refresh() does nothing when the state already matches.
        const bool reordered = i >= children_.size() || children_[i].get() != child;
        i = reordered ? 0 : i + 1;
    }
}

Vec3 Node::localPosition() const {
    return rect_ ? Vec3{rect_->anchorPoint() + rect_->anchoredPosition_, position_.z} : position_;
}

void Node::setLocalPosition(Vec3 position) {
    position_ = position;
    // With the anchor point at (100, 50), a position of (130, 40) is stored as (30, -10).
    if (rect_) rect_->anchoredPosition_ = Vec2{position} - rect_->anchorPoint();
    markMoved();
}

Vec3 Node::position() const {
    float depth = 0;
    for (const Node* node = this; node; node = node->parent_) depth += node->position_.z;
    return {worldTransform().origin, depth};
}

void Node::setPosition(Vec3 position) {
    // Depths simply add up: under a parent at 2, a depth of 5 is stored as 3. It is set first
    // because the call below keeps the z it finds.
    position_.z = parent_ ? position.z - parent_->position().z : position.z;
    setPosition(Vec2{position});
}

void Node::setPosition(Vec2 position) {
    setLocalPosition(parent_ ? parent_->worldTransform().inversePoint(position) : position);
}

void Node::setScale(Vec3 scale) {
    if (scale_ == scale) return;
    scale_ = scale;
    markMoved();
}

Vec3 Node::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

void Node::setRotation(Vec3 degrees) {
    rotation_ = degrees;
    markMoved();
}

const Affine& Node::worldTransform() const {
    if (moved_) {
        world_ = parent_ ? parent_->worldTransform() * localTransform() : localTransform();
        moved_ = false;
    }
    return world_;
}

RectTransform& Node::rect() {
    if (!rect_) {
        rect_ = std::make_unique<RectTransform>(*this);
        // The old position now counts from the centre of the parent's rectangle, which is the
        // parent's origin only if its pivot is central.
        rect_->anchoredPosition_ = Vec2{position_};
        markMoved();
    }
    return *rect_;
}

Affine Node::localTransform() const {
    const Affine placed{{scale_.x, 0}, {0, scale_.y}, Vec2{localPosition()}};
    if (rotation_ == Vec3{0}) return placed;

    const Vec3 radians = rotation_ * kRadiansPerDegree;
    const Vec2 foreshortening{std::cos(radians.y), std::cos(radians.x)};
    const Vec2 turned{std::cos(radians.z), std::sin(radians.z)};
    // The foreshortening acts after the turn, along the parent's axes. With y at 60 degrees and z
    // at 90, the x axis becomes (0, 1) at full length and the y axis (-0.5, 0).
    return {turned * foreshortening * scale_.x, Vec2{-turned.y, turned.x} * foreshortening * scale_.y, placed.origin};
}

void Node::markMoved() {
    // A stale node has only stale ones below it, so the walk can stop here. It also means that
    // onMoved() is not repeated until someone has read the transform.
    if (moved_) return;
    moved_ = true;
    for (const auto& component : components_) component->onMoved();
    for (const auto& child : children_) child->markMoved();
}

}  // namespace platform
