/*
 * Builds the form of a report for the mail endpoint, and leaves the sending to the caller. It
 * starts from the fields that the endpoint's own entry supplies, then adds a subject, the message
 * under a block of facts on the player, the device and the save, the caller's `mid` and the
 * current time.
 */
#include "serverlink/info/support_mail.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundation/device/system_data.h"
#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "platform/host/device.h"
#include "platform/host/settings.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/identity/player_id_mana.h"

using platform::Device;

namespace {

using Saved = DataVIro81Wrapper;

// A negative id does not count as an item, so the ids 3, -1 and 0 give 2.
auto itemCount() {
    return std::ranges::count_if(DataVIro73::inst().itemID, [](int id) { return id >= 0; });
}

std::string heading(double mid) {
    const VerasionMana& versions = Saved::verasionMana;
    // The first two ids are floating-point numbers; the format prints them whole, so 1234567.0
    // reads 1234567.
    const std::array lines{
        fmt::format("ID : {:.0f}", PlayerIDMana::GetID()),
        fmt::format("MID: {:.0f}", mid),
        fmt::format("BID: {}", platform::Settings::text("store.android_id")),
        fmt::format("OS : {},Android", SystemData::GetOSInt()),
        fmt::format("L  : {},{}", L::getContry(), L::GetContryStr()),
        fmt::format("RL : {}", nameOf(Device::language())),
        fmt::format("V  : {} First{} MAX{}", VerasionMana::currentVarInt, versions.firstVarInt, versions.maxVarInt),
        fmt::format("DM : [{}][{}]", Device::model(), Device::operatingSystem()),
        fmt::format("CBF: {}", Saved::bestFloor()),
        fmt::format("SBF: {}", Saved::bestFloorSum()),
        fmt::format("Ite: {}", itemCount()),
        fmt::format("API: {}", SystemData::GetAndroidAPI()),
        fmt::format("FRE: {}MB", textOf(SystemData::GetAkiryouryouMB())),
    };
    return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace

platform::Fields SupportMail::form(std::string_view subjectHead, std::string_view body, double mid) {
    platform::Fields form = VKRURL::url_SendMail.form();
    form.set("subject", fmt::format("{},{},{}", subjectHead, L::GetContryStr(), itemCount()));
    // The heading has no line break at its end, so the one in this format keeps the body off its
    // last line.
    form.set("message", fmt::format("{}\n{}", heading(mid), body));
    form.set("mid", mid);
    form.set("s_time", VKRTime::getNowTime());
    return form;
}
