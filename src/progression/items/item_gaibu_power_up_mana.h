#pragma once

#include <string>
#include <vector>

class KakeraParameMane;

/// The run boosts: extra levels for a few random items, drawn at each new dungeon.
class ItemGaibuPowerUPMana {
public:
    static constexpr int OKFloor = 100;      ///< The previous run must have reached this floor.
    static constexpr int OKChangeTimes = 2;  ///< Re-rolls per run.
    static constexpr int OKCrystal = 20;     ///< The price of one.

    explicit ItemGaibuPowerUPMana(KakeraParameMane& kakeraParameMane) : kakeraParameMane_(kakeraParameMane) {}

    /// Reads the saved set on first use, and saves and shows a set that has changed.
    void UpdateItem();
    /// Draws for the new run; call it while the best floor is still that of the old one.
    void GameReset();
    /// Leaves the run without boosts or re-rolls, after a reset that failed.
    void GameResetError();
    /// Draws a new set and applies it; the caller checks and charges for a re-roll.
    void Change();

    [[nodiscard]] bool IsItemON() const { return item58GaibuPowerUPTimes != 0; }
    [[nodiscard]] bool IsChangeOK() const { return IsChangeOK_Times() && IsChangeOK_Floor(); }
    [[nodiscard]] bool IsChangeOK_Times() const { return changeTimes <= OKChangeTimes; }
    [[nodiscard]] bool IsChangeOK_Floor() const { return parentFloor >= OKFloor; }

    /// The extra levels of an item, over all its boosts.
    [[nodiscard]] int GetGaibuPlusLV(int itemID) const;
    [[nodiscard]] int GetCurrentItemTimes() const { return static_cast<int>(currentItemPlusDataList_.size()); }
    /// A boost in words, struck through when its item was not owned.
    [[nodiscard]] std::string GetCurrentItemStr(int num) const;

    void ResetCurrentItem() { currentItemPlusDataList_.clear(); }
    /// Adds a boost, which is worth nothing on an item not owned.
    void SetCurrentItem(int itemID, int plusLV);

    int item58GaibuPowerUPTimes = 0;  ///< Boosts in a set.
    int parentFloor = -1;             ///< The best floor of the previous run.
    int changeTimes = 0;              ///< Draws in this run, the first included.

private:
    struct CurrentItemPlusData {
        int itemID;
        int plusLV;
    };

    void StartGetRandomItem();
    void GetRandomItem();
    /// Tells two sets apart by their last boost.
    [[nodiscard]] long long GetListHashID() const;
    void Load();
    void Save() const;

    KakeraParameMane& kakeraParameMane_;
    std::vector<CurrentItemPlusData> currentItemPlusDataList_;
    bool isChange_ = false;
    bool isLoadOne_ = false;
};
