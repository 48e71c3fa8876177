#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/audio/reset_trace_listener.h"
#include "foundation/numbers/big_double_vkr.h"
#include "platform/scene/component.h"
#include "play/economy/reset_reporter.h"
#include "progression/items/item_parame.h"
#include "save/verasion_mana.h"

class GameCamera_ResetAnime;
class GetTIME;
class LoginBonusMana;
class MainGame;
class ShopParameMane;
class SkillKakeraGraMan;
class TimeRankingMana;

/// The one way to change the player's coins and crystals, to grant items from chests, and to move to a new dungeon.
class MainParameMana : public platform::Component, public ResetTraceListener {
public:
    static constexpr std::string_view currentVar = VerasionMana::currentVar;
    static constexpr int currentVarInt = VerasionMana::currentVarInt;
    static constexpr int rebyuMinVarInt = VerasionMana::rebyuMinVarInt;
    /// As a chest's `targetMaxFloor`: the highest floor of any run.
    static constexpr int kBestFloorEver = -1;

    ~MainParameMana() override;

    // Set by the scene.
    MainGame* mainC = nullptr;
    SkillKakeraGraMan* skillKakeraGraMane = nullptr;
    ShopParameMane* shopParameMane = nullptr;
    GetTIME* getTIMEC = nullptr;
    LoginBonusMana* loginBonusMana = nullptr;
    TimeRankingMana* timeRankingMana = nullptr;
    GameCamera_ResetAnime* resetAnime = nullptr;

    bool tyutoriaruEnd = false;
    /// The time away has been measured, so a full save may stamp the time from which the next absence counts.
    bool parentTimeUpdateOK = false;
    /// The reset trace: each step of a reset, and every full save, leaves its letters here.
    std::string errorCheckStr169;
    /// The drop-table builder's own trace.
    std::string errorCheckStr174;

    /// On the title: takes over the coins of older saves and marks a fresh install.
    void firstInit();

    // Coins.
    void addCoinP(const BigDoubleVKR& t);
    /// The caller has checked the price.
    void reduceCoinP(const BigDoubleVKR& t);
    /// Whether the purse holds at least `t`.
    [[nodiscard]] bool coinIsUP(const BigDoubleVKR& t) const;
    [[nodiscard]] bool coinIsUP(double t) const { return coinIsUP(BigDoubleVKR(t)); }

    // Crystals.
    /// Negative to spend. Record 81 is written at once.
    void addCrP(int t);
    /// Whether at least `t` crystals are held.
    [[nodiscard]] bool isCrUP(int t) const;

    // Chests.
    /// Queues a red chest for each floor index. Gifts pass `keepBestDropFloor`, so that no boss loses its own drop.
    void setNotGetItem(std::span<const int> floors, bool keepBestDropFloor);
    /// A gold chest has dropped.
    void setNotGetGlodItem();
    /// Opens the last red chest, if one waits.
    std::optional<ItemParame> getOnGetItem();
    /// Grants `getTimes` levels and shows the item once.
    void getGoldItem(int itemID, int getTimes);
    /// The same for fire swords.
    void getItem46FromShop(int itemTimes);
    /// Queues `times` red chests from random boss floors well below `targetMaxFloor`.
    void GetBoxRed_SiteiTimes(int times, int targetMaxFloor);
    /// Queues one level-2 gold chest.
    void GetBoxGoldLV2(int targetMaxFloor);

    // The two columns of the statistics window, line for line.
    [[nodiscard]] std::string getInfoTitle() const;
    [[nodiscard]] std::string getInfoData() const;

    /// Whole seconds over all runs.
    [[nodiscard]] int getPlayTime() const;
    [[nodiscard]] int getCurrentVarInt() const { return currentVarInt; }
    void tyutoriaruEndFunc() { tyutoriaruEnd = true; }
    /// Whether this run counts for the timed battle, which shuts out the launch bonus.
    [[nodiscard]] bool isBattleCounting() const;

    /// Seconds since the last full save, from when on they count anew. They are none when the device's clock disagrees
    /// with `netStartTime`, which is 0 when no network time is known.
    double getParentTimeSa(double netStartTime);

    // The new dungeon.
    /// Asks the player, and on a yes ends the run.
    void SkillReset();
    /// Ends the run now.
    void start2GameReset();
    /// Whether the hero list sells the new dungeon now.
    [[nodiscard]] bool isNewDungeonOpen() const;
    /// Whether a new dungeon would now offer the timed battle, and let the player join it.
    [[nodiscard]] bool canJoinBattle() const;
    /// Notes the items and their levels for the collection list.
    void ItemListSave() const;
    /// 1 has unexpected reset traces reported from now on.
    void setErrorBugHoukokuServer(int value);
    void appendResetTrace(std::string_view letters) override { errorCheckStr169 += letters; }

private:
    /// The battle is offered from the second dungeon on, and never in place of a run that counts.
    [[nodiscard]] bool mayOfferBattle() const;
    void onStart() override;
    void onFrame() override;

    [[nodiscard]] static BigDoubleVKR coinsEverEarned();
    void showPurse() const;
    /// Grants all the levels, and refreshes the item effects only for the last.
    [[nodiscard]] std::optional<ItemParame> grantLevels(int itemID, int levels) const;
    void showItem(const ItemParame& item) const;

    void SkillResetOK() { skill1Reset_Ranking(); }
    /// Offers the timed battle to those who may enter it.
    void skill1Reset_Ranking();
    void start2RankingSelect();
    /// Rolls this run's counters into the totals.
    void gameReset();
    void resetManagers();
    void saveNewRun();

    bool errorBugHoukokuON = false;
    ResetReporter reporter_;
};
