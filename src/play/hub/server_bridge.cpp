/*
 * Works in two directions. The server link reads the play clock and the start flag here and hooks
 * into the per-frame event, while settings that arrive from the server go on to the ads, the
 * message window and the economy. The clock, the event and PimInitMana are reached through
 * statics; the other calls need mainC or adsMana to be set.
 */
#include "play/hub/server_bridge.h"

#include <utility>

#include "ads/front/ads_mana.h"
#include "ads/native/pim_init_mana.h"
#include "ads/sharing/vkr_sns_mana.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/hub/update_mana.h"
#include "screens/main_windows/window_ui_mana.h"

// The clock is a double, and the float is coarser: after a day, 86400 seconds, its steps are 1/128
// second.
float ServerBridge::TimeSUM() const {
    return static_cast<float>(UpdateMana::TimeSUM);
}

bool ServerBridge::gameStartOn() const {
    return mainC->gameStartOn;
}

// The listener lasts no longer than the UpdateMana component, whose destructor empties the event.
void ServerBridge::addUPDAction(platform::Delegate<> listener) {
    UpdateMana::OnUPDAction.add(std::move(listener));
}

void ServerBridge::setAds(const AdSettings& settings) {
    adsMana->SetServerInfo(settings.baGogl, settings.baApbn, settings.baPim, settings.dougaZEB, settings.dougaOrla);
}

void ServerBridge::setDefaultAds() {
    adsMana->SetServerInfo();
}

void ServerBridge::setNativeAd(int playTimes, int pimAndroid, float plusTime) {
    PimInitMana::SetServerInfo(playTimes, pimAndroid, plusTime);
}

void ServerBridge::onMessegeWindow(const Message& message) {
    mainC->windowUIMana->onMessegeWindow(message.id, message.hyouziTimes, message.text, message.yesStr, message.noStr,
                                         message.url);
}

void ServerBridge::setNetRebyuOuenOkNum(int launches) {
    mainC->windowUIMana->_VKRSnsMana->SetServerInfo_Rebyu(launches);
}

void ServerBridge::setErrorBugHoukokuServer(int value) {
    mainC->mainParaMana->setErrorBugHoukokuServer(value);
}
