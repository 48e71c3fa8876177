#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/world_values.h"
#include "platform/time/task.h"
#include "serverlink/backend/backend_game_ext.h"

/// Quenvale's side of the backend: when to log in, which user data goes with each event, and the title settings.
class BackendGameMana final : public BackendGameExt {
public:
    struct DataEventID {
        static constexpr std::string_view Non = "Non";
        static constexpr std::string_view TitleStart = "MatchEnd";
        static constexpr std::string_view Init = "Init";
        static constexpr std::string_view Game = "Game";
    };

    struct EventID {
        static constexpr std::string_view Non = "Non";
    };

    /// The title data's ad weights.
    struct AD {
        int Reward_Orla = 0;
        int Reward_ZEB = 0;
        int Banner_Orla = 0;
        int Banner_Pim = 0;
        int Banner_Apbn = 0;
        int ChangeReward = 0;

        [[nodiscard]] static std::optional<AD> GetSetting();
        static void SetSaveInst(const platform::Fields& titleData);

        [[nodiscard]] static std::optional<AD> fromJson(const platform::Json& json);
        [[nodiscard]] std::string ToString() const;
    };

    /// One of the title data's version rules.
    struct VerUP {
        int Batu = 0;
        int TargetVer = 0;
        int NewVer = 0;
        double CheckUnixTime = 0;
        int Android_Ver = 0;
        int IOS_Ver = 0;
        int IOSCH = 0;

        [[nodiscard]] static std::optional<std::vector<VerUP>> GetSetting();
        static void SetSaveInst(const platform::Fields& titleData);

        [[nodiscard]] static std::optional<VerUP> fromJson(const platform::Json& json);
        [[nodiscard]] std::string ToString() const;
    };

    /// The scene calls it once it is loaded; the first login follows shortly after.
    static void SetInst();
    /// At the start of play: logs in again if a restore has replaced the custom id since start-up.
    static void IfLogin();

    void DataInit() override;
    void SetTitleData(const platform::Fields& titleData) override;

    [[nodiscard]] platform::Fields CreateData(std::string_view dataEventID) override;
    [[nodiscard]] platform::Json CreateEvent(std::string_view) override { return {}; }
    [[nodiscard]] platform::Backend::Statistics CreateToukei() override { return {}; }
    [[nodiscard]] std::int64_t GetBackUpFlag() const override;

    void EventTest() override;
    void DataTest() override;
    void RankingTest() override {}

private:
    static constexpr float kFirstGameWriteDelay = 5;

    static platform::Task AsyncSetInst();
    static platform::Task loginAgain();

    void UPD();

    /// The custom id as it stood before the first login.
    static inline std::string TempUUID;
    static inline platform::WorldValues ofTheGame{TempUUID};

    float GameIntervalTiemr = kFirstGameWriteDelay;
    bool listening_ = false;
};
