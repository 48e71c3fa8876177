/*
 * Sets up the four roots and the canvases under them, and keeps the registry through which
 * builders find each other's managers. Builders enrol managers and queue wirings while the tree
 * grows; finishWiring then runs the queue in the order it was filled.
 */
#include "scene/stage.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/log.h"
#include "platform/ui/build.h"

namespace scene {

using platform::Node;

Stage::Stage(Node& root)
    : shell(root.addChild("shell")),
      title(root.addChild("title")),
      game(root.addChild("game")),
      ads(root.addChild("ads")) {
    // Switched off before anything is added below, so what is built there stays inactive.
    game.setActive(false);
    ads.setActive(false);

    const auto addLayer = [this](Layer layer, Node& parent, std::string name) {
        layers_[layer] = &platform::addCanvas(parent, std::move(name), static_cast<int>(layer)).node();
    };
    addLayer(Layer::Title, title, "title canvas");
    addLayer(Layer::Hud, game, "hud canvas");
    addLayer(Layer::Lists, game, "lists canvas");
    addLayer(Layer::Windows, game, "windows canvas");
    addLayer(Layer::Messages, game, "messages canvas");
    addLayer(Layer::Ads, ads, "ads canvas");
    addLayer(Layer::Curtains, shell, "curtains canvas");
    addLayer(Layer::Quit, shell, "quit canvas");
}

// A wiring must not call later or link, as that would grow the vector during this loop.
void Stage::finishWiring() {
    // Each broken link is reported, not only the first.
    for (const auto& wiring : wirings_) platform::guarded(wiring);
}

void Stage::enrol(std::type_index type, void* manager) {
    if (!managers_.emplace(type, manager).second) throw std::logic_error(fmt::format("a second {}", type.name()));
}

void* Stage::find(std::type_index type) const {
    const auto found = managers_.find(type);
    if (found == managers_.end()) throw std::logic_error(fmt::format("the scene has no {}", type.name()));
    return found->second;
}

}  // namespace scene
