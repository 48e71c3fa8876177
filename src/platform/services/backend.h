#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/codec/json.h"
#include "platform/net/fields.h"

namespace platform {

/// The hosted game backend. Each call takes its content at once and answers exactly once, in a later frame.
class Backend {
public:
    /// Set by the scene.
    static inline Backend* inst = nullptr;

    /// Throws when none is set.
    [[nodiscard]] static Backend& current() { return inst ? *inst : throw std::logic_error("no backend is set"); }

    struct Error {
        /// 0 when nothing answered.
        int httpStatus = 0;
        std::string code;
        std::string report;
    };

    struct Account {
        std::string accountId;
        std::string entityId;
        std::string entityType;
        std::optional<std::string> displayName;
        /// Unix seconds; 0 for a new account.
        double lastLoginTime = 0;
    };

    struct LeaderboardEntry {
        std::string accountId;
        std::string displayName;
        /// Counted from 0.
        int position = 0;
        int value = 0;
    };

    using Leaderboard = std::vector<LeaderboardEntry>;
    using Statistics = std::vector<std::pair<std::string, int>>;

    template <class Result>
    using OnResult = std::function<void(const Result&)>;
    using OnDone = std::function<void()>;
    using OnError = std::function<void(const Error&)>;

    virtual ~Backend() = default;

    /// The title that this client is configured for.
    [[nodiscard]] virtual std::string titleId() const = 0;

    /// Creates the account when `customId` is new. Later calls act on the account of the last successful login.
    virtual void login(const std::string& titleId, const std::string& customId, OnResult<Account>, OnError) = 0;
    virtual void setDisplayName(const std::string& name, OnDone, OnError) = 0;

    /// Answers unix seconds.
    virtual void readTime(OnResult<double>, OnError) = 0;
    virtual void readTitleData(OnResult<Fields>, OnError) = 0;

    virtual void readUserData(OnResult<Fields>, OnError) = 0;
    /// Leaves the keys that `data` does not name as they are.
    virtual void writeUserData(const Fields& data, OnDone, OnError) = 0;

    /// A null `body` is left out. Answers the event's id.
    virtual void writeEvent(const std::string& name, const Json& body, OnResult<std::string>, OnError) = 0;

    virtual void writeStatistics(const Statistics& statistics, OnDone, OnError) = 0;
    virtual void readLeaderboard(const std::string& statistic, int start, int count, OnResult<Leaderboard>,
                                 OnError) = 0;
    virtual void readLeaderboardAroundPlayer(const std::string& statistic, int count, OnResult<Leaderboard>,
                                             OnError) = 0;
};

}  // namespace platform
