#pragma once

#include <array>

#include "platform/scene/component.h"

namespace platform {
class Label;
class Node;
}  // namespace platform
class OptionMana;

/// The review prompt: asks whether the player enjoys the game, then offers a review or a report, and keeps the answer
/// so that it does not ask against the player's wish.
class OuenWindowC : public platform::Component {
public:
    // Set by the scene.
    platform::Node* win1 = nullptr;    ///< The question.
    platform::Node* winYES = nullptr;  ///< A review or a report.
    platform::Node* winNO = nullptr;   ///< A report of what is wrong.
    platform::Label* yesSetumei = nullptr;
    platform::Label* atodeText = nullptr;
    std::array<platform::Label*, 3> textLabelList1{};  ///< Question, yes, no.
    std::array<platform::Label*, 2> textLabelList2{};  ///< Review, report.
    std::array<platform::Label*, 3> textLabelList3{};  ///< The trouble, report, close.
    OptionMana* optionMana = nullptr;

    /// `mode` 1 asks again a player who chose later, and begins at the review page.
    void ouenWinStart(int mode);

    void win1YES();
    void win1NO();
    void winYES_rebyu();
    void winYES_houkoku();
    void winYES_atode();
    void winNO_houkoku();
    void winNO_close();

private:
    void onStart() override;

    void openPage(platform::Node& page, void (OuenWindowC::*onBack)());
    /// Every button clicks and drops the back key first.
    void pressed();
    void close();
    void openReport();

    int mode = 0;
};
