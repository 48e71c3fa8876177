/*
 * Animates a loading text whose dots grow from none to three and start over.
 */
#include "screens/framework/all_loading_screen.h"

#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"

namespace {

constexpr std::size_t kMostDots = 3;
constexpr float kDotPeriod = 0.4f;
/// The text without dots stays this much shorter.
constexpr float kBareHeadStart = 0.1f;

}  // namespace

void AllLoadingScreen::on() {
    node().setActive(true);
    isON = true;
}

void AllLoadingScreen::off() {
    node().setActive(false);
    isON = false;
}

void AllLoadingScreen::onStart() {
    loadStr = L::g("読込中です");
    loadText->setText(loadStr);
}

void AllLoadingScreen::onFrame() {
    t += platform::Clock::frameTime();
    if (t <= kDotPeriod) return;
    m = (m + 1) % (kMostDots + 1);
    // The bare text begins at 0.1 of the 0.4 seconds and so lasts about 0.3, while the dotted ones
    // get the full period.
    t = m == 0 ? kBareHeadStart : 0;
    loadText->setText(loadStr + std::string(m, '.'));
}
