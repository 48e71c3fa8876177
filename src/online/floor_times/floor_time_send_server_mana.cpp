/*
 * Posts the stored best times in one form, with a field such as s_f100 per milestone floor and 0
 * where there is no time.
 */
#include "online/floor_times/floor_time_send_server_mana.h"

#include <fmt/format.h>

#include "online/floor_times/floor_time_rank_mana.h"
#include "platform/time/clock.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/http/www_mana.h"
#include "serverlink/identity/get_mid_mana.h"

void FloorTimeSendServerMana::Send() {
    if (!GetMIDMana::inst || !GetMIDMana::inst->IsGet()) return;
    const double now = platform::Clock::realTime();
    if (now - parentSendTime < kSpacing) return;
    // Noted before the request goes out, so a failed upload uses up the interval too. The return
    // for an unknown MID comes earlier and does not.
    parentSendTime = now;

    platform::Fields& form = WWWMana::inst->GetTempDict(VKRURL::url_FloorTimeSend206);
    form.set("s_mid", GetMIDMana::inst->GetMIDStr());
    for (std::size_t index = 0; index < FloorTimeRankMana::kMilestoneFloors.size(); ++index) {
        form.set(fmt::format("s_f{}", FloorTimeRankMana::kMilestoneFloors[index]),
                 FloorTimeRankMana::GetFloorTime(static_cast<int>(index)));
    }
    WWWMana::inst->POST({}, VKRURL::url_FloorTimeSend206.url(), form, BomIssue::None);
}
