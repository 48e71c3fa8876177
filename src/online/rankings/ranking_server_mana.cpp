/*
 * Asks the server for one ranking's player counts and hands them to a callback. GetRank stores the
 * callback and its values in members, waits, and lets send post the request; Receive parses the
 * reply into dataDict and calls back. Once dataDict holds anything, GetRank answers from it after
 * the shorter pause, without a request. The cache does not note its type, so one object serves one
 * ranking.
 */
#include "online/rankings/ranking_server_mana.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/text/vkr_str.h"
#include "foundation/util/vkr_random.h"
#include "platform/scene/component.h"
#include "platform/text/format.h"
#include "play/floors/enemy_floor_manager.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/http/www_mana.h"

namespace {

/// Seconds: the pause before a request is this and up to `kSpread` more, so that players do not ask all at once,
/// and the loading curtain shows for long enough to be read.
constexpr float kPause = 1.6f;
constexpr float kSpread = 0.7f;

/// Floors beyond the tower's last can only be a mistake of the server.
constexpr int kHighestFloor = EnemyFloorManager::zissouFloor_okFloor + 2;
constexpr int kMostPlayers = std::numeric_limits<int>::max();

}  // namespace

void RankingServerMana::GetRank(Result res, int myValue, int rankingType, const Endpoint& url,
                                const platform::Fields& add) {
    // A call that comes meanwhile is dropped, and its res is not called.
    if (isSending) return;
    isSending = true;
    _res = std::move(res);
    myVal = myValue;
    type = rankingType;

    const float pause = kPause + kSpread * VKRRandom::ThreadVaule();
    if (!dataDict.empty()) {
        owner_.after(
            pause / 2,
            [this] {
                isSending = false;
                _res(&dataDict, myVal, type);
            },
            platform::TimeBase::Real);
        return;
    }
    // url and add are copied, as the references may be gone when the pause is over.
    owner_.after(
        pause, [this, url, add] { send(url, add); }, platform::TimeBase::Real);
}

void RankingServerMana::send(const Endpoint& url, const platform::Fields& add) {
    platform::Fields& form = WWWMana::inst->GetTempDict(url);
    for (const auto& [name, value] : add) form.set(name, value);
    // The handle is tested before this is touched, so a reply that comes after the owner has gone
    // does nothing.
    const platform::Handle<platform::Component> owner(owner_);
    WWWMana::inst->POST(
        [this, owner](const platform::Fields* reply) {
            if (owner) Receive(reply);
        },
        url.url(), form, BomIssue::FirstKey);
}

void RankingServerMana::Receive(const platform::Fields* reply) {
    isSending = false;
    const std::optional<std::string> histogram = reply ? reply->text("outstr") : std::nullopt;
    if (!histogram) {
        // dataDict is still empty after a failed request, so the next GetRank asks the server
        // again.
        std::exchange(_res, {})(nullptr, -1, type);
        return;
    }
    // Times have no such bound: a slow run is still a run.
    readHistogram(*histogram, dataDict, type == 0 ? std::optional(kHighestFloor) : std::nullopt);
    _res(&dataDict, myVal, type);
}

void RankingServerMana::readHistogram(std::string_view text, Histogram& histogram, std::optional<int> highestKey) {
    while (text.starts_with('[')) text.remove_prefix(1);
    while (text.ends_with('[')) text.remove_suffix(1);
    while (text.starts_with(']')) text.remove_prefix(1);
    while (text.ends_with(']')) text.remove_suffix(1);
    // Counts of a repeated key add up: [3:5,x:2,3:4] leaves 9 players at key 3, with the piece x:2
    // skipped.
    for (const std::string_view piece : VKRStr::split(text, ',')) {
        const std::vector<std::string_view> parts = VKRStr::split(piece, ':');
        if (parts.size() < 2) continue;
        const std::optional<int> key = platform::parseInt(parts[0]);
        if (!key || (highestKey && *key > *highestKey)) continue;
        const std::optional<int> count = platform::parseInt(parts[1]);
        if (!count || *count < 0) continue;
        int& players = histogram[*key];
        // The sum is made in 64 bits and then capped, since two large counts could overflow an
        // int.
        players = static_cast<int>(std::min<std::int64_t>(std::int64_t{players} + *count, kMostPlayers));
    }
}
