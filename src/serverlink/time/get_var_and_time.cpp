/*
 * Sends the combined request for the network time and the demanded version, and keeps the last
 * demand for CheckAppUpd. The time in a reply is left to GetTIME, which decides when to ask and
 * ends the request; data that came with the server info takes the same way.
 */
#include "serverlink/time/get_var_and_time.h"

#include "foundation/device/system_data.h"
#include "foundation/util/vkr_time.h"
#include "save/verasion_mana.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/http/www_mana.h"
#include "serverlink/play_loop.h"
#include "serverlink/time/get_time.h"

using platform::Fields;

namespace {

constexpr float kRequestInterval = 780;

float playTime() {
    return PlayLoop::inst ? PlayLoop::inst->TimeSUM() : 0;
}

}  // namespace

bool GetVarAndTime::IsShouldBeExecute() const {
    return lastStartTime < 0 || playTime() - lastStartTime >= kRequestInterval;
}

void GetVarAndTime::VarAndMenteAndTimePOST() {
    // Stamped on sending, so a request that fails holds off the next combined one as well.
    lastStartTime = playTime();
    Fields& form = WWWMana::inst->GetTempDict(VKRURL::url_GetTimeAndVar181);
    form.set("s_os", SystemData::GetOSInt());
    form.set("s_osver", SystemData::GetAndroidAPI());
    form.set("s_appcver", VerasionMana::currentVarInt);
    WWWMana::inst->POST(std::bind_front(&GetVarAndTime::Receive, this), VKRURL::url_GetTimeAndVar181.url(), form,
                        BomIssue::FirstKey);
}

void GetVarAndTime::Receive(const Fields* dict) {
    // Comes before the null check, because GetTIME must also learn of a failed request, to end it
    // and retry.
    getTIME.Receive(dict);
    if (!dict) return;
    const auto time = dict->number("kupdtime");
    const auto version = dict->integer("kupdvar");
    // Both values or neither: a partial reply leaves the earlier demand in place.
    if (!time || !version) return;
    updtime = *time;
    updvar = *version;
}

void GetVarAndTime::SetServerInfo_UpdAndTime(double updtime, int updvar, const Fields& dict) {
    getTIME.Receive(&dict);
    this->updtime = updtime;
    this->updvar = updvar;
    lastStartTime = playTime();
}

bool GetVarAndTime::CheckAppUpd() const {
    return VerasionMana::currentVarInt < updvar && updtime < VKRTime::getNowTime();
}
