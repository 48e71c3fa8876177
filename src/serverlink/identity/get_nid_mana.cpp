/*
 * Obtains the NID and has the server confirm it. GetNID adopts a stored number or lets MakeNID
 * request one; Receive stores the answer and starts a countdown, after which ServerCheck sends it
 * back and ServerCheckReceive records the confirmation. A request needs a MID first. Both requests
 * share netLoading, so one of them at most is under way. The state that survives a run is in the
 * saved array, while nid holds the number adopted in this run.
 */
#include "serverlink/identity/get_nid_mana.h"

#include <cmath>

#include "foundation/debug/debug_mana.h"
#include "platform/random.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "save/records/data_v_iro13.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/http/www_mana.h"
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/identity/player_id_mana.h"

using platform::Fields;

namespace {

/// The elements of the saved array.
enum NidSlot { kNid = 1, kRequestNumber = 2, kConfirmed = 3 };

constexpr double kNone = -1;
constexpr float kConfirmationDelay = 1;

double GetNIDA(NidSlot slot) {
    return DataVIro13::inst().nidA.at(slot);
}

void SetNIDA(NidSlot slot, double value) {
    DataVIro13::inst().nidA.at(slot) = value;
    DataVIro13::inst().save_nidA = true;
    DataVIro13::inst().DelaySAVE();
}

void SaveNID() {
    DataVIro13::inst().FSave_nidA();
}

// 1 and everything below it count as no number.
bool isNidStored() {
    return GetNIDA(kNid) > 1;
}

}  // namespace

void GetNIDMana::onFrame() {
    const float frameTime = platform::Clock::frameTime();
    if (platform::runsOut(checkStartTimer, frameTime)) GetNID();
    // A pending confirmation means that a number has been issued, so the start-up call of GetNID
    // is no longer needed.
    if (checkTimer > 0) checkStartTimer = -1;
    if (platform::runsOut(checkTimer, frameTime)) {
        // No countdown is left that needs frames. CheckStart switches the component on again when
        // it sets a new one.
        setEnabled(false);
        ServerCheck();
    }
}

void GetNIDMana::GetNID(const platform::Delegate<double>& func) {
    // Two cases end here: an adopted NID is handed out, and without a MID func gets -1.
    // GetMID(true) also asks for the missing MID, so a later call can get further.
    if (nid || GetMIDMana::inst->GetMID(true) <= 0) {
        if (func) func(nid.value_or(kNone));
    } else if (isNidStored()) {
        nid = GetNIDA(kNid);
        if (func) func(*nid);
        // A number whose confirmation never succeeded is sent again when it is adopted, so a lost
        // reply is made up for in a later run.
        if (GetNIDA(kConfirmed) == 0) ServerCheck();
        setEnabled(false);
    } else {
        // Joined before the request is made, so that its reply finds func in the list.
        funcList.add(func);
        if (!MakeNID()) funcList.answer(kNone);
    }
}

bool GetNIDMana::IsMakedNID() {
    if (!nid) GetNID();
    return nid.has_value();
}

std::string GetNIDMana::GetNIDStr() const {
    return platform::toText(nid.value_or(kNone));
}

void GetNIDMana::CheckStart(float startTime) {
    if (startTime < 0) return ServerCheck();
    setEnabled(true);
    checkTimer = startTime;
}

bool GetNIDMana::MakeNID() {
    if (DebugMana::isOn(&DebugMana::isDebugDisabledNet) || netLoading) return false;
    // Draws a new number for each request and stores it before sending: a random value of 0.5
    // gives 15000 + 100 = 15100. The form below reads it back from the same slot.
    SetNIDA(kRequestNumber, std::floor(platform::Random::value() * 30000) + 100);

    netLoading = true;
    Fields& form = WWWMana::inst->GetTempDict(VKRURL::url_GetNID);
    form.set("s_pid", PlayerIDMana::GetID());
    // GetMIDStr needs a MID to be present. GetNID, the one caller of MakeNID, has checked that.
    form.set("s_mid", GetMIDMana::inst->GetMIDStr());
    form.set("s_rid", GetNIDA(kRequestNumber));
    WWWMana::inst->POST(std::bind_front(&GetNIDMana::Receive, this), VKRURL::url_GetNID.url(), form, BomIssue::None);
    return true;
}

void GetNIDMana::Receive(const Fields* dict) {
    netLoading = false;
    const auto issued = dict ? dict->number("NID") : std::nullopt;
    if (issued) {
        SetNIDA(kNid, *issued);
        SaveNID();
        CheckStart(kConfirmationDelay);
    }
    // Comes last, when netLoading is clear and the number is stored, so a caller that turns to
    // GetNID again from its callback adopts the number instead of requesting another.
    funcList.answer(issued.value_or(kNone));
}

void GetNIDMana::ServerCheck() {
    if (netLoading || !isNidStored()) return;
    netLoading = true;
    Fields& form = WWWMana::inst->GetTempDict(VKRURL::url_GetNIDCheck);
    form.set("s_nid", GetNIDA(kNid));
    WWWMana::inst->POST(std::bind_front(&GetNIDMana::ServerCheckReceive, this), VKRURL::url_GetNIDCheck.url(), form,
                        BomIssue::None);
}

void GetNIDMana::ServerCheckReceive(const Fields* dict) {
    netLoading = false;
    // The confirmed slot keeps its value, so a 0 there brings another attempt at the next
    // adoption.
    if (!dict || !dict->contains("ok")) return;
    SetNIDA(kConfirmed, 1);
    SaveNID();
}
