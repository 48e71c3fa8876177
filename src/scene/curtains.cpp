/*
 * Builds two veils that cover the whole curtain layer, each with a plate that holds a turning
 * spinner and a line of text. Both are made by the same template and start out hidden.
 */
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/framework/all_loading_screen.h"
#include "screens/framework/load_back_canvas.h"

namespace scene {

using namespace platform;

namespace {

// Takes its angle from the clock instead of adding steps, so uneven frames cause no drift. One
// turn lasts 360 / 300 = 1.2 s, and at 10 s the angle is -3000 reduced to -120.
class Spinner final : public Component {
    static constexpr double kDegreesPerSecond = -300;

    void onFrame() override { node().setRotation({0, 0, std::fmod(Clock::time() * kDegreesPerSecond, 360)}); }
};

// `Curtain` must be a component with a `loadText` pointer to a label.
template <class Curtain>
void addCurtain(Stage& stage, std::string name) {
    Node& veil = addPanel(stage.layer(Layer::Curtains), std::move(name), Place::fill(), color::kVeil).node();
    veil.setActive(false);

    Node& plate = addImage(veil, "plate", Place::center({400, 190}), sprite("ui/plain"), color::kNight).node();
    addImage(plate, "spinner", Place::center({64, 64}, {0, 34}), sprite("ui/spinner"), color::kGold)
        .node()
        .add<Spinner>();
    stage.add<Curtain>(veil).loadText = &addLabel(plate, "text", Place::bottom(48, {.bottom = 22}), text::kStrong);
}

}  // namespace

void buildCurtains(Stage& stage) {
    addCurtain<LoadBackCanvas>(stage, "curtain");
    addCurtain<AllLoadingScreen>(stage, "loading screen");
}

}  // namespace scene
