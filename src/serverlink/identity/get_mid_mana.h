#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "serverlink/http/re_www.h"
#include "serverlink/waiting_callers.h"

/// The MID: the player number that the game server issues for the player id. It asks every minute until it has one.
class GetMIDMana : public platform::Component {
public:
    static inline GetMIDMana* inst = nullptr;
    ~GetMIDMana() override {
        if (inst == this) inst = nullptr;
    }

    /// The MID, or a negative placeholder. With `isNet` a missing MID is asked for.
    double GetMID(bool isNet);
    [[nodiscard]] bool IsGet() { return GetMID(false) > 0; }
    /// Ask `IsGet` first: a missing MID gives the placeholder's text.
    [[nodiscard]] std::string GetMIDStr();

    /// Asks for a missing MID. `func` hears of every reply from then on: the MID, or -1.
    void GetMIDNet(const platform::Delegate<double>& func = {});

    /// After a restore, which brings another player's number or none.
    void forget();

private:
    void onWake() override { inst = this; }
    void onStart() override { GetMID(true); }
    void onFrame() override;

    void Receive(const platform::Fields* dict);

    std::optional<ReWWW> reWWW;
    WaitingCallers<double> funcList;
    double tMID = -1;
    float MIDNotGet_ReGetTime = 0;
};
