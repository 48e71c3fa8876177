#pragma once

#include "platform/scene/component.h"
#include "serverlink/info/server_info_listener.h"
#include "serverlink/play_loop.h"

class AdsMana;
class MainGame;

/// Gives the server link the play loop, and passes the server's settings on to the game, which may still be asleep.
class ServerBridge final : public platform::Component, public PlayLoop, public ServerInfoListener {
public:
    // Set by the scene.
    MainGame* mainC = nullptr;
    AdsMana* adsMana = nullptr;

private:
    float TimeSUM() const override;
    bool gameStartOn() const override;
    void addUPDAction(platform::Delegate<> listener) override;

    void setAds(const AdSettings& settings) override;
    void setDefaultAds() override;
    void setNativeAd(int playTimes, int pimAndroid, float plusTime) override;
    void onMessegeWindow(const Message& message) override;
    void setNetRebyuOuenOkNum(int launches) override;
    void setErrorBugHoukokuServer(int value) override;
};
