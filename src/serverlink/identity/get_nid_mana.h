#pragma once

#include <optional>
#include <string>

#include "platform/net/fields.h"
#include "platform/scene/component.h"
#include "serverlink/waiting_callers.h"

/// The NID: a second player number, asked for once in a run, 15 s after start-up, and then confirmed by the server.
class GetNIDMana : public platform::Component {
public:
    static inline GetNIDMana* inst = nullptr;
    ~GetNIDMana() override {
        if (inst == this) inst = nullptr;
    }

    /// Adopts the stored NID, or asks for one. `func` gets it, or -1 when none can be had now.
    void GetNID(const platform::Delegate<double>& func = {});
    /// Tries `GetNID` first when no NID has been adopted.
    bool IsMakedNID();
    /// "-1" until the NID has been adopted; the reply that brings it only stores it.
    [[nodiscard]] std::string GetNIDStr() const;

    /// Has the server confirm the stored NID after `startTime` seconds, or at once if that is negative.
    void CheckStart(float startTime);

    /// After a restore, which brings another player's number or none.
    void forget() { nid.reset(); }

private:
    void onWake() override { inst = this; }
    void onFrame() override;

    /// False when no request could be made.
    bool MakeNID();
    void Receive(const platform::Fields* dict);
    void ServerCheck();
    void ServerCheckReceive(const platform::Fields* dict);

    std::optional<double> nid;
    WaitingCallers<double> funcList;
    bool netLoading = false;
    float checkStartTimer = 15;  ///< Seconds until the first `GetNID`.
    float checkTimer = -1;       ///< Seconds until the confirmation.
};
