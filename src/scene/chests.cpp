/*
 * Builds two reward windows: one offers a column of cards to choose from, the other shows a single
 * item with its name and description. Each is a frame plus a window object that keeps pointers to
 * the parts whose content changes. A tap on a card reports the card's number to the gold chest
 * window, and the cards and the item burst in through the fanfare helpers.
 */
#include <fmt/format.h>

#include "scene/builders.h"
#include "scene/fanfare.h"
#include "scene/stage.h"
#include "screens/chests/gold_item_get_window.h"
#include "screens/chests/item_get_window.h"

namespace scene {

using namespace platform;

namespace {

constexpr float kChoiceHeight = 156;
// The distance from one card's top to the next, 156 + 14 = 170. Card 0 starts at 8 and card 1 at
// 178.
constexpr float kChoicePitch = kChoiceHeight + 14;

// Builds card `num` and returns pointers to its changeable parts, which the caller stores under
// the same number.
GoldItemGetWindow::Choice addChoice(GoldItemGetWindow& window, Node& body, int num) {
    const auto order = static_cast<float>(num);
    const Place place = Place::top(kChoiceHeight, {.left = 8, .top = 8 + order * kChoicePitch, .right = 8});
    // The burst scales the card, so the pivot is moved to its middle. Otherwise the card would not
    // grow from its own centre.
    Button& button = addBareButton(body, fmt::format("offer {}", num), place.pivotedAt({0.5f, 0.5f}), Tone::Cream);
    // The number is captured by value, because each card needs its own. The window is captured by
    // reference and must live as long as the button.
    button.onClick = [&window, num] { window.buttonOn(num); };
    Node& card = button.node();
    // Later cards wait longer: card 0 starts after 0.1 s and card 1 after 0.2 s.
    burstsIn(card, 0.1f + 0.1f * order);

    constexpr Style kDark = text::kBody.tinted(color::kPlum).aligned(Align::TopLeft);
    Node& plate = addImage(card, "plate", Place::box(16, 14, 122, 122), sprite("ui/icon_frame")).node();
    return {
        .button = &button,
        .ico = &addIcon(plate, "icon", Place::center({96, 96}), sprite("icons/item0")),
        .icoNum = &addLabel(plate, "levels", Place::at(Align::BottomRight, {4, -8}, {110, 54}),
                            text::kValue.sized(36).aligned(Align::Right).outlined(5)),
        .name = &addLabel(card, "name", Place::top(48, {.left = 156, .top = 12, .right = 16}),
                          text::kTitle.tinted(color::kPlum).aligned(Align::Left)),
        .setumei = &addLabel(card, "description", Place::fill({156, 62, 16, 16}), kDark.sized(24)),
    };
}

void addGoldChestWindow(Stage& stage) {
    const Window frame = addWindow(stage.layer(Layer::Windows), "gold chest", {690, 608}, {0, -80}, "ui/window_gold1");
    frame.veil.setAlpha(0);  // It stands on the back wall.

    auto& window = stage.add<GoldItemGetWindow>(frame.root);
    stage.link(window.kakeraParaMana, window.windowUIMana, window.skillKakeraGraMane);
    window.titleText = &frame.title;
    window.windowImage = frame.panel.get<Image>();
    // The frame was built with the LV1 picture, and the chest below starts with its LV1 picture
    // too, so the two agree before anything swaps them.
    window.windowSpriteLV1 = &sprite("ui/window_gold1");
    window.windowSpriteLV2 = &sprite("ui/window_gold2");
    window.chestSpriteLV1 = &sprite("icons/chest_gold_open");
    window.chestSpriteLV2 = &sprite("icons/chest_gold2_open");
    window.chestImage = &addShiningChest(frame, "icons/chest_gold_open");
    for (int num = 0; num < GoldChestOffer::kSlotCount; ++num) window.choices[num] = addChoice(window, frame.body, num);
}

void addItemWindow(Stage& stage) {
    const Window frame = addWindow(stage.layer(Layer::Windows), "item window", {620, 680}, {0, -20});
    auto& window = stage.add<ItemGetWindow>(frame.root);
    window.titleText = &frame.title;

    Node& showcase = addRect(frame.body, "showcase", Place::top(270));
    Node& shine = addShine(showcase, Place::center({380, 380}));
    window.icoImage = &addIcon(shine, "item", Place::center({168, 168}), sprite("icons/item0"));
    // The icon is a child of the shine, which has a burst of its own without delay. The two scales
    // multiply, so the item appears slightly after the light.
    burstsIn(window.icoImage->node(), 0.1f);

    window.nameText =
        &addLabel(frame.body, "item name", Place::top(56, {.top = 268}), text::kValue.sized(38).outlined());
    Node& well = addImage(frame.body, "well", Place::fill({.top = 332, .bottom = 96}), sprite("ui/well")).node();
    window.setumeiText = &addLabel(well, "description", Place::fill({18, 10, 18, 10}), text::kBody.sized(27));
    onClick(addTextButton(frame.body, "close item", footerButton(0, 260), Tone::Gold, "閉じる"), window,
            &ItemGetWindow::BUTTON_Close);
}

}  // namespace

void buildChests(Stage& stage) {
    addGoldChestWindow(stage);
    addItemWindow(stage);
}

}  // namespace scene
