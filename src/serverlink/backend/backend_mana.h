#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/world_values.h"
#include "serverlink/backend/backend_game_ext.h"
#include "serverlink/backend/backend_login_mana.h"
#include "serverlink/backend/backend_other_mana.h"
#include "serverlink/backend/player_id_mana_ext.h"

/// The game's way to the hosted backend: it holds the login and spaces out the requests. Before the first login every
/// operation does nothing, or fails at once.
class BackendMana : public platform::Component {
public:
    /// The user-data key that marks a barred player.
    static constexpr std::string_view Kinsi = "Kinsi";

    static inline BackendMana* inst = nullptr;
    ~BackendMana() override {
        if (inst == this) inst = nullptr;
    }

    // Of the last successful login.
    static inline std::string entityId;
    static inline std::string entityType;
    static inline std::string BackendId;
    static inline platform::WorldValues login{entityId, entityType, BackendId};

    // Set by the scene.
    bool isUPDStop = false;  ///< Holds back everything that is scheduled.

    bool isKinsiPlayer = false;

    /// Takes the game's parts, once, and starts the first login.
    void WithInitRun(std::unique_ptr<BackendGameExt> game, std::unique_ptr<PlayerIDManaExt> ids);
    /// An empty `uuid` means the game's own custom id.
    void Login(std::function<void()> compFunc = {}, std::string uuid = {});
    [[nodiscard]] static bool IsLogin() { return inst && inst->_BackendOtherMana; }
    void SetUserName(const std::string& name);

    /// The backend's clock in whole unix seconds.
    static void GetUnixTime(std::function<void(double)> resultAction, std::function<void()> failedAction);
    static void GetDataTime(BackendOtherMana::OnTime resultAction, std::function<void()> failedAction);

    /// Schedules the event's user data. Writes go one at a time, and at most every 30 s for each event.
    void SetData(std::string_view dataEventID);
    static void GetData_OnSuccess(const platform::Fields& data);

    /// Schedules a read, at most every 20 minutes.
    void GetTitleData();
    /// Schedules an update of the statistics, at most every 30 s.
    void SetToukei();
    void SetEvent(std::string_view eventID);

    // Neither callback is called before the first login.
    void GetTopRanking(const std::string& toukeiID, int getTimes, BackendOtherMana::OnRanking resultAction,
                       BackendOtherMana::OnError errorAction);
    void GetMyAroundRanking(const std::string& toukeiID, int getTimes, BackendOtherMana::OnRanking resultAction,
                            BackendOtherMana::OnError errorAction);

    // For debugging.
    void Debug_TestGetTitleData();
    void SetToukei_Test() { SetToukei(); }
    /// Sends the statistics now, and ends when they have been answered.
    platform::Task SetToukei_FastTest();
    void GetToukei_Test();
    void SetEvent_Test();
    void SetData_Test();

private:
    /// Work that runs when asked for, but no sooner than `nextWaitTime` after its last run.
    struct RunTimer {
        float nextWaitTime;
        float timer = 0;
        bool isRun = false;

        void UpdRunFunc() { isRun = true; }
        /// Counts `dtime` seconds, and says whether to run now.
        bool UpdRunCheck(float dtime);
    };

    struct ScheduledWrite {
        std::string dataEventID;
        RunTimer timer;
    };

    void onWake() override { inst = this; }
    void onFrame() override;

    void onLoggedIn();
    void DelayReLogin();
    void GetData();
    void readTitleData();
    void TitleData_Success(const platform::Fields& titleData);

    void UPD_SetData(float dtime);
    void UPD_SetToukei(float dtime);
    void UPD_TitleData(float dtime);

    std::unique_ptr<BackendGameExt> backendGame;
    std::unique_ptr<PlayerIDManaExt> _PlayerIDMana;
    std::optional<BackendLoginMana> _BackendLoginMana;
    std::optional<BackendOtherMana> _BackendOtherMana;

    /// In the order in which the events were first scheduled.
    std::vector<ScheduledWrite> runHash;
    RunTimer titleDataTimer_{.nextWaitTime = 1200};
    RunTimer statisticsTimer_{.nextWaitTime = 30};

    // Real seconds since each of the two passes, which start half a period apart.
    float sumTime1 = 0.4f;
    float sumTime2 = 0;
};
