#pragma once

#include <array>
#include <optional>
#include <string>

#include "online/rankings/ranking_server_mana.h"
#include "screens/framework/ext_window.h"

namespace platform {
class Label;
class Node;
}  // namespace platform
class ButtonW;

/// Shows where the player stands among all players in six rankings, and turns each place into a lasting coin bonus.
class RankingWindow : public ExtWindow {
public:
    /// The top floor, and the fastest run to each milestone floor.
    enum Type { 最上階, 最速100, 最速500, 最速1000, 最速1500, 最速2000, kTypes };
    /// Rankings open at this top floor.
    static constexpr int kOpeningFloor = 200;

    // Set by the scene.
    /// On a vertical bar whose top is the best place: the player, and the lines of the top 25 % and 75 %.
    platform::Node* lineMyRTF = nullptr;
    platform::Node* line25RTF = nullptr;
    platform::Node* line75RTF = nullptr;
    platform::Label* myNumRtx = nullptr;  ///< The player's top percentage.
    platform::Label* titleText = nullptr;
    platform::Label* setumeiRtx = nullptr;   ///< The player's record, and the bonus of this ranking.
    platform::Label* setumei2Rtx = nullptr;  ///< The bonus of all rankings together.
    /// The tabs type1 to type6, by type.
    std::array<ButtonW*, kTypes> typeButtons{};

    void Open() override;
    /// Writes the save at once if a ranking value has changed.
    void Close() override;
    void BUTTON_Close() { Close(); }
    void BUTTON_Type(int type);

    /// The share of players at or below `v`, counting the player as one more: always below 1. -1 without a histogram.
    [[nodiscard]] static float GetMyRank(const RankingServerMana::Histogram* histogram, int v);
    /// The share of players ahead, as the percentage that is shown and stored: cut to three decimals.
    [[nodiscard]] static float topPercentOf(float share);
    /// The ranking's bonus in percent, from its stored value: 0 to 1.
    [[nodiscard]] static double bonusOf(double value);

private:
    /// False when the current type has no record to rank.
    bool StartType();
    void askBestFloor();
    /// False when there is no record to rank.
    [[nodiscard]] bool askFastest(int type);
    [[nodiscard]] RankingServerMana& serverOf(int type);

    void RankRes_BestFloor(RankingServerMana::Histogram* histogram, int v, int type);
    void RankRes_Fast(RankingServerMana::Histogram* histogram, int v, int type);
    /// Whether the answers of `type` are shown. Those of a ranking that is not change only its stored value.
    [[nodiscard]] bool isShowing(int type) const;
    void failed(int type);
    void hideLoading();
    /// Shows the top percentage `top`, with the player's marker at `t` down the bar.
    void showPlace(float top, float t);
    void Error();

    static void SetLine(platform::Node& marker, float t);
    void SetValData(double value, int type);
    void SetValSetumei(int type);
    void SetValSetumei2();
    void highlightTab();

    std::array<std::optional<RankingServerMana>, kTypes> _RankingServerMana;
    int currentType = 最上階;
    bool closeOnSave = false;
    bool isLoading = false;  ///< The loading curtain is up for this window.
    std::string setumei1;    ///< The head of the description: the player's record in this ranking.
};
