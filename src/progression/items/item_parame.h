#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/scene/world_values.h"

struct ItemData_DO;

/// One item at one level: its effect formula and its texts.
class ItemParame {
public:
    /// The texts stay empty until `SetShopStrData`.
    ItemParame(int itemID, int lv, const ItemData_DO& row);

    /// The effect at `level`; with `okGaibuPowerUp` the run's boost levels count too, even above the maximum.
    [[nodiscard]] float GetParaP1(int level, bool okGaibuPowerUp) const;
    /// The fire sword's attack percent at `level`; 0 for every other item.
    [[nodiscard]] float GetParaP2(int level, bool okGaibuPowerUp = false) const;
    /// The effect at its level, boosts and all. The formulas ask for it at every price and every stat, so the last
    /// answer is kept for its effective level.
    [[nodiscard]] float getParaP1() const;
    [[nodiscard]] float getParaP2() const { return GetParaP2(lv); }

    [[nodiscard]] std::string GetName() const;
    void SetShopStrData();
    [[nodiscard]] std::string DebugLogStrOut() const;

    /// Forgets the names and descriptions of the previous language.
    static void ChangeLang();

    int itemID;
    int lv;     ///< 0 when not owned.
    int lvmax;  ///< 0 for none.
    int limitLine;
    int sort;
    float i1;
    float limitI1;
    float i2;

    std::string name;             ///< With the level.
    std::string setumei;          ///< Description.
    std::string paraStr;          ///< The effect in words, with what the run's boosts add.
    std::string paraStr_NoGaibu;  ///< The same without the boosts.
    std::string paraFrontStr;
    std::string paraAfter;

private:
    [[nodiscard]] int capped(int level) const;
    [[nodiscard]] float baseValue(std::int64_t level) const;
    /// The effect at a level that counts the boosts.
    [[nodiscard]] float valueAt(std::int64_t effective) const;

    mutable std::int64_t keptFor = -1;  ///< The effective level of `kept`; none below 0.
    mutable float kept = 0;

    static inline std::map<int, std::string> name_cash_;
    static inline std::map<int, std::string> setumei_cash_;
    static inline platform::WorldValues names{name_cash_, setumei_cash_};
};
