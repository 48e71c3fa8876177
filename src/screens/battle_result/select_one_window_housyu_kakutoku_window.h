#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "screens/framework/ext_window.h"

namespace platform {
class Label;
}

/// Shows how a finished day of the timed battle went, and what it has paid.
class SelectOneWindow_HousyuKakutokuWindow : public ExtWindow {
public:
    static inline SelectOneWindow_HousyuKakutokuWindow* inst = nullptr;
    ~SelectOneWindow_HousyuKakutokuWindow() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene.
    platform::Node* windowRTF = nullptr;
    platform::Node* timeRankingResWindowObj = nullptr;
    platform::Label* titleText = nullptr;
    platform::Label* buttonText = nullptr;
    platform::Label* resTitleText = nullptr;
    platform::Label* resFloorText = nullptr;
    platform::Label* resRankText = nullptr;
    platform::Label* resLeagueText = nullptr;
    platform::Label* resSetumeiRtx = nullptr;
    std::array<platform::Label*, 3> textLabelList{};  ///< The captions of floor, rank and league.

    /// Runs after the window has closed, if it is set.
    std::function<void()> yesFunc;

    /// `rank` is a percentile, and `reward` the rich text of the reward row.
    void openTimeRankingRes(std::string_view title, int floor, int rank, std::string_view nextLeague,
                            std::string_view reward);

    void Open() override;
    void Close() override;
    void BUTTON_yes() { Close(); }

private:
    void settingWH(float height, float width) const;

    bool isInit = false;
};
