#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/util/vkr_time.h"
#include "platform/scene/world_values.h"
#include "platform/services/backend.h"

struct LeaderboardPlayerOne {
    std::string DisplayName;
    int Position = 0;
    int Value = 0;
    /// The entry is the logged-in player's.
    bool IsMy = false;

    bool operator==(const LeaderboardPlayerOne&) const = default;
};

/// The backend's requests after a login. Of each kind that has a flag, a second request is dropped while one is in
/// flight.
class BackendOtherMana {
public:
    using OnTime = std::function<void(VKRTime::DateTime)>;
    using OnTitleData = platform::Backend::OnResult<platform::Fields>;
    using OnRanking = platform::Backend::OnResult<std::vector<LeaderboardPlayerOne>>;
    using OnError = platform::Backend::OnError;

    static inline bool IsPlayingGetTitleData = false;
    static inline bool IsPlayingSetEvent = false;
    static inline bool IsPlayingToukei = false;
    static inline bool IsPlayingSetData = false;
    static inline bool IsPlayingGetData = false;
    static inline platform::WorldValues ofTheGame{IsPlayingGetTitleData, IsPlayingSetEvent, IsPlayingToukei,
                                                  IsPlayingSetData, IsPlayingGetData};

    /// Each login makes a new one, which forgets the event and the statistics in flight.
    BackendOtherMana();

    void GetTime(OnTime resultAction, std::function<void()> failedAction);
    void GetTitleData(OnTitleData callBackAction);

    // The debug switch for uploads drops these four.
    void SetEvent(const std::string& EventName, const platform::Json& body);
    void SetToukei(const platform::Backend::Statistics& statistics);
    void SetData(const platform::Fields& data);
    void GetData();

    // At most 100 entries.
    void GetTopRanking(const std::string& toukeiID, int getTimes, OnRanking resultAction, OnError errorAction);
    void GetMyAroundRanking(const std::string& toukeiID, int getTimes, OnRanking resultAction, OnError errorAction);

private:
    platform::Backend& backend_ = platform::Backend::current();
};
