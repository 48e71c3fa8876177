/*
 * Checks the shop's offers: their price and text, and what a purchase delivers through the
 * listener. The real shop runs on the fixture's level and item managers, while a strict mock
 * receives the goods, so a delivery that no test expects fails.
 */
#include "progression/shop/shop_parame_mane.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progression/shop/shop_listener.h"
#include "support/progression_fixture.h"

namespace {

using testing::HasSubstr;

class MockTill : public ShopListener {
public:
    // The two queries are plain overrides, so the shop may ask them freely without tripping the
    // strict mock. With a best floor of 100, this one gives 1000.
    BigDoubleVKR floorCoin(int floor) const override { return BigDoubleVKR(10.0 * floor); }
    int GetPossibleRecoveryTimes() const override { return 3; }

    MOCK_METHOD(void, OnKyuukyokuGetCoin, (), (override));
    MOCK_METHOD(void, addCoinP, (const BigDoubleVKR&), (override));
    MOCK_METHOD(void, skillTibiYuusyaOnFunc, (float), (override));
    MOCK_METHOD(void, AllRecovery, (), (override));
    MOCK_METHOD(void, getItem46FromShop, (int), (override));
};

class Shop : public ProgressionTest {
protected:
    Shop() {
        start();
        shop.parameMane = &levels;
        shop.kakeraParaMana = &items;
        ShopParameMane::listener = &till;
        DataVIro81Wrapper::setBestFloor(100);
    }

    testing::StrictMock<MockTill> till;
    ShopParameMane& shop = engine.root().add<ShopParameMane>();
};

TEST_F(Shop, EachOfferHasItsPriceAndDeliversItsGoods) {
    const testing::InSequence inOrder;
    EXPECT_CALL(till, OnKyuukyokuGetCoin());
    EXPECT_CALL(till, addCoinP(BigDoubleVKR(380000)));
    EXPECT_CALL(till, skillTibiYuusyaOnFunc(0.1f));
    EXPECT_CALL(till, AllRecovery());
    for (const int swords : {1, 5, 12, 35}) EXPECT_CALL(till, getItem46FromShop(swords));

    // The list starts at id -1, so its first price belongs to an id outside the range, which must
    // have no name and deliver nothing. The id moves on in the last statement, after the checks
    // have used it.
    for (int id = -1; const int price : {0, 10, 10, 12, 0, 10, 50, 110, 300, 0}) {
        EXPECT_EQ(shop.getData(id).daiyaCost, price) << id;
        EXPECT_EQ(shop.getData(id).name.empty(), id < 0 || id >= OfferId::kCount) << id;
        shop.lvUP(id++);
    }
}

TEST_F(Shop, TheChestItemAtMostTriplesTheUltimateCoins) {
    // The numbers fit a fixed 100000 plus 280000 times a factor from 1 to 3: 100000 + 2 x 280000 =
    // 660000, and 940000 from level 4000 on.
    for (const auto& [lv, coins] : {std::pair{2000, 660000}, {4000, 940000}, {9000, 940000}}) {
        own(ItemId::ChestCoins, lv);
        EXPECT_EQ(shop.getData(OfferId::UltimateCoin).i1, coins) << lv;
    }
}

// Ten swords become 22. At 5 % each that is 50 % and 110 %; the flat attack fits n x (39 + n), so
// 10 x 49 = 490 and 22 x 61 = 1342.
TEST_F(Shop, ASwordPackShowsTheAttackBeforeAndAfter) {
    own(ItemId::FireSword, 10);
    const ShopParame pack = shop.getData(OfferId::FirstSwordPack + 2);
    EXPECT_EQ(pack.name, "ファイアソード x12");
    EXPECT_EQ(pack.setumei,
              "ファイアソードを12個購\n勇者と兵士の攻n\n<size=19>   +50% → <color=#66DDFF>+110%</color>\n"
              "   +490 → <color=#66DDFF>+" +
                  L::Tani(1342.0) + "</color></size>");
}

TEST_F(Shop, TheFairiesPromiseSixtySecondsInEveryLanguage) {
    for (int language = 0; language < L::kLanguageCount; ++language) {
        speak(language);
        const std::string text = shop.getData(OfferId::Fairies).setumei;
        EXPECT_THAT(text.substr(0, text.find('\n')), HasSubstr("60")) << language;
        EXPECT_TRUE(text.ends_with(L::Tani(1010.0))) << text;
    }
}

}  // namespace
