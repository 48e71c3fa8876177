#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "serverlink/http/re_www.h"

class ServerInfoListener;

/// Reports to the server once in each run, and hands the settings in its reply to the rest of the game.
class SarberInfo : public platform::Component {
public:
    // Set by the scene.
    ServerInfoListener* listener = nullptr;

    /// Goes on asking until a reply comes.
    void Send();

private:
    void Receive(const platform::Fields* dict);

    // The steps of a reply. One that finds its values malformed returns false, and the rest is not applied.
    bool applyAds(const platform::Fields& reply) const;
    bool applyNotice(const platform::Fields& reply) const;
    bool applyNativeAd(const platform::Fields& reply) const;
    bool applyInteger(const platform::Fields& reply, std::string_view key,
                      void (ServerInfoListener::*setter)(int)) const;

    std::optional<ReWWW> reWWW;
    bool isInfoSend = false;
};
