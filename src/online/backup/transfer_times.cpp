/*
 * Keeps one time per Kind in a stored array, indexed by the enum's value, so the order of Kind,
 * kWaits and the saved data must agree.
 */
#include "online/backup/transfer_times.h"

#include <algorithm>
#include <array>

#include "foundation/util/vkr_time.h"
#include "save/vault/vault_load.h"

namespace {

constexpr std::string_view kKey = "cslt";
/// Seconds, by kind.
constexpr std::array<double, 2> kWaits{3000, 18000};

/// Unix seconds by kind; 0 for never.
std::vector<double> load() {
    return VaultLoad::LoadDoubleArray(kWaits.size(), kKey);
}

}  // namespace

bool TransferTimes::allows(Kind kind) {
    const auto slot = static_cast<std::size_t>(kind);
    const double last = load()[slot];
    // The wait must be exceeded: after a restore at 1000, the next is allowed from just past
    // 19000.
    return last == 0 || last + kWaits[slot] < VKRTime::getNowTime();
}

void TransferTimes::recordNow(Kind kind) {
    std::vector<double> times = load();
    times[static_cast<std::size_t>(kind)] = VKRTime::getNowTime();
    VaultLoad::Save(times, kKey);
}

void TransferTimes::pullBackTo(double networkTime) {
    std::vector<double> times = load();
    // Nothing is saved unless a stored time lies ahead of networkTime.
    if (std::ranges::max(times) <= networkTime) return;
    for (double& time : times) time = std::min(time, networkTime);
    VaultLoad::Save(times, kKey);
}
