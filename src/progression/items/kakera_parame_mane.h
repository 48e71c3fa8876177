#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "progression/items/item_gaibu_power_up_mana.h"
#include "progression/items/item_id.h"
#include "progression/items/item_parame.h"

class ItemDataMana;
class ItemListener;
class ParameMane;

/// All item ids from the likeliest drop to the rarest.
struct ItemRanking {
    std::vector<int> itemRankID;
    int lvmaxTimes = 0;  ///< So many items are at their maximum; they stand first and never drop.
};

/// Where the game reads item effects and grants item levels.
class KakeraParameMane : public platform::Component {
public:
    // Set by the scene.
    static inline ItemListener* listener = nullptr;
    ItemDataMana* itemDataMana = nullptr;
    ParameMane* parameMane = nullptr;

    /// The crystals in hand, which cap three items. The HUD keeps it current.
    int tCrystal = 0;
    void setCrystalValue(int t) { tCrystal = t; }

    /// The effect at the saved level, with the run's boosts; 0 for an item not owned.
    [[nodiscard]] float getPara(int itemID);
    /// The effect at `LV`, without boosts.
    [[nodiscard]] float getPara_LV(int itemID, int LV);
    /// The fire sword's attack percent.
    [[nodiscard]] float getPara2(int itemID);
    [[nodiscard]] float getPara2_LV(int itemID, int LV);

    /// The effect of a crystal item: at most 0.1 for each crystal in hand.
    [[nodiscard]] float getPara48_49_50_tubo(int itemID);
    // The three crystal items' bonuses in words; empty while not owned.
    [[nodiscard]] std::string getPara48_hinotybi_str();
    [[nodiscard]] std::string getPara49_koorinotybi_str();
    [[nodiscard]] std::string getPara50_coin_str();

    /// The item at its saved level; `isItemParameUpdate` bypasses the cache.
    [[nodiscard]] ItemParame GetDataFromIID(int itemID, bool isItemParameUpdate = false);
    /// The item that was acquired in that place; the HP item for an empty place.
    [[nodiscard]] ItemParame getData(int listContentID);
    [[nodiscard]] int getItemSyuMaxTimes() const;
    [[nodiscard]] bool isItem(int itemID) const { return itemID >= 0 && itemID < getItemSyuMaxTimes(); }
    [[nodiscard]] bool Tool_ItemMaxCheck(int itemID) const;
    /// All item levels plus the drops not collected yet.
    [[nodiscard]] static int getItemLv_nkoriItemSum_Hyouziyou();
    /// True when a saved level is one that play cannot produce.
    [[nodiscard]] static bool GetCheckCheat();

    /// Grants one level. Of several in a row, all but the last may pass `notAllItemUpdate`.
    void LVUPITEM_GetItem(int itemID, bool notAllItemUpdate = false);
    std::optional<ItemParame> LVUPITEM_GetItemFromItemID(int itemID, bool onGetData, bool notAllItemUpdate);
    /// Draws the item that a drop on `floor` yields, and with `get` grants it.
    ItemParame LVUPITEM_GetItemFromFloorLevel(int floor, bool get);
    [[nodiscard]] ItemRanking getItemRankID() const;

    /// Has every manager read its items again.
    void allItemUpdate();
    void gameStart() { allItemUpdate(); }

    /// The instance that `StaticMana` holds for static code; null until the scene has woken.
    [[nodiscard]] static KakeraParameMane* published();
    /// Drops the cached records, whose texts hold the language and the boosts of the time they were built.
    static void ChangeLang();
    /// The run boosts of the published instance.
    [[nodiscard]] static ItemGaibuPowerUPMana& GetItemGaibuPowerUPMana();

private:
    [[nodiscard]] const ItemParame& record(int itemID, bool rebuild = false);
    [[nodiscard]] std::string crystalBonusText(int itemID, const std::string& label);

    std::vector<std::optional<ItemParame>> lvItemParame_;
    ItemGaibuPowerUPMana itemGaibuPowerUPMana_{*this};
};
