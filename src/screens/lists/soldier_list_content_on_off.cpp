/*
 * Paints a soldier's row in one of two complete colour sets, and separately shows or hides its
 * switch. The two are independent: hiding the switch leaves the painted state as it was.
 */
#include "screens/lists/soldier_list_content_on_off.h"

#include <utility>

#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

using platform::Color;

namespace {

struct RowColors {
    Color content;
    Color gauge;
    Color gaugeBack;
    Color onoff;
    Color cross;
};

constexpr RowColors kOn{
    .content = Color::rgb(0x687487),
    .gauge = Color::rgb(0x7cceff),
    .gaugeBack = Color::rgb(0x2045b0),
    .onoff = {0.8f, 0.8f, 0.8f},
    .cross = {0.1f, 0.1f, 0.1f},
};

constexpr RowColors kOff{
    .content = {0.3f, 0.32f, 0.38f},
    .gauge = {0.82f, 0.48f, 0.65f},
    .gaugeBack = {0.45f, 0.2f, 0.15f},
    .onoff = platform::kWhite,
    .cross = platform::kWhite,
};

}  // namespace

void SoldierListContent_OnOff::paint(bool switchedOn) {
    // The optional starts empty and so equals neither state, which makes the first call paint even
    // for off. Later calls with an unchanged state stop here.
    if (std::exchange(zyoutai, switchedOn) == switchedOn) return;
    const RowColors& colors = switchedOn ? kOn : kOff;
    contentIm->setColor(colors.content);
    gauge->setColor(colors.gauge);
    gaugeBack->setColor(colors.gaugeBack);
    // The colour sets decide only the hue here; the image's own alpha is read back, so its
    // transparency survives the change.
    onoffIm->setColor(colors.onoff.withAlpha(onoffIm->color().a));
    batuIm->setColor(colors.cross.withAlpha(batuIm->color().a));
    checkIm->setVisible(switchedOn);
    batuIm->setVisible(!switchedOn);
    pausedShade->setActive(!switchedOn);
}

void SoldierListContent_OnOff::offerSwitch(bool offered) const {
    haniScrIm->node().setActive(offered);
    button->setInteractable(offered);
}
