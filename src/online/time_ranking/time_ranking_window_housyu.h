#pragma once

#include <array>

#include "platform/scene/component.h"

namespace platform {
class Label;
}
class ButtonW;
class TimeRankingMana;

/// Shows today's battle floor, its provisional or final percentile, what the league pays, and the rules.
class TimeRankingWindow_housyu : public platform::Component {
public:
    // Set by the scene.
    TimeRankingMana* mana = nullptr;
    platform::Label* titleText = nullptr;
    /// The floor and the percentile lie on their titles, and hide with them.
    platform::Label* bestFloorTitleText = nullptr;
    platform::Label* bestFloorText = nullptr;
    platform::Label* zyuniTitleText = nullptr;
    platform::Label* zyuniText = nullptr;
    platform::Label* tyuui1 = nullptr;
    /// Why there is no result to show.
    platform::Label* tyuui2 = nullptr;
    /// The warning that the last floor did not reach the server.
    platform::Label* tyuui3 = nullptr;
    platform::Label* housyuItiranTitleText = nullptr;
    platform::Label* tyuuiSetumeiText = nullptr;
    /// The captions of the floor, the percentile, and the two columns of the table.
    std::array<platform::Label*, 4> labelTextList{};
    platform::Label* zyuniListRtx = nullptr;
    platform::Label* housyuListRtx = nullptr;
    /// Leads into a new dungeon to join; away while a run counts or the entry is open already.
    ButtonW* sankaButton = nullptr;

    void openWindow();
    void BUTTON_close();
    void visiUPD();

    /// Shows `floor` unless it is -1, and the percentile as loading.
    void rankUpdate_fast(int floor);
    void rankUpdate_fromNet(int floor, int percentile);
    void notKiroku();

private:
    void onStart() override;
    void setFixedTexts();
};
