/*
 * Keeps the comma-separated history of versions in the DataVIro81 record, together with the
 * version of the last reset. init fills either one from the older plain keys only where the record
 * has none yet. dataSyori then adds the running version and derives the first and highest numbers
 * from the list, so it should follow init; otherwise the history would no longer be empty and the
 * older one would not be taken over.
 */
#include "save/verasion_mana.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/text/format.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_var_iro.h"

namespace {

constexpr std::size_t kOldHistorySlots = 250;
/// Stands for every version from before resets were stamped.
constexpr int kUnstampedResetVersion = 150;

}  // namespace

void VerasionMana::init() {
    if (std::exchange(initOK, true)) return;
    inst = this;

    std::string& history = DataVIro81::inst().versionStr;
    // The load pads the array to 250 entries with empty strings, and the join stops at the first
    // of them.
    if (history.empty()) history = getStringFromArray(VaultVarIro::LoadStringArray(kOldHistorySlots, "versionStr"));

    if (DataVIro81Wrapper::gameResetVarInt() == kSlotNotSet) {
        const int old = VaultVarIro::LoadInt(kSlotNotSet, "gameResetVarInt");
        DataVIro81Wrapper::setGameResetVarInt(old == kSlotNotSet ? kUnstampedResetVersion : old);
    }
}

void VerasionMana::dataSyori() {
    inst = this;

    DataVIro81& record = DataVIro81::inst();
    std::vector<std::string> entries = getList(record.versionStr);
    // Compares with the last entry only, so repeated launches add nothing, while going back to an
    // earlier version is entered again.
    if (entries.empty() || entries.back() != currentVar) {
        entries.emplace_back(currentVar);
        record.versionStr = getStr(entries);
        record.DelaySAVE(DataVIro81::kSaveDelay);
    }
    firstVarInt = versionNumber(entries.front());
    // The last entry needn't be the highest, so the whole list is searched. It holds at least the
    // running version by now, which front and max both rely on.
    maxVarInt = std::ranges::max(entries | std::views::transform(versionNumber));

    if (DataVIro81Wrapper::gameResetVarInt() == 0) DataVIro81Wrapper::setGameResetVarInt(kUnstampedResetVersion);
}

std::string VerasionMana::getVerStr() {
    return DataVIro81::inst().versionStr;
}

std::vector<std::string> VerasionMana::getList(std::string_view history) {
    std::vector<std::string> entries;
    for (const auto entry : std::views::split(history, ',')) {
        if (entry.empty()) break;
        entries.emplace_back(entry.begin(), entry.end());
    }
    return entries;
}

std::string VerasionMana::getStr(std::span<const std::string> entries) {
    return fmt::format("{}", fmt::join(entries, ","));
}

std::string VerasionMana::getStringFromArray(std::span<const std::string> t) {
    return getStr({t.begin(), std::ranges::find(t, "")});
}

int VerasionMana::versionNumber(std::string_view version) {
    std::string digits(version);
    std::erase(digits, '.');
    // Text that doesn't parse counts as 0, and a negative number is raised to 0.
    return std::max(0, platform::parseInt(digits).value_or(0));
}
