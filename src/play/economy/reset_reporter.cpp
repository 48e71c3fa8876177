#include "play/economy/reset_reporter.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <vector>

#include "foundation/device/system_data.h"
#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "platform/host/device.h"
#include "platform/host/settings.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/http/www_mana.h"
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/identity/player_id_mana.h"

using platform::Device;

namespace {

using Saved = DataVIro81Wrapper;

constexpr std::string_view kReportedKey = "irana/errorCheck169dict";

/// Without and with the soldier levels that items grant.
constexpr std::array<std::string_view, 2> kNormalTraces{
    "Ye1234ef1fg1g2g3g412345abcdef678g5hhiiXJabciJl1lnnWk123kVU12T",
    "Ye1234ef1fg1g2g3g412345abcdef678g5hhiiXJabcdefghiJl1lnnWk123kVU12T",
};

auto itemCount() {
    return std::ranges::count_if(DataVIro73::inst().itemID, [](int id) { return id >= 0; });
}

std::string subjectOf(std::string_view trace) {
    return fmt::format("Quenvaleリセットバグ,{}:A,{},{},{}", trace.size(), VerasionMana::currentVarInt,
                       L::GetContryStr(), itemCount());
}

std::string messageOf(std::string_view trace, std::string_view dropTableTrace, bool completed, double mid) {
    const VerasionMana& versions = Saved::verasionMana;
    std::vector<std::string> lines{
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
        "",
        std::string(trace),
        std::string(dropTableTrace),
    };
    if (!completed) lines.emplace_back("Error");
    return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace

bool ResetReporter::isNormal(std::string_view trace) {
    return std::ranges::find(kNormalTraces, trace) != kNormalTraces.end();
}

void ResetReporter::check(const std::string& trace, std::string_view dropTableTrace, bool completed) {
    if (isNormal(trace) || !remember(trace)) return;

    const double mid = GetMIDMana::inst->GetMID(false);
    platform::Fields form = VKRURL::url_SendMail.form();
    form.set("subject", subjectOf(trace));
    form.set("message", messageOf(trace, dropTableTrace, completed, mid));
    form.set("mid", mid);
    form.set("s_time", VKRTime::getNowTime());
    WWWMana::inst->POST({}, VKRURL::url_SendMail.url(), form, BomIssue::None);
}

bool ResetReporter::remember(const std::string& trace) {
    if (!errorCheckCount) errorCheckCount = VaultLoad::LoadDict<std::string, int>(kReportedKey);
    if (!errorCheckCount->try_emplace(trace, 1).second) return false;
    VaultLoad::Save(*errorCheckCount, kReportedKey);
    return true;
}
