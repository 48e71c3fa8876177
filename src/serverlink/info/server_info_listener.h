#pragma once

#include <string>

/// What the server info configures in the game. It can come while the title shows, before these parts have woken.
class ServerInfoListener {
public:
    struct AdSettings {
        int baGogl, baApbn, baPim;
        /// The weights of the two video networks.
        int dougaZEB, dougaOrla;
    };

    struct Message {
        int id;
        /// How many times a message with this id may be shown.
        int hyouziTimes;
        std::string text;
        /// A label, or the code of one.
        std::string yesStr, noStr;
        /// Still escaped; empty for none.
        std::string url;
    };

    virtual ~ServerInfoListener() = default;

    virtual void setAds(const AdSettings& settings) = 0;
    virtual void setDefaultAds() = 0;
    virtual void setNativeAd(int playTimes, int pimAndroid, float plusTime) = 0;

    virtual void onMessegeWindow(const Message& message) = 0;
    /// The launch count from which the review prompt may show; 0 for never.
    virtual void setNetRebyuOuenOkNum(int launches) = 0;
    /// 1 switches on the report of unexpected reset traces.
    virtual void setErrorBugHoukokuServer(int value) = 0;
};
