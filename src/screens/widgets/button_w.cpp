/*
 * Swaps a button between its normal and high looks, and switches pointer hits on its image.
 */
#include "screens/widgets/button_w.h"

#include "platform/ui/image.h"

void ButtonW::onHigh() {
    setEnabled(false);
    image()->setSprite(high);
}

void ButtonW::offHigh() {
    setEnabled(true);
    image()->setSprite(normal);
}

void ButtonW::onTuch() {
    image()->setHitTarget(true);
}

void ButtonW::offTuch() {
    image()->setHitTarget(false);
}
