#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/rect_transform.h"

namespace platform {

/// Builds a subtree on the empty node that it is given, and returns the subtree's chief component.
template <class T>
using Prefab = std::function<T&(Node&)>;

/// A place in the scene tree. It owns its components and its children.
class Node final : public Object {
public:
    ~Node();

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree.

    Node& addChild(std::string name);

    /// Adds a child and has `prefab` build on it. Nothing in it wakes until the prefab has returned.
    template <std::invocable<Node&> Builder>
    decltype(auto) instantiate(std::string name, Builder&& prefab) {
        const Construction construction(addChild(std::move(name)));
        return prefab(construction.node);
    }

    [[nodiscard]] Node* parent() const { return parent_; }
    /// In sibling order, which is also the order in which a canvas draws them.
    [[nodiscard]] std::span<const std::unique_ptr<Node>> children() const { return children_; }
    /// The first node of that name below this one, active or not.
    [[nodiscard]] Node* find(std::string_view name) const;
    /// True for `ancestor` itself too.
    [[nodiscard]] bool isWithin(const Node& ancestor) const;

    /// Makes this the last child of `parent`, keeping its local transform.
    void setParent(Node& parent);
    void setSiblingIndex(int index);
    void moveToFront();
    [[nodiscard]] int siblingIndex() const;

    /// Removes the node with all that it owns at the end of the frame.
    void destroy();

    // The switch.

    void setActive(bool active);
    [[nodiscard]] bool active() const { return active_; }
    /// Active, and so is every node above it.
    [[nodiscard]] bool activeInTree() const { return activeInTree_; }

    // Components.

    /// On a node that is already active in the tree, the component wakes before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    [[nodiscard]] T* get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// On this node or the nearest one above it.
    template <class T>
    [[nodiscard]] T* getInParents() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }

    [[nodiscard]] std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // The transform. Depth (z) is carried for those who read it; it has no effect on drawing.

    [[nodiscard]] Vec3 localPosition() const;
    void setLocalPosition(Vec3 position);
    /// Keeps the depth, as the other setters that take two components do.
    void setLocalPosition(Vec2 position) { setLocalPosition(Vec3{position, position_.z}); }

    /// In the world.
    [[nodiscard]] Vec3 position() const;
    void setPosition(Vec3 position);
    void setPosition(Vec2 position);

    [[nodiscard]] Vec3 scale() const { return scale_; }
    void setScale(Vec3 scale);
    void setScale(Vec2 scale) { setScale(Vec3{scale, scale_.z}); }
    void setScale(float scale) { setScale(Vec2{scale}); }
    /// The product of the scales from the root down.
    [[nodiscard]] Vec3 worldScale() const;

    /// Local angles in degrees: z turns anticlockwise in the plane, x and y foreshorten.
    [[nodiscard]] Vec3 rotation() const { return rotation_; }
    void setRotation(Vec3 degrees);

    [[nodiscard]] const Affine& worldTransform() const;

    /// The node's rectangle, made empty and centred on first use.
    [[nodiscard]] RectTransform& rect();
    [[nodiscard]] const RectTransform& rect() const { return *rect_; }
    [[nodiscard]] bool hasRect() const { return rect_ != nullptr; }

private:
    friend class RectTransform;
    friend class World;

    /// Keeps a node out of the live tree for as long as it is being built.
    struct Construction {
        explicit Construction(Node& site);
        ~Construction();
        Node& node;
    };

    Node(std::string name, Node* parent);

    Component& attach(std::unique_ptr<Component> component);
    [[nodiscard]] std::unique_ptr<Node> detach();

    void refreshActivity();
    bool spreadActivity();
    void refreshComponents();

    [[nodiscard]] Affine localTransform() const;
    void markMoved();

    std::string name_;
    Node* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    std::unique_ptr<RectTransform> rect_;

    Vec3 position_{0};  // With a rectangle, x and y come from that instead.
    Vec3 scale_{1};
    Vec3 rotation_{0};
    mutable Affine world_;
    mutable bool moved_ = true;  // Below a moved node, all are.

    bool active_ = true;
    bool activeInTree_;
    bool withheld_ = false;  // Being built or being destroyed.
};

}  // namespace platform
