#include "play/hub/server_bridge.h"

#include <utility>

#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/hub/update_mana.h"
#include "screens/main_windows/window_ui_mana.h"

float ServerBridge::TimeSUM() const {
    return static_cast<float>(UpdateMana::TimeSUM);
}

bool ServerBridge::gameStartOn() const {
    return mainC->gameStartOn;
}

void ServerBridge::addUPDAction(platform::Delegate<> listener) {
    UpdateMana::OnUPDAction.add(std::move(listener));
}

void ServerBridge::setAds(const AdSettings& /*settings*/) {
    // TODO: hand the banner and video weights to the ad managers (AdsMana).
}

void ServerBridge::setDefaultAds() {
    // TODO: give the ad managers their default weights (AdsMana).
}

void ServerBridge::setNativeAd(int /*playTimes*/, int /*pimAndroid*/, float /*plusTime*/) {
    // TODO: hand these to the native-ad panel (PimInitMana).
}

void ServerBridge::onMessegeWindow(const Message& message) {
    mainC->windowUIMana->onMessegeWindow(message.id, message.hyouziTimes, message.text, message.yesStr, message.noStr,
                                         message.url);
}

void ServerBridge::setNetRebyuOuenOkNum(int /*launches*/) {
    // TODO: mainC->windowUIMana->_VKRSnsMana->setNetRebyuOuenOkNum(launches) (VKRSnsMana).
}

void ServerBridge::setErrorBugHoukokuServer(int value) {
    mainC->mainParaMana->setErrorBugHoukokuServer(value);
}
