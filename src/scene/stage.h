#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/scene/node.h"

namespace scene {

/// The canvases, from back to front.
enum class Layer {
    Title,    ///< Under `title`.
    Hud,      ///< This and the next three are under `game`.
    Lists,    ///< The list sheet and the bottom menu.
    Windows,  ///< Among these, the one built later is in front.
    Messages,
    Ads,       ///< Under `ads`.
    Curtains,  ///< This and the next are under `shell`.
    Quit,
};

/// The scene while it is being built: its roots, and its managers by type.
///
/// The managers refer to each other in circles, so each file builds its own and names the fields to be linked. The
/// links are made when everything exists, and before anything wakes.
class Stage {
public:
    explicit Stage(platform::Node& root);

    /// What outlives the title, or must work during it.
    platform::Node& shell;
    /// Never runs together with `game`.
    platform::Node& title;
    /// Inactive until the title is tapped, as `ads` is.
    platform::Node& game;
    platform::Node& ads;

    [[nodiscard]] platform::Node& layer(Layer layer) const { return *layers_.at(layer); }

    /// Adds the scene's one `Manager` to `node`.
    template <class Manager>
    Manager& add(platform::Node& node) {
        Manager& manager = node.add<Manager>();
        enrol(typeid(Manager*), &manager);
        return manager;
    }

    /// The same, on a new child of `parent`.
    template <class Manager>
    Manager& add(platform::Node& parent, std::string name) {
        return add<Manager>(parent.addChild(std::move(name)));
    }

    /// Throws when it has not been added yet; inside `later` all have been.
    template <class Manager>
    [[nodiscard]] Manager& get() const {
        return *static_cast<Manager*>(find(typeid(Manager*)));
    }

    /// Will point each field at the manager of its type.
    template <class... Managers>
    void link(Managers*&... fields) {
        (later([this, &fields] { fields = &get<Managers>(); }), ...);
    }

    /// For wiring that needs a manager of another file. Capture components, never the builder's local values.
    void later(std::function<void()> wiring) { wirings_.push_back(std::move(wiring)); }

    void finishWiring();

private:
    void enrol(std::type_index type, void* manager);
    [[nodiscard]] void* find(std::type_index type) const;

    std::map<Layer, platform::Node*> layers_;
    std::map<std::type_index, void*> managers_;
    std::vector<std::function<void()>> wirings_;
};

}  // namespace scene
