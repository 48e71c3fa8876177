#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene/node.h"
#include "play/effects/digit_font.h"

class BigDoubleVKR;
class DamegeText;
class GetCoin;
class GetItem;
class Syoukan;
class Wapu;

/// Shows the short-lived effects of play at points of the world: flashes, floating numbers and flying pickups.
class Effect : public platform::Component {
public:
    /// What a floating number counts.
    enum class NumberKind { DamageDealt, DamageTaken, Coins };

    static constexpr platform::Color damageTextColorSyu0{1, 0.3f, 0.35f, 1};

    // Set by the scene.
    std::vector<const platform::Sprite*> num1List, num2NList;  ///< The glyphs of damage and of coins.
    platform::Prefab<DamegeText> Num1P;
    platform::Prefab<GetCoin> GetCoinP;
    platform::Prefab<GetItem> GetItemP;
    const platform::Sprite* itemSprite = nullptr;
    const platform::Sprite* goldItemSprite = nullptr;
    Syoukan* syoukanC = nullptr;
    Syoukan* syoukan2C = nullptr;
    Syoukan* syoukanYusyanoTeC = nullptr;
    Syoukan* syoukanMiniC = nullptr;
    Syoukan* eneWapusyoukanMiniC = nullptr;
    Wapu* wapuC = nullptr;
    Wapu* wapu2C = nullptr;
    Wapu* eneWapuC = nullptr;
    Wapu* eneWapu2C = nullptr;
    Wapu* allAttackC = nullptr;

    /// On the title, before any effect: prepares the fonts and the parent of the pooled objects.
    void firstInit2();

    // Flashes, each at a unit's feet.
    /// A hero is summoned.
    void OnSyoukan(platform::Vec2 pos);
    /// A hero is summoned beside an enemy.
    void OnSyoukan_YusyanoTe(platform::Vec2 pos);
    void OnMiniSyoukan(platform::Vec2 pos);
    /// A soldier is placed directly onto a floor.
    void OnWapu(platform::Vec2 pos);
    /// An enemy throws a unit to another place.
    void OnEneWapu(platform::Vec2 from, platform::Vec2 to);
    /// The sweep over a floor of `eneTimes` enemy slots, by an attacker that faces `muki` (+1 or -1).
    void OnAllAttack(platform::Vec2 pos, int muki, int eneTimes);

    /// A floating number, unless the screen is already crowded with them.
    void OnDamegeText(const BigDoubleVKR& value, platform::Vec2 point, NumberKind syu);

    // Pickups. They only show: whoever calls has paid already.
    /// The coins of a kill, with their amount. A chest enemy (`takarabako`) spills more of them.
    void OnGetCoin(platform::Vec2 pos, const BigDoubleVKR& coin, bool takarabako);
    /// The shower for coins from the shop.
    void OnKyuukyokuGetCoin();
    void OnGetItem(platform::Vec2 pos, int getItemTimes);
    /// A gold chest that follows `deleyTimes` red ones.
    void OnGetGoldItem(platform::Vec2 pos, int deleyTimes);

private:
    struct Fonts {
        DigitFont num1, num2;
    };

    /// Whether a hit at `point` lies well away from the recent ones, whose running mean it joins.
    bool standsApart(platform::Vec2 point, NumberKind syu);
    void launchItem(platform::Vec2 pos, int place, const platform::Sprite* sprite);

    platform::Node* effectObjLayer = nullptr;
    /// Both are kept, since the title can still change the language.
    Fonts japanese_, international_;

    int syoukan1Floor = 0, syoukan2Floor = 0;
    int wapu1Floor = 0, wapu2Floor = 0;
    bool eneWapuChange = false;
    /// The running means of where damage was dealt and taken.
    platform::Vec2 textVtS0{0}, textVtS1{0};
};
