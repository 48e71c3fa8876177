#pragma once

#include <string>
#include <string_view>

#include "platform/net/fields.h"

/// One address on the game's own servers. Its host and its request key are settings.
struct Endpoint {
    enum class Host { Game, Time, Cloud };

    Host host;
    std::string_view path;
    /// Its name in [request_keys].
    std::string_view keyName;

    [[nodiscard]] std::string url() const;
    /// A form that holds "s_key", the first field of every request.
    [[nodiscard]] platform::Fields form() const;
};

/// Every endpoint of the game's own servers; docs/protocol.md says what each answers.
struct VKRURL {
    using enum Endpoint::Host;

    /// Without a trailing slash.
    [[nodiscard]] static std::string url_gameServer();
    /// With a trailing slash, so the paths that this host sees begin with two.
    [[nodiscard]] static std::string url_timeServer();

    static constexpr Endpoint url_TiRaCurrentData{Game, "/quenvale/var161/TiRaCurrentData.php", "battle_start"};
    static constexpr Endpoint url_TiRaSendFl{Game, "/quenvale/var161/TiRaSendFl.php", "battle"};
    static constexpr Endpoint url_TiRaGetZyuni{Game, "/quenvale/var161/TiRaGetZyuni.php", "battle"};
    static constexpr Endpoint url_GetNID{Game, "/quenvale/var176/GetNID.php", "nid"};
    static constexpr Endpoint url_GetNIDCheck{Game, "/quenvale/var176/GetNIDCheck.php", "nid_check"};
    static constexpr Endpoint url_DebugTest{Game, "/quenvale/var176/DebugTest.php", "debug_test"};
    static constexpr Endpoint url_GetMID181{Game, "/quenvale/var181/GetMID_WriteRead.php", "mid"};
    static constexpr Endpoint url_GetPlayerData181AndPlayer181{Game, "/quenvale/var181/PlayerDataAndPlayer_Write.php",
                                                               "statistics"};
    static constexpr Endpoint url_GetPlayerData181{Game, "/quenvale/var181/PlayerData_Write.php", "statistics"};
    static constexpr Endpoint url_GetPlayerData181AndPlayerItem181{
        Game, "/quenvale/var181/PlayerDataAndPlayerItem_Write.php", "statistics"};
    static constexpr Endpoint url_FloorTimeSend206{Game, "/quenvale/var206/FloorTime_Write.php", "floor_time"};
    static constexpr Endpoint url_Ranking1{Game, "/quenvale/var206/Ranking1_Read.php", "ranking"};
    static constexpr Endpoint url_Ranking2{Game, "/quenvale/var206/Ranking2_Read.php", "ranking"};

    static constexpr Endpoint url_Info181{Time, "/app_game/quenvale/var181/Info.php", "info"};
    static constexpr Endpoint url_GetTimeAndVar181{Time, "/app_game/quenvale/var181/GetTimeAndVar.php",
                                                   "time_and_version"};
    static constexpr Endpoint url_GetTime{Time, "/app_game/common/GetTIME.php", "time"};

    static constexpr Endpoint url_Save{Cloud, "/app_game/quenvale/var160/CloudSave.php", "cloud"};
    static constexpr Endpoint url_Load{Cloud, "/app_game/quenvale/var160/CloudLoad.php", "cloud"};
    static constexpr Endpoint url_SendMail{Cloud, "/app_game/quenvale/var160/sendMail.php", "mail"};
};
