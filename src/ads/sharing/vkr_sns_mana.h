#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"

class OuenWindowC;

/// Shares a screenshot of the game, opens the store's review page, and decides when the review prompt may show.
class VKRSnsMana : public platform::Component {
public:
    /// The prompt's record under "rB": 0 the campaign, 1 must stay 0, 6 the player's answer.
    static constexpr int kRecordLength = 7;
    // The answers.
    static constexpr int kNoAnswer = 0, kLater = 1, kNever = 2;

    // Set by the scene.
    /// Hidden while the screenshot is taken.
    std::vector<platform::Node*> optionBackObjList;
    OuenWindowC* ouenWinC = nullptr;

    /// The launch from which the prompt may show, only on odd launches; 0 for never. Written by the server's reply.
    int netRebyuOuenOkNum = 0;

    void AllShare();
    /// The text that goes with a screenshot: the game's name and its two store links, the other platform's first.
    [[nodiscard]] static std::string GetMessage();

    /// Opens the store's review page, when the network can be reached.
    static void rebyu();
    static void openURL(const std::string& url);

    /// Shows the prompt if it may show now, and then waits longer before the next time.
    void rebyuOuenOpen();
    [[nodiscard]] bool getRebyuOK() const;
    /// Writes the player's answer.
    static void cVarRebyuOFF(int t);
    void SetServerInfo_Rebyu(int launches) { netRebyuOuenOkNum = launches; }

private:
    /// The record, started afresh for a new campaign.
    [[nodiscard]] static std::vector<double> loadRecord();
    void hideBackdrop();
    void restoreBackdrop();

    double backTime = 0;  ///< Device-clock unix seconds of the last pass through the gate.
    double plustime = 0;  ///< The spacing added so far in this run.
    /// What the screenshot is taken without.
    std::vector<platform::Node*> hidden_;
};
