#pragma once

#include "platform/scene/component.h"

class TimeRankingMana;

/// Fetches a finished battle day's rank, pays its reward and moves the player between the leagues.
class TimeRankingResultMana : public platform::Component {
public:
    /// Percentiles at or better than this move a league up, and at or worse than the next one down.
    static constexpr int kPromotion = 30;
    static constexpr int kRelegation = 70;

    // Set by the scene.
    TimeRankingMana* mana = nullptr;

    /// The select window has opened at network time `time`: asks for a result that is due.
    void open_selectWindow(double time);
    /// The reward window's refresh, once the network time has been asked.
    void open_housyuList_rankUpdate(int mode, double time);

    /// Applies a rank reply: the day's final result, when one is due, or else only a provisional rank.
    void rankUPDATE_GetResult(int dayID, int floor, int sumPlayer, int rank);
    /// A reply without a rank: the result stays due.
    void rankUPDATE_GetResult();

private:
    /// The league after `league` has been away for `daysAway` days, and what the league text says of it.
    struct Decay {
        int league;
        bool happened;
    };
    [[nodiscard]] static Decay decayed(int league, int daysAway);

    void pay(int league, int percentile, int floor) const;

    /// The device's unix time of the last rank reply; 0 before any.
    double lastRankUPDATE = 0;
};
