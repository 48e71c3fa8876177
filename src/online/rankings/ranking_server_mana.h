#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "platform/net/fields.h"
#include "platform/scene/world_values.h"

namespace platform {
class Component;
}
struct Endpoint;

/// Fetches the server's histogram of one ranking, and answers from memory once it has one.
class RankingServerMana {
public:
    /// A floor or a time in seconds, to the number of players with it.
    using Histogram = std::map<int, int>;
    /// The histogram, or null when none came; the own value; the ranking type.
    using Result = std::function<void(Histogram* histogram, int myVal, int type)>;

    /// The extra fields of the next request. Shared by all types, and filled just before use.
    static inline platform::Fields addData;
    static inline platform::WorldValues ofTheGame{addData};

    /// Answers run only while `owner` lives.
    explicit RankingServerMana(platform::Component& owner) : owner_(owner) {}

    /// Asks for the histogram of ranking `type` after a short pause, or from memory after half of one. While an answer
    /// of this type is pending, nothing more happens.
    void GetRank(Result res, int myVal, int type, const Endpoint& url, const platform::Fields& add);
    void Receive(const platform::Fields* reply);

    /// Adds the k:v pieces of "[k:v,k:v]" to `histogram`. A malformed piece is skipped, and so is a key above
    /// `highestKey`.
    static void readHistogram(std::string_view text, Histogram& histogram, std::optional<int> highestKey);

    Histogram dataDict;  ///< Filled by the first good reply, and kept as the cache.
    bool isSending = false;

private:
    void send(const Endpoint& url, const platform::Fields& add);

    platform::Component& owner_;
    Result _res;
    int myVal = 0;
    int type = 0;
};
