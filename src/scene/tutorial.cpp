#include "platform/render/sprite_renderer.h"
#include "scene/builders.h"
#include "scene/draw_order.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/tutorial/top_floor_logo.h"
#include "screens/tutorial/tutorial_manager.h"

namespace scene {

using namespace platform;

namespace {

void addHint(Stage& stage) {
    auto& tutorial = stage.add<TutorialManager>(addRect(stage.layer(Layer::Lists), "tutorial"));
    stage.link(tutorial.mainC);
    // Behind the list sheet: an open list hides a hint that would cover its rows.
    tutorial.node().setSiblingIndex(0);

    // The hint stands on its pivot, 90 to the right of what the tail points at.
    Node& hint = addRect(tutorial.node(), "hint", Place::at(Align::Bottom, {0, 0}, {340, 90}));
    hint.setActive(false);
    springsIn(hint);
    Node& bubble = addImage(hint, "bubble", Place::fill({.top = -12, .bottom = 12}), sprite("ui/bubble")).node();
    addImage(bubble, "tail", Place::at(Align::Bottom, {-90, -24}, {44, 32}), sprite("ui/bubble_tail"));

    const Place inside = Place::fill({.left = 16, .top = 8, .right = 16, .bottom = 10});
    tutorial.objRT = &hint;
    tutorial.objText = &addLabel(bubble, "hint text", inside, text::kStrong.tinted(color::kPlum));
}

void addTopFloorSign(Stage& stage) {
    auto& sign = stage.add<TopFloorLogo>(stage.game, "top floor sign");
    sign.node().setActive(false);
    // A little lower than its node, so that the HUD leaves the crown free when the view is at the top.
    Node& picture = sign.node().addChild("picture");
    picture.setLocalPosition(Vec2{0, -24});
    sign.sr = &picture.add<SpriteRenderer>(sprite("ui/top_floor_ja"), order::kSigns);
    sign.engSP = &sprite("ui/top_floor_en");
    stage.link(sign.gameCamera);
}

}  // namespace

void buildTutorial(Stage& stage) {
    addHint(stage);
    addTopFloorSign(stage);
}

}  // namespace scene
