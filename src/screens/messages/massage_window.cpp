/*
 * Fills the notice's window and answers its two buttons; the answer tells the caller whether it
 * still has to release the wall.
 */
#include "screens/messages/massage_window.h"

#include "platform/scene/node.h"
#include "platform/text/label.h"

void MassageWindow::setStart(std::string_view setimeiStr, std::string_view yesStr, std::function<void()> onYes) {
    setumeiText->setText(setimeiStr);
    yesText->setText(yesStr);
    yes = std::move(onYes);
    node().setActive(true);
    showNoButton(false);
}

void MassageWindow::setStart(std::string_view setimeiStr, std::string_view yesStr, std::string_view npStr,
                             std::function<void()> onYes) {
    // This hides the second button, so it has to be shown again afterwards.
    setStart(setimeiStr, yesStr, std::move(onYes));
    noText->setText(npStr);
    showNoButton(true);
}

void MassageWindow::showNoButton(bool shown) {
    noButtonObj->setActive(shown);
    // With the second button at x = 120 the first goes to -120, or to 0 when alone.
    const platform::Vec2 opposite{-noButtonObj->localPosition().x, noButtonObj->localPosition().y};
    yesText->node().parent()->setLocalPosition(shown ? opposite : platform::Vec2{0, opposite.y});
}

bool MassageWindow::onYesFunc() {
    if (!yes) return onNoFunc();
    yes();
    return false;
}

bool MassageWindow::onNoFunc() {
    node().setActive(false);
    return true;
}
