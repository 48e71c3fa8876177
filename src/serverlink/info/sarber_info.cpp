/*
 * Asks the server for its announcements and settings and hands them to the listener, the update
 * notices and GetTIME. Send fills the form and posts it; Receive either plans another Send or runs
 * the apply steps in order. A step returns true when its keys are absent or were used, and false
 * when a value it needs cannot be read. The first false ends the chain and leaves isInfoSend
 * unset, so a later Send asks again. What earlier steps applied stays in force.
 */
#include "serverlink/info/sarber_info.h"

#include <algorithm>

#include "foundation/device/system_data.h"
#include "foundation/text/l.h"
#include "platform/random.h"
#include "platform/text/format.h"
#include "save/verasion_mana.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/identity/player_id_mana.h"
#include "serverlink/info/app_upd_app_new_mess.h"
#include "serverlink/info/server_info_listener.h"
#include "serverlink/time/get_time.h"

using platform::Fields;

namespace {

constexpr int kRetries = 3;
constexpr float kResendDelay = 6;
constexpr float kResendSpread = 3;
constexpr int kDefaultVideoWeight = 10;

bool hasAll(const Fields& reply, std::initializer_list<std::string_view> keys) {
    return std::ranges::all_of(keys, [&](std::string_view key) { return reply.contains(key); });
}

/// "0" and "" are how the server says "none".
bool announces(const Fields& reply, std::string_view key) {
    const std::string value = reply.text(key).value_or("");
    return !value.empty() && value != "0";
}

// Keeps two cases apart: an absent key gives the default, while a key whose value is not an
// integer gives nullopt, which the callers treat as a bad reply.
std::optional<int> integerOr(const Fields& reply, std::string_view key, int whenAbsent) {
    return reply.contains(key) ? reply.integer(key) : whenAbsent;
}

bool applyUpdateDemand(const Fields& reply) {
    if (!hasAll(reply, {"kupdtime", "kupdvar"})) return true;
    const auto time = reply.number("kupdtime");
    const auto version = reply.integer("kupdvar");
    if (!time || !version) return false;
    // A zero in either value means that there is no demand. That is a valid reply, so the step
    // still succeeds.
    if (*time != 0 && *version != 0) AppUpd_AppNew_Mess::inst->SetServerInfo_UPDCheck(*time, *version);
    return true;
}

// "newApp" is both the switch and the limit: "3" offers the app in at most three runs, "0" or
// nothing skips it. Once it is on, a missing address makes the reply bad.
bool applyNewApp(const Fields& reply) {
    if (!announces(reply, "newApp")) return true;
    const auto url = reply.text("newAppURL");
    const auto onTimes = reply.integer("newApp");
    if (!url || !onTimes) return false;
    AppUpd_AppNew_Mess::inst->NewAppOpen(*url, *onTimes);
    return true;
}

bool applyTimeServers(const Fields& reply) {
    const auto first = reply.text("netK1");
    const auto second = reply.text("netK2");
    const auto third = reply.text("netK3");
    // The three servers are replaced together or not at all, and a missing one does not fail the
    // reply.
    if (first && second && third) GetTIME::inst->SetServerInfo_TimeServer(*first, *second, *third);
    return true;
}

bool applyTime(const Fields& reply) {
    const auto time = reply.number("kupdtime");
    const auto version = reply.integer("kupdvar");
    // Bad numbers under these two keys were already refused by applyUpdateDemand if both were
    // present, so a gap here is just skipped. Unlike there, zeros are passed on, so the server's
    // time arrives even without a demand.
    if (time && version && reply.contains("time")) {
        GetTIME::inst->GetgetVarAndTime().SetServerInfo_UpdAndTime(*time, *version, reply);
    }
    return true;
}

}  // namespace

void SarberInfo::Send() {
    // After one reply has been applied in full, further calls do nothing.
    if (isInfoSend) return;
    if (!reWWW) reWWW.emplace(VKRURL::url_Info181.url(), kRetries);

    // The assignment yields SendDict itself, so the fields set below go into the form that reWWW
    // sends. Starting from a new form also drops the fields of an earlier attempt.
    Fields& form = reWWW->SendDict = VKRURL::url_Info181.form();
    form.set("s_lan", L::gcountryNum);
    form.set("s_id", PlayerIDMana::GetID());
    form.set("s_os", SystemData::GetOSStr());
    form.set("s_var", VerasionMana::currentVarInt);
    // Sent just when there is a MID, as GetMIDStr would otherwise give the placeholder's text.
    if (GetMIDMana::inst && GetMIDMana::inst->IsGet()) form.set("s_mid", GetMIDMana::inst->GetMIDStr());
    form.set("s_api", SystemData::GetAndroidAPI());
    reWWW->POST(std::bind_front(&SarberInfo::Receive, this));
}

void SarberInfo::Receive(const Fields* dict) {
    if (!dict) {
        // With a random value of 0.5 the wait is 6 + 3 * 0.5 = 7.5 seconds. The random part keeps
        // devices that failed together from all asking again at the same moment.
        after(
            kResendDelay + kResendSpread * platform::Random::value(), [this] { Send(); }, platform::TimeBase::Real);
        // The ads do not wait for the next attempt: the defaults hold until a reply brings other
        // values.
        if (listener) listener->setDefaultAds();
        return;
    }
    const Fields& reply = *dict;
    // The order matters because && stops at the first false: a bad notice, for example, keeps the
    // time from being applied but not the ads. Such a reply plans no new Send here, as a null one
    // does.
    isInfoSend = applyAds(reply) && applyUpdateDemand(reply) && applyNotice(reply) && applyNativeAd(reply) &&
                 applyInteger(reply, "rebyuOn", &ServerInfoListener::setNetRebyuOuenOkNum) && applyTimeServers(reply) &&
                 applyInteger(reply, "reBugHoukoku", &ServerInfoListener::setErrorBugHoukokuServer) && applyTime(reply);
}

bool SarberInfo::applyAds(const Fields& reply) const {
    // "baGogl" stands for the whole group. Without it the other weights are not looked at and the
    // defaults apply.
    if (!reply.contains("baGogl")) {
        if (listener) listener->setDefaultAds();
        return true;
    }
    const auto gogl = reply.integer("baGogl");
    const auto apbn = reply.integer("baApbn");
    const auto pim = reply.integer("baPim");
    const auto zeb = integerOr(reply, "dougaZEB", kDefaultVideoWeight);
    // The two video weights come as a pair. Without "dougaZEB" both are 10, even if "dougaOrla" is
    // there; with it, "dougaOrla" must be a readable integer too.
    const auto orla = reply.contains("dougaZEB") ? reply.integer("dougaOrla") : kDefaultVideoWeight;
    // All five are checked before the listener is called, so it never gets a partly read set. The
    // result is the same when there is no listener.
    if (!gogl || !apbn || !pim || !zeb || !orla) return false;
    if (listener) listener->setAds({*gogl, *apbn, *pim, *zeb, *orla});
    return true;
}

bool SarberInfo::applyNotice(const Fields& reply) const {
    // A message takes precedence: the new app is considered just when there is none, so one reply
    // does not bring up both.
    if (!announces(reply, "massage")) return applyNewApp(reply);
    // A message without these keys gets id 0 and one showing.
    const auto id = integerOr(reply, "messageID", 0);
    const auto times = integerOr(reply, "messageHyouziTImes", 1);
    if (!id || !times) return false;
    if (listener) {
        listener->onMessegeWindow({.id = *id,
                                   .hyouziTimes = *times,
                                   .text = reply.text("massage").value_or(""),
                                   .yesStr = reply.text("massageButton").value_or("0"),
                                   .noStr = reply.text("massageButtonNO").value_or("0"),
                                   .url = reply.text("massageURL").value_or("")});
    }
    return true;
}

bool SarberInfo::applyNativeAd(const Fields& reply) const {
    // Unless all three keys are there, the group counts as not sent, and the listener keeps what
    // it has.
    if (!hasAll(reply, {"nativeAdOn", "nAdOnNA", "nAdNAPT"})) return true;
    const auto playTimes = reply.integer("nativeAdOn");
    const auto templateCode = reply.integer("nAdOnNA");
    const auto plusTime = platform::parseFloat(reply.text("nAdNAPT").value_or(""));
    if (!playTimes || !templateCode || !plusTime) return false;
    if (listener) listener->setNativeAd(*playTimes, *templateCode, *plusTime);
    return true;
}

// Passes one integer to the given setter of the listener. A key with an unreadable value fails the
// reply even without a listener, so the outcome does not depend on whether one is attached.
bool SarberInfo::applyInteger(const Fields& reply, std::string_view key,
                              void (ServerInfoListener::*setter)(int)) const {
    if (!reply.contains(key)) return true;
    const auto value = reply.integer(key);
    if (value && listener) (listener->*setter)(*value);
    return value.has_value();
}
