/*
 * Switches the wall's node on and off, and reports that same switch as its state.
 */
#include "screens/title/title_common_black_back_wall.h"

#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/time/tween.h"
#include "platform/ui/image.h"

void TitleCommonBlackBackWall::ON(bool onFead) {
    node().setActive(true);
    text->setText({});
    // Without the fade, the image keeps the alpha it already has.
    if (!onFead) return;
    wallImage->setAlpha(0);
    platform::tweenAlpha(*wallImage, kAlpha, 0.5f).play();
}

void TitleCommonBlackBackWall::OFF() {
    node().setActive(false);
}

bool TitleCommonBlackBackWall::isShown() const {
    return node().active();
}
