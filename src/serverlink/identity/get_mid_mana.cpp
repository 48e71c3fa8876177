/*
 * Gets the MID from memory, then from the saved record, then from the server. GetMID does the
 * first two and can start the third, Receive stores what comes back, and onFrame asks again while
 * there is none. All of them share tMID, where anything that is not finite and positive counts as
 * missing.
 */
#include "serverlink/identity/get_mid_mana.h"

#include <cmath>

#include "platform/log.h"
#include "platform/text/format.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/identity/player_id_mana.h"

namespace {

constexpr double kAskedFor = -2;
constexpr int kRetries = 1;
constexpr float kAskInterval = 60;

bool isMID(double value) {
    return std::isfinite(value) && value > 0;
}

}  // namespace

double GetMIDMana::GetMID(bool isNet) {
    if (isMID(tMID)) {
        // Stops onFrame once a MID is held. This happens at the first call after it was adopted;
        // until then onFrame returns early.
        setEnabled(false);
        return tMID;
    }
    tMID = DataVIro81Wrapper::getPto15(Pto15Slot::kMid);
    if (!isMID(tMID)) {
        tMID = kAskedFor;
        DataVIro81Wrapper::setPto15notSave(Pto15Slot::kMid, kAskedFor);
        // GetMIDNet calls IsGet, which comes back here with isNet false, so the recursion ends
        // there. tMID must already hold the placeholder by then.
        if (isNet) GetMIDNet();
    }
    return tMID;
}

std::string GetMIDMana::GetMIDStr() {
    if (!IsGet()) platform::Log::error("MID未取得でStrは取得できない");
    return platform::toText(tMID);
}

void GetMIDMana::GetMIDNet(const platform::Delegate<double>& func) {
    // When the MID is already known, func is neither kept nor called.
    if (IsGet()) return;
    funcList.add(func);
    if (!reWWW) reWWW.emplace(VKRURL::url_GetMID181.url(), kRetries);
    reWWW->SendDict = VKRURL::url_GetMID181.form();
    reWWW->SendDict.set("s_id", PlayerIDMana::GetID());
    reWWW->POST(std::bind_front(&GetMIDMana::Receive, this));
}

void GetMIDMana::onFrame() {
    if (isMID(tMID)) return;
    MIDNotGet_ReGetTime += platform::Clock::frameTime();
    // The timer keeps running during a request and is not reset, so if that request fails after
    // the minute is up, the next one starts in the following frame.
    if (MIDNotGet_ReGetTime <= kAskInterval || (reWWW && reWWW->IsNow())) return;
    GetMID(true);
    MIDNotGet_ReGetTime = 0;
}

void GetMIDMana::Receive(const platform::Fields* dict) {
    // No reply, no "MID" and an unreadable number all become 0, which isMID rejects, so the
    // callers hear -1.
    const double mid = dict ? dict->number("MID").value_or(0) : 0;
    if (!isMID(mid)) return funcList.notify(-1);
    tMID = mid;
    DataVIro81Wrapper::setPto15Save(Pto15Slot::kMid, mid);
    funcList.notify(mid);
}

void GetMIDMana::forget() {
    tMID = -1;
    setEnabled(true);
}
