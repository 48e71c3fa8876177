#pragma once

#include <array>

#include "platform/scene/component.h"

namespace platform {
class Label;
}
class MainGameUI;
class TopInfoUITextMana;
class TopUI_SkillButtonOne;

/// The top bar: its captions, its counters and the skill buttons.
class TopInfoUIMana : public platform::Component {
public:
    static inline TopInfoUIMana* inst = nullptr;
    ~TopInfoUIMana() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene.
    MainGameUI* mainUIC = nullptr;
    platform::Node* mainUIRT = nullptr;
    TopInfoUITextMana* topInfoUITextMana = nullptr;
    platform::Label* bestFloorSetumei_RtxText = nullptr;
    platform::Label* huinSetumei_Rtx = nullptr;
    platform::Label* heroTimesSetumei_Rtx = nullptr;
    platform::Label* soldierTimesSetumei_Rtx = nullptr;
    /// The text of the skills' no-network notice, which is its parent node.
    platform::Label* skillButtonInternetCehckRtx = nullptr;
    std::array<TopUI_SkillButtonOne*, 4> skillButtonOnes{};
    /// The strip in which a double tap jumps to the top floor.
    platform::Node* topJumpDoubleClickLineRTF = nullptr;

private:
    void onWake() override { inst = this; }
    void onStart() override;
};
