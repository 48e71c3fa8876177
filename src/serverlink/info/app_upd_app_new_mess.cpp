/*
 * Decides when the update demand and the new-app notice appear, and shows them through
 * NoticeWindows. The demand is kept in the vault as a time and a version; isUpdateDue compares it
 * with the running version and the clock, so it works before any server has answered. The demand's
 * button leads to OpenUpdURL, which shows the demand again. The notice keeps a count of its
 * showings per link.
 */
#include "serverlink/info/app_upd_app_new_mess.h"

#include <cmath>
#include <limits>

#include "foundation/text/l.h"
#include "foundation/text/vkr_str.h"
#include "foundation/util/vkr_time.h"
#include "platform/host/device.h"
#include "platform/host/settings.h"
#include "platform/net/url.h"
#include "save/vault/vault_load.h"
#include "save/verasion_mana.h"
#include "serverlink/info/notice_windows.h"
#include "serverlink/time/get_time.h"

using platform::Device;
using platform::Settings;

namespace {

constexpr const char* kDemandKey = "kunch";
constexpr std::size_t kDemandLength = 5;
constexpr std::size_t kTime = 0;
constexpr std::size_t kVersion = 1;

// Gives a link of any length a short key: "N" and the first eight characters of its MD5. A change
// to this scheme would start all the counts from 0 again.
std::string showCountKey(std::string_view url) {
    constexpr std::size_t kDigestLength = 8;
    return "N" + VKRStr::GetMD5HashString(url).substr(0, kDigestLength);
}

}  // namespace

void AppUpd_AppNew_Mess::SetServerInfo_UPDCheck(double updtime, int updvar) {
    std::vector<double>& demand = kunch();
    // The vault is written just when the demand differs from the kept one, since the same demand
    // can arrive again and again.
    if (demand[kTime] != updtime || demand[kVersion] != updvar) {
        demand[kTime] = updtime;
        demand[kVersion] = updvar;
        VaultLoad::Save(demand, kDemandKey);
    }
    if (isUpdateDue()) showOnTitle();
}

void AppUpd_AppNew_Mess::CheckApdUPD_GameStart_FirstServer() {
    if (!isUpdateDue()) return;
    showOnTitle();
    showInGame();
    if (windows) windows->CloseBotMainListWindow();
}

bool AppUpd_AppNew_Mess::CheckAppUPD() {
    if (!GetTIME::inst->GetgetVarAndTime().CheckAppUpd()) return false;
    showInGame();
    return true;
}

void AppUpd_AppNew_Mess::OpenUpdURL() {
    // Shown before the store opens, so the demand is still there for a player who comes back
    // without the update.
    showInGame();
    Device::openUrl(Settings::text("store.android_page") + Settings::text("store.android_id"));
}

void AppUpd_AppNew_Mess::NewAppOpen(std::string_view url, int onTimes) {
    // Returns before anything is counted, so a run without the title window does not use up a
    // showing.
    if (!hasTitlePopWindow()) return;
    // The count belongs to the unescaped link, so two escaped spellings of one link share it.
    const std::string link = platform::unescapeUrl(url);
    const std::string key = showCountKey(link);
    const int shown = VaultLoad::LoadInt(0, key);
    // With onTimes 3, counts of 0, 1 and 2 show the notice and 3 stops it. Zero or less never
    // shows it.
    if (shown >= onTimes) return;

    const auto open = [link, key, onTimes] {
        // A press ends the notice at once: with a limit of 3 it stores 4, which also outlasts a
        // later limit of 4. At the largest int the addition would overflow, so the limit itself is
        // stored, and that still satisfies the test above.
        VaultLoad::Save(onTimes < std::numeric_limits<int>::max() ? onTimes + 1 : onTimes, key);
        Device::openUrl(link);
    };
    windows->showTitleOffer(L::g("新作アプリだしました！"), {L::g("新作見る"), open}, L::g("閉じる"));
    // Counts the showing whether or not the button is pressed. A press comes later and overwrites
    // this value.
    VaultLoad::Save(shown + 1, key);
}

std::vector<double>& AppUpd_AppNew_Mess::kunch() {
    if (kunch_.empty()) kunch_ = VaultLoad::LoadDoubleArray(kDemandLength, kDemandKey);
    return kunch_;
}

bool AppUpd_AppNew_Mess::isUpdateDue() {
    const double time = kunch()[kTime];
    // Due while the running version is below the demanded one and the demand's time has passed:
    // version 205 against 206 is due, 206 against 206 is not. A time of 0 means no demand, and a
    // future time holds it back until then.
    return VerasionMana::currentVarInt < std::trunc(kunch()[kVersion]) && time != 0 && time < VKRTime::getNowTime();
}

bool AppUpd_AppNew_Mess::hasTitlePopWindow() const {
    return windows && windows->hasTitlePopWindow();
}

void AppUpd_AppNew_Mess::showOnTitle() {
    if (hasTitlePopWindow()) windows->showTitleDemand(L::g("アプデして"), {L::g("アプデ"), [this] { OpenUpdURL(); }});
}

void AppUpd_AppNew_Mess::showInGame() {
    if (windows) windows->showMessage(L::g("アプデして"), {L::g("アプデ"), [this] { OpenUpdURL(); }});
}
