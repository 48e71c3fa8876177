#pragma once

#include <array>
#include <string>

#include "foundation/numbers/big_double_vkr.h"
#include "platform/scene/component.h"

class KakeraParameMane;
class ParameMane;
class ShopListener;

/// The offers of the crystal shop. The four packs of fire swords follow each other.
struct OfferId {
    enum Id : int { UltimateCoin, Fairies, SkillRecovery, Support, FirstSwordPack, LastSwordPack = FirstSwordPack + 3 };

    static constexpr int kCount = LastSwordPack + 1;
};

/// An offer as it stands right now.
struct ShopParame {
    int contentID = 0;
    BigDoubleVKR i1;    ///< The coins of the ultimate coin.
    int daiyaCost = 0;  ///< The price in crystals.
    std::string name;
    std::string setumei;  ///< Description.
};

/// The catalogue of the crystal shop.
class ShopParameMane : public platform::Component {
public:
    static constexpr std::array<int, 4> fireSordTimes{1, 5, 12, 35};     ///< Fire swords in each pack.
    static constexpr std::array<int, 4> crystalTimes{10, 50, 110, 300};  ///< The packs' prices.
    static constexpr int kMaxFireSwords = 9999;

    // Set by the scene.
    static inline ShopListener* listener = nullptr;
    ParameMane* parameMane = nullptr;
    KakeraParameMane* kakeraParaMana = nullptr;

    /// Empty for an id that is no offer.
    [[nodiscard]] ShopParame getData(int contentID) const;
    /// Delivers an offer; the caller has taken the crystals.
    void lvUP(int contentID) const;

private:
    void setShopStrData(ShopParame& offer) const;
    [[nodiscard]] BigDoubleVKR ultimateCoins() const;
    [[nodiscard]] std::string fairyText() const;
    [[nodiscard]] std::string fireSwordText(int swords) const;
};
