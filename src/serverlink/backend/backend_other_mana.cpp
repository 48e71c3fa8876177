/*
 * Sends the backend requests that follow a login and turns the answers into the game's own types.
 * Each flagged kind has a Guarded: begin() takes the flag, and the success or error callback logs
 * the outcome and gives it back. A begin() that returns true must therefore be followed by a
 * request with those callbacks, or the kind stays blocked. Time and leaderboard requests have no
 * flag and may overlap.
 */
#include "serverlink/backend/backend_other_mana.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/debug/debug_mana.h"
#include "foundation/debug/vkr_log.h"
#include "serverlink/backend/backend_mana.h"

using platform::Backend;
using platform::Fields;

namespace {

constexpr int kMostEntries = 100;

/// A kind of request of which only one may be in flight.
struct Guarded {
    std::string_view name;
    bool& inFlight;

    /// False when one is in flight already.
    [[nodiscard]] bool begin() const {
        VKRLog::Backend(name);
        // exchange returns the old value: a first call finds false, sets true and answers true,
        // and a second call finds true and answers false.
        return !std::exchange(inFlight, true);
    }

    void succeed() const {
        VKRLog::Backend(fmt::format("{} Success", name));
        inFlight = false;
    }

    void fail(const Backend::Error& error) const {
        const std::string line = fmt::format("{} Error:{} {}", name, error.code, error.report);
        VKRLog::Backend(VKRLog::SetLogC(line, "F00"), VKRLog::kError);
        inFlight = false;
    }

    // This callback and the one from onError hold a pointer to the Guarded, so it has to outlive
    // the reply. The constants below have static storage and do.
    [[nodiscard]] auto onSuccess() const {
        return [this](const auto&...) { succeed(); };
    }
    [[nodiscard]] Backend::OnError onError() const { return std::bind_front(&Guarded::fail, this); }
};

constexpr Guarded kTitleDataRead{"GetTitleData", BackendOtherMana::IsPlayingGetTitleData};
constexpr Guarded kEventWrite{"SetEvent", BackendOtherMana::IsPlayingSetEvent};
constexpr Guarded kStatisticsWrite{"SetToukei", BackendOtherMana::IsPlayingToukei};
constexpr Guarded kUserDataWrite{"SetData", BackendOtherMana::IsPlayingSetData};
constexpr Guarded kUserDataRead{"GetData", BackendOtherMana::IsPlayingGetData};

bool uploadsAreOff() {
    return DebugMana::isOn(&DebugMana::isDisabaleBackendUpload);
}

Backend::OnResult<Backend::Leaderboard> asRecords(BackendOtherMana::OnRanking resultAction) {
    // The entries keep their order, and the player's own is found by the account id of the last
    // login at the time of the reply. `resultAction` is called untested, so it must hold a
    // function.
    return [resultAction = std::move(resultAction)](const Backend::Leaderboard& entries) {
        std::vector<LeaderboardPlayerOne> records;
        for (const auto& entry : entries) {
            records.push_back(
                {entry.displayName, entry.position, entry.value, entry.accountId == BackendMana::BackendId});
        }
        resultAction(records);
    };
}

}  // namespace

BackendOtherMana::BackendOtherMana() {
    // The other three flags keep their state across a login, so a title-data read or a user-data
    // request still out goes on blocking a second one.
    IsPlayingSetEvent = IsPlayingToukei = false;
}

void BackendOtherMana::GetTime(OnTime resultAction, std::function<void()> failedAction) {
    const auto fail = [failedAction] {
        if (failedAction) failedAction();
    };
    backend_.readTime(
        [resultAction, fail](double time) {
            // A time that isNetworkTime refuses counts as a failure, so the caller gets one of the
            // two callbacks, not both.
            if (!VKRTime::isNetworkTime(time)) return fail();
            resultAction(VKRTime::FromUnixTime(time));
        },
        [fail](const Backend::Error&) { fail(); });
}

void BackendOtherMana::GetTitleData(OnTitleData callBackAction) {
    if (!kTitleDataRead.begin()) return;
    const auto deliver = [callBackAction](const Fields& data) {
        // Clears the flag before the callback, which may then start another read. After an error
        // `callBackAction` is not called; the error is only logged.
        kTitleDataRead.succeed();
        if (callBackAction) callBackAction(data);
    };
    backend_.readTitleData(deliver, kTitleDataRead.onError());
}

void BackendOtherMana::SetEvent(const std::string& EventName, const platform::Json& body) {
    // The switch is tested before begin(): the other way round, a dropped upload would leave the
    // flag set with no reply to clear it.
    if (uploadsAreOff() || !kEventWrite.begin()) return;
    backend_.writeEvent(EventName, body, kEventWrite.onSuccess(), kEventWrite.onError());
}

void BackendOtherMana::SetToukei(const Backend::Statistics& statistics) {
    if (uploadsAreOff() || !kStatisticsWrite.begin()) return;
    backend_.writeStatistics(statistics, kStatisticsWrite.onSuccess(), kStatisticsWrite.onError());
}

void BackendOtherMana::SetData(const Fields& data) {
    if (data.empty()) return VKRLog::Backend("SetData:データが空のため実行停止");
    if (uploadsAreOff() || !kUserDataWrite.begin()) return;
    backend_.writeUserData(data, kUserDataWrite.onSuccess(), kUserDataWrite.onError());
}

void BackendOtherMana::GetData() {
    if (uploadsAreOff() || !kUserDataRead.begin()) return;
    const auto deliver = [](const Fields& data) {
        kUserDataRead.succeed();
        BackendMana::GetData_OnSuccess(data);
    };
    backend_.readUserData(deliver, kUserDataRead.onError());
}

void BackendOtherMana::GetTopRanking(const std::string& toukeiID, int getTimes, OnRanking resultAction,
                                     OnError errorAction) {
    // A call for 250 entries asks for 100, and one for 30 stays at 30.
    backend_.readLeaderboard(toukeiID, 0, std::min(getTimes, kMostEntries), asRecords(std::move(resultAction)),
                             std::move(errorAction));
}

void BackendOtherMana::GetMyAroundRanking(const std::string& toukeiID, int getTimes, OnRanking resultAction,
                                          OnError errorAction) {
    backend_.readLeaderboardAroundPlayer(toukeiID, std::min(getTimes, kMostEntries), asRecords(std::move(resultAction)),
                                         std::move(errorAction));
}
