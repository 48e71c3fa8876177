#pragma once

#include <cstdint>
#include <string_view>

#include "platform/services/backend.h"

/// What a game sends to the backend and makes of its title data. BackendMana decides when.
class BackendGameExt {
public:
    virtual ~BackendGameExt() = default;

    /// After every successful login.
    virtual void DataInit() = 0;
    virtual void SetTitleData(const platform::Fields& titleData) = 0;

    /// The user data to write for an event; none writes nothing.
    [[nodiscard]] virtual platform::Fields CreateData(std::string_view dataEventID) = 0;
    /// The body of a player event, or null.
    [[nodiscard]] virtual platform::Json CreateEvent(std::string_view eventID) = 0;
    [[nodiscard]] virtual platform::Backend::Statistics CreateToukei() = 0;
    [[nodiscard]] virtual std::int64_t GetBackUpFlag() const = 0;

    // For debugging.
    virtual void EventTest() = 0;
    virtual void DataTest() = 0;
    virtual void RankingTest() = 0;
};
