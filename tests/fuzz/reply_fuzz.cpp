// A reply of the game's servers, as any host on the way may send it: key=value pairs, perhaps after a byte-order mark,
// and the rankings' histogram inside them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "online/rankings/ranking_server_mana.h"
#include "serverlink/http/www_mana.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    for (const BomIssue bomIssue : {BomIssue::None, BomIssue::FirstKey, BomIssue::EveryKey}) {
        const platform::Fields reply = WWWMana::parseReply(body, bomIssue);
        for (const auto& [key, value] : reply) {
            if (reply.text(key) != value) std::abort();
            const std::optional<double> number = reply.number(key);
            if (number && !std::isfinite(*number)) std::abort();
            static_cast<void>(reply.integer(key));
        }
        if (const std::optional<std::string> histogram = reply.text("outstr")) {
            for (const std::optional<int> highest : {std::optional(2252), std::optional<int>()}) {
                RankingServerMana::Histogram players;
                RankingServerMana::readHistogram(*histogram, players, highest);
                for (const auto& [key, count] : players) {
                    if (count < 0 || (highest && key > *highest)) std::abort();
                }
            }
        }
    }
    return 0;
}
