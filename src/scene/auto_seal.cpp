/*
 * Builds a window that shows a seal floor beside a top floor, with a slider under them and a
 * warning under that. One AutoHuinOpWindow receives pointers to the labels and the slider, and the
 * close button calls back into the same object. That object has to be added before addSealSlider
 * runs, because the slider and its ticks are stored in its fields.
 */
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/auto_seal/auto_huin_op_window.h"

namespace scene {

using namespace platform;

namespace {

void addSealSlider(AutoHuinOpWindow& window, Node& body) {
    Node& well = addImage(body, "well", Place::top(140, {.top = 260}), sprite("ui/well")).node();
    window.slider =
        &addSlider(well, "seal slider", Place::center({500, 96}, {0, -20}),
                   {sprite("ui/gauge_back"), sprite("ui/gauge_fill"), sprite("ui/slider_knob"), color::kCyan});
    // The slider must exist by now, as each tick becomes a child of its node. All ticks get the
    // same place, so this loop does not spread them along the gauge.
    for (Label*& tick : window.ticks) {
        tick = &addLabel(window.slider->node(), "tick", Place::center({84, 60}),
                         text::kStrong.sized(24).tinted(color::kPale).aligned(Align::Top));
    }
}

}  // namespace

void buildAutoSeal(Stage& stage) {
    const Window frame = addWindow(stage.layer(Layer::Windows), "auto seal", {660, 664});
    frame.veil.setAlpha(0);  // It stands on the back wall.
    auto& window = stage.add<AutoHuinOpWindow>(frame.root);
    stage.link(window.mainC);
    window.titleText = &frame.title;

    Node& plate = addImage(frame.body, "plate", Place::box(0, 6, 108, 108), sprite("ui/icon_frame")).node();
    addIcon(plate, "icon", Place::fill(12), sprite("icons/upgrade12"));
    window.setumeiText = &addLabel(frame.body, "explanation", Place::top(120, {.left = 128}),
                                   text::kBody.sized(26).aligned(Align::Left));

    // Two boxes of 292 with a gap of 12: the second starts at 304 and ends at 596. Both end at 136
    // + 112 = 248, which leaves 12 above the slider's well at 260.
    const Figure sealed = addFigure(frame.body, "seal floor", Place::box(0, 136, 292, 112));
    const Figure top = addFigure(frame.body, "top floor", Place::box(304, 136, 292, 112));
    window.huinLabelText = &sealed.caption;
    window.HuiinFloor = &sealed.value;
    window.bestFloorLabelText = &top.caption;
    window.bestFloor = &top.value;

    addSealSlider(window, frame.body);
    window.tyuui = &addLabel(frame.body, "warning", Place::top(80, {.top = 410}), text::kNote.sized(24));
    onClick(addTextButton(frame.body, "close seal", footerButton(0, 260), Tone::Gold, "閉じる"), window,
            &AutoHuinOpWindow::BUTTON_Close);
}

}  // namespace scene
