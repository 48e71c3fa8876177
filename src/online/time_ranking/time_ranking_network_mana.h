#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace platform {
class Fields;
}
class TimeRankingMana;

/// The timed battle's exchange with the game server: sends a run's floor, and asks for a day's rank.
class TimeRankingNetworkMana : public platform::Component {
public:
    // Set by the scene.
    TimeRankingMana* mana = nullptr;

    // The last reply. All -1 before any.
    int sumPlayer = -1;
    int rank = -1;
    /// The floor that the server holds for the player.
    int sendZumiFloor = -1;
    /// The server's day of the reply.
    int getDayID = -1;

    /// The last send failed for want of a network; the reward window warns of it.
    [[nodiscard]] bool sendTimeingNetField() const { return sendTimeingNetField_; }

    /// Sends the top floor of a run, unless the server holds it already. A failed send is never repeated.
    void sendFloor_startWWW(int floor);
    /// Asks for the rank of the last sent run.
    void getRank_LastDayID_startWWW();
    /// Shows the last rank again, without asking.
    void reRankUpdate();
    /// A run of a new day begins: nothing is known to be held for it.
    void forgetSentFloor() { sendZumiFloor = -1; }

private:
    /// A reply's players, rank, floor and day, none when any is missing or cannot be ranked.
    struct Standing {
        int floor;
        int sumPlayer;
        int rank;
        int dayID;
    };
    [[nodiscard]] static std::optional<Standing> standingIn(const platform::Fields& reply, const char* floorKey);

    void receiveSendFloor(const platform::Fields* reply);
    void receiveGetRank_LastDayID(const platform::Fields* reply);
    /// Keeps the standing, and shows it after a moment.
    void accept(const Standing& standing);
    void rankUpdate();

    bool sendTimeingNetField_ = false;
    /// Tells a pending display whether it is still the latest.
    int dlayTween = 0;
};
