#pragma once

#include "screens/framework/ext_window.h"

namespace platform {
class Label;
}
class ButtonW;
class TimeRankingMana;

/// Where the player chooses to join the battle, once the entry checks have passed.
class TimeRankingWindow_select : public ExtWindow {
public:
    // Set by the scene.
    TimeRankingMana* mana = nullptr;
    platform::Label* titleText = nullptr;
    platform::Label* leagueText = nullptr;
    platform::Label* setumeiText = nullptr;
    platform::Label* sankaSetumei1Text = nullptr;
    platform::Label* sankaSetumei2Text = nullptr;
    platform::Label* seigen10Title = nullptr;
    platform::Label* seigen10Setumei = nullptr;
    platform::Label* seigen20Title = nullptr;
    platform::Label* seigen20Setumei = nullptr;
    platform::Label* seigen20Mizissou = nullptr;
    ButtonW* seigen10SankaButton = nullptr;
    ButtonW* seigen20SankaButton = nullptr;
    ButtonW* seigen10HousyuButton = nullptr;
    ButtonW* seigen20HousyuButton = nullptr;

    void Open() override;
    /// Also lets a new dungeon that waits on the entry go on.
    void Close() override;
    void BUTTON_close() { Close(); }

    void BUTTON_start1MRanking();
    void BUTTON_start2MRanking();
    /// The reward window, without asking the server.
    void BUTTON_housyu1MRanking();
    void BUTTON_housyu2MRanking() { BUTTON_housyu1MRanking(); }

    /// The league and the best result.
    void visiUPD();

private:
    void openRankingSelect();
};
