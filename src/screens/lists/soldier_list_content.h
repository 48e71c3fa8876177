#pragma once

#include "screens/lists/level_up_content.h"

class ButtonW;
class ListSoldierContentMane;
class SoldierListContent_OnOff;

/// A row of the soldier list.
class SoldierListContent : public LevelUpContent {
public:
    // Set by the scene.
    ListSoldierContentMane* listSoldierContentMane = nullptr;
    SoldierListContent_OnOff* SLCOnOff = nullptr;
    ButtonScriptUpDownClick* buttonCOnOff = nullptr;
    ButtonW* nameBackButton = nullptr;
    /// Fills up towards the next spawn, by its scale.
    platform::Node* contentListGauge = nullptr;
    // The spawn interval, and what the next level takes off it.
    platform::Label* textAddTime = nullptr;
    platform::Label* textPAddTime = nullptr;
    // The captions.
    platform::Label* textTitleATK = nullptr;
    platform::Label* textTitleSPEED = nullptr;
    platform::Label* textTitleAddTime = nullptr;

    /// The number of this pooled row.
    int scrollListID = 0;

    void showStats(const dataMyPrame& now) const override;
    void showPreview(const dataMyPrame& now, const dataMyPrame& next) const override;
    /// Lays out and labels the level-up buttons for a kind of level `lv`.
    void SetButtonPos_Text(int lv) const;

    void BUTTON_Detail() const;

private:
    void onStart() override;
};
