/*
 * Finds the player id in the first place that has it: tPlayerID, the saved record, the older vault
 * entry, or else a newly made one. GetID writes an id from the last two into the record and keeps
 * the result in tPlayerID. The other values for this player are derived from that id or from the
 * MID.
 */
#include "serverlink/identity/player_id_mana.h"

#include <cmath>

#include "foundation/util/vkr_time.h"
#include "platform/random.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"
#include "serverlink/identity/get_mid_mana.h"

namespace {

namespace chrono = std::chrono;

constexpr std::string_view kOldKey = "playerID";
constexpr chrono::sys_days kIdEpoch = chrono::year(2012) / chrono::January / 1;

double makeId() {
    const VKRTime::DateTime now = VKRTime::FromUnixTime(VKRTime::getNowTime());
    // Ten seconds after the epoch, with 42 drawn, the id is 10 * 1,000,000 + 42 = 10000042. A
    // double holds such whole numbers exactly up to 2^53, which is enough for some 285 years of
    // seconds.
    return PlayerIDMana::IDtoUnixTime(now) * 1'000'000 + platform::Random::range(0, 999'999);
}

}  // namespace

double PlayerIDMana::GetID() {
    if (tPlayerID != kSlotNotSet) return tPlayerID;

    double id = DataVIro81Wrapper::getPto15(Pto15Slot::kPlayerId);
    if (id == kSlotNotSet || id == 0) {
        // The old entry is tried just for a slot that was never set. A slot holding 0 goes
        // straight to a new id.
        if (id == kSlotNotSet) id = VaultLoad::LoadDouble(0, kOldKey);
        if (id == 0) id = makeId();
        // The old entry is deleted only after the record reports success, so a failed save leaves
        // it to be read again.
        if (DataVIro81Wrapper::setPto15Save(Pto15Slot::kPlayerId, id)) VaultLoad::Delete(kOldKey);
    }
    return tPlayerID = id;
}

std::string PlayerIDMana::GetOutID() {
    if (!GetMIDMana::inst || !GetMIDMana::inst->IsGet()) return {};
    return "ID " + GetMIDMana::inst->GetMIDStr() + "628";
}

int PlayerIDMana::GetSaveCheckID() {
    // An id of 10000042 gives 42. One that ends in 00 gives 1, the same as one that ends in 01, so
    // 0 never comes out.
    const double lastDigits = std::fmod(std::abs(GetID()), 100);
    return lastDigits >= 1 ? static_cast<int>(lastDigits) : 1;
}

double PlayerIDMana::IDtoUnixTime(chrono::sys_seconds time) {
    const auto span = time >= kIdEpoch ? time - kIdEpoch : time.time_since_epoch();
    return static_cast<double>(span.count());
}
