/*
 * Looks up the reward for a league and a percentile, and formats the reward tables as text. The
 * constant tables are copied into shared lists on first use, and the public lookups make sure of
 * that before they read them.
 */
#include "online/time_ranking/time_ranking_housyu_mana.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/text/l.h"

namespace {

using Row = TimeRankingHousyuMana::RankingHousyu;

// The highest percentile of each bucket, itself included. They must stay ascending for the binary
// search, and each needs its column in kRewards.
constexpr std::array kBounds{1, 3, 10, 30, 50, 75, 100};

/// Crystals, red chests and level-2 gold chests, by league and then by bucket.
constexpr std::array<std::array<Row, kBounds.size()>, TimeRankingHousyuMana::kLeagues> kRewards{{
    {{{1, 4, 0}, {1, 3, 0}, {1, 3, 0}, {1, 1, 0}, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}}},
    {{{2, 5, 0}, {2, 4, 0}, {2, 4, 0}, {2, 3, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}}},
    {{{9, 15, 3}, {7, 12, 2}, {5, 9, 1}, {3, 7, 1}, {3, 6, 0}, {3, 5, 0}, {3, 4, 0}}},
}};

// A league outside the table gets the rewards of the nearest one.
int clampedLeague(int league) {
    return std::clamp(league, 0, TimeRankingHousyuMana::kLeagues - 1);
}

}  // namespace

// Counts of 0 are left out, so {2, 5, 0} shows two parts joined by " - ", and a row with nothing
// in it shows なし.
std::string TimeRankingHousyuMana::RankingHousyu::GetRichStr() const {
    std::string text;
    const auto add = [&text](int count, int glyph) {
        if (count <= 0) return;
        if (!text.empty()) text += " - ";
        text += fmt::format("<sprite=\"VKREmoji\" index={}>x{}", glyph, count);
    };
    add(crystal, 4);
    add(redBox, 6);
    add(goldBoxLV2, 8);
    return text.empty() ? L::gRtx("なし") : text;
}

std::string TimeRankingHousyuMana::RankingHousyu::ToString() const {
    return fmt::format("crystal:{} redBox:{} goldBoxLV2:{} goldBoxLV3:{}", crystal, redBox, goldBoxLV2, goldBoxLV3);
}

// A filled zyuniNumList marks the work as done, so later calls return at once and spans handed out
// earlier stay valid.
void TimeRankingHousyuMana::fill() {
    if (!zyuniNumList.empty()) return;
    zyuniNumList.assign(kBounds.begin(), kBounds.end());
    for (int league = 0; league < kLeagues; ++league) {
        rankHousyuDict[league].assign(kRewards[league].begin(), kRewards[league].end());
    }
}

std::span<const TimeRankingHousyuMana::RankingHousyu> TimeRankingHousyuMana::GetHousyuList(int league) {
    fill();
    return rankHousyuDict.at(clampedLeague(league));
}

std::optional<TimeRankingHousyuMana::RankingHousyu> TimeRankingHousyuMana::GetHousyu(int league, int percentile) {
    if (percentile < 0) return std::nullopt;
    // Also fills zyuniNumList, so it has to run before the search below.
    const std::span<const RankingHousyu> rows = GetHousyuList(league);
    // Finds the first bound not below the percentile: 5 falls to bound 10, index 2, which is {5,
    // 9, 1} in the highest league. Above 100 the search runs off the end, and the minimum picks
    // the last row.
    const auto bucket = std::ranges::lower_bound(zyuniNumList, percentile);
    const auto row = std::min<std::size_t>(bucket - zyuniNumList.begin(), rows.size() - 1);
    return rows[row];
}

std::string TimeRankingHousyuMana::GetZyuniListStr() {
    fill();
    std::string text;
    for (const int bound : zyuniNumList) text += fmt::format("{}%\n", bound);
    return text;
}

// One line per bucket in the order of GetZyuniListStr, so the two texts line up side by side.
std::string TimeRankingHousyuMana::GetHousyuListStr(int league) {
    std::string text;
    for (const RankingHousyu& row : GetHousyuList(league)) text += row.GetRichStr() + "\n";
    return text;
}
