/*
 * Builds the window for a battle's result: a title, three figures in a row, a reward text and a
 * close button, with a shining chest above the panel. The labels go to one window object by
 * pointer, and the button's click returns to it.
 */
#include "scene/builders.h"
#include "scene/fanfare.h"
#include "scene/stage.h"
#include "screens/battle_result/select_one_window_housyu_kakutoku_window.h"

namespace scene {

using namespace platform;

void buildBattleResult(Stage& stage) {
    using Result = SelectOneWindow_HousyuKakutokuWindow;

    const Window frame = addWindow(stage.layer(Layer::Windows), "battle result", {546, 500}, {0, -50});
    addShiningChest(frame, "icons/timed_battle");
    auto& window = stage.add<Result>(frame.root);
    window.windowRTF = &frame.panel;
    window.titleText = &frame.title;

    // Holds all of the result except the close button, so hiding this node leaves the button in
    // place.
    Node& block = addRect(frame.body, "result");
    window.timeRankingResWindowObj = &block;
    window.resTitleText = &addLabel(block, "battle", Place::top(56), text::kStrong.sized(26));

    const Figure floor = addFigure(block, "battle floor", Place::box(0, 66, 140, 112));
    const Figure rank = addFigure(block, "battle rank", Place::box(148, 66, 140, 112));
    const Figure league = addFigure(block, "next league", Place::box(296, 66, 186, 112));
    // The captions are listed in the same order as the boxes, from left to right: floor, rank,
    // league.
    window.textLabelList = {&floor.caption, &rank.caption, &league.caption};
    window.resFloorText = &floor.value;
    window.resRankText = &rank.value;
    window.resLeagueText = &league.value;
    // The league's text is sized between 18 and 46 to fit its box, which is 186 wide.
    league.value.setAutoSize(18, 46);

    Node& well = addImage(block, "well", Place::top(132, {.top = 188}), sprite("ui/well")).node();
    window.resSetumeiRtx = &addLabel(well, "reward", Place::fill(10), text::kStrong.sized(30));

    ButtonW& close = addTextButton(frame.body, "close result", footerButton(0, 260), Tone::Gold);
    window.buttonText = close.buttonText;
    onClick(close, window, &Result::BUTTON_yes);
}

}  // namespace scene
