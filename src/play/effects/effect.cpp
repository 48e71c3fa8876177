/*
 * Turns events of play into visuals at points of the world. Flashes are fixed objects that get
 * restarted, so some come in pairs to let two play at once. Numbers and pickups are taken from
 * pools under effectObjLayer, and for numbers and coins a limit decides whether another may
 * appear. firstInit2 must run first, since it makes that layer and the fonts.
 */
#include "play/effects/effect.h"

#include <algorithm>
#include <array>

#include "foundation/numbers/big_double_vkr.h"
#include "foundation/text/l.h"
#include "foundation/util/transform_extension.h"
#include "foundation/util/vkr_math.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "play/effects/damege_text.h"
#include "play/effects/flash.h"
#include "play/effects/pickups.h"
#include "play/floors/tower.h"

using platform::Random;
using platform::Vec2;

namespace {

constexpr Vec2 kSummonOffset{0, 16};
constexpr Vec2 kWarpOffset{0, -4};
constexpr Vec2 kThrowOffset{0, 24};
constexpr Vec2 kLandingOffset{0, -35};
constexpr Vec2 kAmountOffset{0, 15};

/// The width of a sweep over one to five enemy slots.
constexpr std::array kSweepWidths{1.0f, 2.0f, 3.0f, 3.5f, 3.8f};

// How many may be on screen at once.
constexpr int kNumberLimit = 5;
constexpr int kNotableNumberLimit = 10;
constexpr int kKillCoinLimit = 25;
// Higher than the limit for kills, so that a shower still finds room when kill coins have used up
// theirs.
constexpr int kShowerCoinLimit = 35;

constexpr float kApartDistance = 62;
constexpr int kShowerCoins = 20;

/// Of two flashes, the first serves the floor that has had two in a row, and the second every other.
bool takesFirstFlash(Vec2 pos, int& firstFloor, int& secondFloor) {
    const int floor = static_cast<int>(pos.y / kFloorHeight);
    // Take three summons on floor 5 while both variables hold other floors. The first is noted in
    // secondFloor and the second in firstFloor, and both use the second flash. The third matches
    // here and uses the first.
    if (floor == firstFloor) return true;
    (floor == secondFloor ? firstFloor : secondFloor) = floor;
    return false;
}

int coinCount(const BigDoubleVKR& coin, bool fromChest) {
    constexpr int kChestCoins = 6;
    constexpr int kBusyPool = 15;
    constexpr int kMostWhenBusy = 3;

    int count = coin >= BigDoubleVKR(10) ? Random::range(2, 4) : coin >= BigDoubleVKR(3) ? 2 : 1;
    if (fromChest) count += kChestCoins;
    // A chest worth 5 gives 2 + 6 = 8 coins, or 3 once the pool counts 15.
    return GetCoin::GetPoolCount() >= kBusyPool ? std::min(count, kMostWhenBusy) : count;
}

}  // namespace

void Effect::firstInit2() {
    effectObjLayer = &node().addChild("effectObj");

    const auto fontsWith = [this](DigitFont::Units units) {
        return Fonts{DigitFont::forDamage(num1List, units), DigitFont::forCoins(num2NList, units)};
    };
    japanese_ = fontsWith(DigitFont::Units::Japanese);
    international_ = fontsWith(DigitFont::Units::International);
    // The fonts have copied the sprite pointers by now. With the lists empty a second call would
    // throw for want of glyphs, so this method runs once.
    num1List.clear();
    num2NList.clear();
}

void Effect::OnSyoukan(Vec2 pos) {
    (takesFirstFlash(pos, syoukan1Floor, syoukan2Floor) ? syoukanC : syoukan2C)->set(pos + kSummonOffset);
}

void Effect::OnSyoukan_YusyanoTe(Vec2 pos) {
    syoukanYusyanoTeC->set(pos + kSummonOffset);
}

void Effect::OnMiniSyoukan(Vec2 pos) {
    syoukanMiniC->set(pos + kSummonOffset);
}

void Effect::OnWapu(Vec2 pos) {
    (takesFirstFlash(pos, wapu1Floor, wapu2Floor) ? wapuC : wapu2C)->set(pos + kWarpOffset);
}

void Effect::OnEneWapu(Vec2 from, Vec2 to) {
    eneWapusyoukanMiniC->set(from + kThrowOffset);
    (eneWapuChange ? eneWapuC : eneWapu2C)->set(to + kLandingOffset);
    // Taking turns lets one landing flash play on while the next throw lands elsewhere.
    eneWapuChange = !eneWapuChange;
}

void Effect::OnAllAttack(Vec2 pos, int muki, int eneTimes) {
    // Counts outside 1 to 5 take the nearest width. Three slots with muki -1 give a width of 3, an
    // x scale of -1.5 and an x offset of -17.5.
    const float width = kSweepWidths[std::clamp<int>(eneTimes, 1, kSweepWidths.size()) - 1];
    const auto facing = static_cast<float>(muki);
    TransformExtension::SetScaleX(allAttackC->node(), width * facing * 0.5f);
    allAttackC->set(pos + Vec2{(13 + 1.5f * width) * facing, 38});
}

void Effect::OnDamegeText(const BigDoubleVKR& value, Vec2 point, NumberKind syu) {
    // Coins skip standsApart and so leave the damage means alone. A hit joins its mean even if the
    // limit then denies it a number.
    const bool notable = syu == NumberKind::Coins || standsApart(point, syu);
    DamegeText* number = DamegeText::GetObj(Num1P, *effectObjLayer, notable ? kNotableNumberLimit : kNumberLimit);
    if (!number) return;

    const Fonts& fonts = L::getContry() == L::kJapanese ? japanese_ : international_;
    const GlyphArray glyphs = L::TaniASprit(L::TaniA(value));
    switch (syu) {
        case NumberKind::DamageDealt: return number->SetCount(glyphs, point, {.font = fonts.num1});
        case NumberKind::DamageTaken:
            return number->SetCount(glyphs, point, {.font = fonts.num1, .color = damageTextColorSyu0});
        case NumberKind::Coins:
            return number->SetCount(glyphs, point, {.font = fonts.num2, .scale = 0.9f, .speed = 0.55f});
    }
}

bool Effect::standsApart(Vec2 point, NumberKind syu) {
    Vec2& mean = syu == NumberKind::DamageDealt ? textVtS0 : textVtS1;
    // The mean moves halfway to the hit before the distance is taken, so a hit must land 124 from
    // the old mean to count as 62 away. A second hit on the same spot is then only 31 away.
    mean = 0.5f * mean + 0.5f * point;
    return VKRMath::getLen2(mean, point) >= kApartDistance * kApartDistance;
}

void Effect::OnGetCoin(Vec2 pos, const BigDoubleVKR& coin, bool takarabako) {
    for (int left = coinCount(coin, takarabako); left > 0; --left) {
        if (GetCoin* pickup = GetCoin::GetObj(GetCoinP, *effectObjLayer, kKillCoinLimit)) pickup->onFunc(pos);
    }
    OnDamegeText(coin, pos + kAmountOffset, NumberKind::Coins);
}

void Effect::OnKyuukyokuGetCoin() {
    const platform::Camera& camera = *platform::Camera::main();
    const Vec2 lt = PickupFlight::target(camera);
    // lt.x is negative: in a view 400 wide, x is drawn from -200 to 500, well past the right edge.
    // The height starts below the camera's position.
    const float top = camera.node().position().y - 0.35f * lt.y;
    for (int i = 0; i < kShowerCoins; ++i) {
        GetCoin* pickup = GetCoin::GetObj(GetCoinP, *effectObjLayer, kShowerCoinLimit);
        if (!pickup) return;
        pickup->onFuncTimeTobasi({Random::range(lt.x, -2.5f * lt.x), top + static_cast<float>(Random::range(-100, 0))});
    }
}

void Effect::OnGetItem(Vec2 pos, int getItemTimes) {
    for (int i = 0; i < getItemTimes; ++i) launchItem(pos, i, itemSprite);
}

void Effect::OnGetGoldItem(Vec2 pos, int deleyTimes) {
    launchItem(pos, deleyTimes, goldItemSprite);
}

void Effect::launchItem(Vec2 pos, int place, const platform::Sprite* sprite) {
    // Without a limit the pool gives a reference, so there is no null to check. Three red chests
    // take places 0 to 2, and a gold one with deleyTimes 3 comes next.
    GetItem& pickup = GetItem::GetObj(GetItemP, *effectObjLayer);
    pickup.sr->setSprite(sprite);
    pickup.onFuncItem(pos, place);
}
