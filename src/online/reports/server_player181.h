#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "serverlink/http/re_www.h"
#include "serverlink/http/vkr_url.h"

/// Reports the player's progress to the game server. Nothing waits for it, and nothing happens until the MID is known.
class ServerPlayer181 : public platform::Component {
public:
    static inline ServerPlayer181* inst = nullptr;
    ~ServerPlayer181() override {
        if (inst == this) inst = nullptr;
    }

    /// Sends the statistics when no crystals have been spent for a while.
    static void SendPlayerData_OnTimer();
    /// Sends the statistics and the item levels in a few seconds.
    static void SendPlayerDataAndPlayerItem_OnTimer();

private:
    struct Upload {
        const Endpoint& endpoint;
        bool withProfile;
        bool withItems;

        std::optional<ReWWW> request;
        int sendTimes = 0;  ///< Successes in this run.
    };
    using Receiver = void (ServerPlayer181::*)(const platform::Fields*);

    void onWake() override { inst = this; }
    void onFrame() override;

    /// The full profile, tried until it has succeeded once in a run.
    void Send_PlayerDataAndPlayer();
    void Send_PlayerData();
    void Send_PlayerDataAndPlayerItem();
    void send(Upload& upload, Receiver receiver);

    void Receive_PlayerDataAndPlayer(const platform::Fields* dict);
    void Receive_PlayerData(const platform::Fields* dict) { count(statistics_, dict); }
    void Receive_PlayerDataAndPlayerItem(const platform::Fields* dict) { count(items_, dict); }
    void count(Upload& upload, const platform::Fields* dict);

    Upload profile_{VKRURL::url_GetPlayerData181AndPlayer181, true, true};
    Upload statistics_{VKRURL::url_GetPlayerData181, false, false};
    Upload items_{VKRURL::url_GetPlayerData181AndPlayerItem181, false, true};

    // In seconds. The two countdowns are idle at 0 or less.
    float interval_PlayerDataAndPlayer = 0;
    float playerDataSendTimer = -1;
    float playerDataAndPlayerItemSendTimer = -1;
};
