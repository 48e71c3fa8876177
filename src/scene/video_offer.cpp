/*
 * Builds the offer to watch a video for a reward: the window, the flying cloud chest, and a link
 * from the debug panel to the same reward path. The window holds two bodies in one space, a plain
 * crystal offer and a table of odds for the blue crystal, and keeps both root nodes so that either
 * can be shown. WindowUIMana and MainGame must be on the stage beforehand, because they receive
 * the window and the chest.
 */
#include "ads/offers/douga_ad_kakunin_window.h"
#include "ads/offers/kumo_takarabako.h"
#include "foundation/debug/debug_func_mana.h"
#include "foundation/screen/camrra_script_ext.h"
#include "platform/render/sprite_renderer.h"
#include "play/effects/blue_suisyou_anime.h"
#include "play/hub/main_game.h"
#include "scene/builders.h"
#include "scene/draw_order.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/main_windows/window_ui_mana.h"

namespace scene {

using namespace platform;

namespace {

constexpr float kWindowWidth = 600;
// Height of the text at the top of the body; both offers begin at this line, so a taller text
// pushes them down together.
constexpr float kSetumeiHeight = 122;
constexpr Vec2 kRowSize{210, 52};
constexpr Vec2 kFirstRow{60, 104};

/// Lets the debug panel's button pay a video.
class DebugVideoReward final : public Component, public VideoRewardListener {
public:
    // Filled by buildVideoOffer straight after the component is added. The reward call uses it
    // without a check, so it must be set before the debug button can be pressed.
    WindowUIMana* windows = nullptr;

    ~DebugVideoReward() override {
        // Clears the shared pointer only while it still names this object, so that destroying an
        // old listener does not unhook one registered after it.
        if (DebugFuncMana::listener == this) DebugFuncMana::listener = nullptr;
    }

    void RewardCompletedSuccess(bool directSaiseiComp) override { windows->RewardCompletedSuccess(directSaiseiComp); }

private:
    void onWake() override { DebugFuncMana::listener = this; }
};

// Used by both offers; the button is returned so that each can store its caption under its own
// textList key, kWatch or kWatch2.
ButtonW& addWatchButton(Node& parent, DougaAdKakuninWindow& window) {
    ButtonW& button = addTextButton(parent, "watch video", footerButton(0, 300), Tone::Gold);
    addIcon(button.node(), "play", Place::at(Align::Left, {14, 3}, {34, 34}), sprite("icons/video"));
    onClick(button, window, &DougaAdKakuninWindow::BUTTON_Show);
    return button;
}

void addPlainOffer(DougaAdKakuninWindow& window, Node& body) {
    // Takes the same area as the odds offer, so one of the two has to be hidden.
    Node& plain = addRect(body, "plain offer", Place::fill({.top = kSetumeiHeight}));
    window.tuuzouObj = &plain;
    window.textList[DougaAdKakuninWindow::kReward] = &addLabel(plain, "reward caption", Place::top(30), text::kCaption);
    Node& well =
        addImage(plain, "reward well", Place::top(96, {.left = 140, .top = 32, .right = 140}), sprite("ui/well"))
            .node();
    addIcon(well, "crystal", Place::at(Align::Left, {24, 0}, {64, 64}), sprite("icons/crystal"));
    // The count is fixed text, unlike the captions in textList, which can be rewritten through the
    // window.
    addLabel(well, "reward count", Place::fill({.left = 96, .right = 16}), text::kValue.sized(40), "x 1");
    window.textList[DougaAdKakuninWindow::kWatch] = addWatchButton(plain, window).buttonRtx;
}

void addOdds(DougaAdKakuninWindow& window, Node& body) {
    Node& odds = addRect(body, "odds offer", Place::fill({.top = kSetumeiHeight}));
    window.aoiSuisyouObj = &odds;

    Node& icon = addImage(odds, "blue crystal", Place::box(8, 0, 84, 84), sprite("ui/icon_frame")).node();
    addIcon(icon, "icon", Place::fill(8), sprite("icons/item55"));
    window.AoiSuisyouHousyuIco = &icon;
    window.textList[DougaAdKakuninWindow::kItemLevel] = &addLabel(
        odds, "blue crystal level", Place::box(100, 20, 200, 44), text::kValue.sized(34).aligned(Align::Left));

    Node& table = addImage(odds, "odds well", Place::fill({.top = 92, .bottom = 96}), sprite("ui/well")).node();
    // A factory kept by the window, so rows can be added after building ends. It captures table by
    // reference, which stays good because the node belongs to the scene and not to this function.
    window.kakurituIcoAndTextP = [&table](Vec2 offset) {
        Node& row = addRect(table, "odds row",
                            Place::box(kFirstRow.x + offset.x, kFirstRow.y - offset.y - 70, kRowSize.x, kRowSize.y));
        Image& ico = addIcon(row, "odds icon", Place::at(Align::Left, {0, 0}, {46, 46}), sprite("icons/crystal"));
        Label& text = addLabel(row, "odds", Place::fill({.left = 52}), text::kStrong.sized(28).aligned(Align::Left));
        // Hands back the widgets to fill in; the crystal picture set above is a starting value
        // that the caller can replace through ico.
        return DougaAdKakuninWindow::OddsRow{&ico, &text};
    };
    window.textList[DougaAdKakuninWindow::kWatch2] = addWatchButton(odds, window).buttonRtx;
}

DougaAdKakuninWindow& addOfferWindow(Stage& stage) {
    const Window frame = addWindow(stage.layer(Layer::Windows), "video offer", {kWindowWidth, 420}, {0, 40});
    auto& window = stage.add<DougaAdKakuninWindow>(frame.root);
    stage.link(window.mainC);
    window.panel = &frame.panel;
    window.textList[DougaAdKakuninWindow::kTitle] = &frame.title;
    window.textList[DougaAdKakuninWindow::kSetumei] =
        &addLabel(frame.body, "offer text", Place::top(kSetumeiHeight), text::kBody.sized(26));
    addPlainOffer(window, frame.body);
    addOdds(window, frame.body);
    onClick(addCloseButton(frame.panel), window, &DougaAdKakuninWindow::BUTTON_Close);
    return window;
}

KumoTakarabako& addChest(Stage& stage) {
    Node& node = stage.game.addChild("cloud chest");
    node.setLocalPosition(Vec2{-2000, 0});  // Out of reach until it first comes.
    auto& chest = stage.add<KumoTakarabako>(node);
    chest.sp = &node.add<SpriteRenderer>(sprite("effects/cloud_chest"), order::kFlights);
    stage.link(chest.view, chest.windowUIMana);
    return chest;
}

}  // namespace

void buildVideoOffer(Stage& stage) {
    auto& windows = stage.get<WindowUIMana>();
    windows.dougaAdKakuninWindow = &addOfferWindow(stage);
    stage.link(windows.blueSuisyouAnime);
    stage.get<MainGame>().kumoTakarabakoC = &addChest(stage);
    // Kept on a node of its own under the game, so the debug link lasts as long as that node and
    // is undone by the destructor.
    stage.add<DebugVideoReward>(stage.game, "debug video reward").windows = &windows;
}

}  // namespace scene
