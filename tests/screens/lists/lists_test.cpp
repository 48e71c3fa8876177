/*
 * Drives the bottom sheet of the running game and its hero, soldier, item and shop lists through
 * taps, scrolling and direct changes to the save. The fixture starts the game with the tabs
 * unlocked and chosen levels, then scrolls a list to a wanted row and hands out its widgets for
 * tapping or reading. Because rows are reused while scrolling, a widget reference stands for its
 * content only until the list scrolls on. The formula test needs no game, and the last suite walks
 * through the lists again in eight languages to find texts that do not fit.
 */
#include <gmock/gmock.h>

#include "foundation/text/l.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "platform/ui/inspect.h"
#include "play/economy/main_parame_mana.h"
#include "play/units/my_manager.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/shop/shop_parame_mane.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/lists/bottom_main_list_window_mana.h"
#include "screens/lists/list_hero_content_mane.h"
#include "screens/lists/list_kakera_content_mane.h"
#include "screens/lists/list_shop_content_mane.h"
#include "screens/lists/list_soldier_content_mane.h"
#include "screens/lists/shop_crystal_bonus_ui_mana.h"
#include "screens/lists/soldier_detail_window.h"
#include "screens/lists/ui_scroll.h"
#include "screens/lists/ui_scroll_content.h"
#include "screens/widgets/button_w.h"
#include "support/running_game.h"

using testing::HasSubstr;
using testing::Not;
using WindowType = BottomMainListWindowMana::WindowType;

namespace {

class Lists : public RunningGame {
protected:
    using RunningGame::RunningGame;

    /// With the item and shop tabs open: the tutorial, which locks them, ends when it sees a reset.
    void startUnlocked() {
        start();
        DataVIro81Wrapper::setResetTimes(1);
        run("wait 0.1");
        // The count goes back to zero so that a test which performs a reset can expect exactly
        // one.
        DataVIro81Wrapper::setResetTimes(0);
    }

    /// Starts with an endless purse, and these levels by content and by soldier kind.
    void startWith(std::string_view contents, std::string_view kinds = "[0]") {
        // The values are put into the save before the game starts. Levels are indexed by content
        // id and by soldier kind, so "[1,1,5]" gives the seal upgrade, at index 2, level 5.
        run(fmt::format(R"(put viroD7?tag=coinExp double[] [1e15,285,301]
                           put viroD7?tag=coinRuikeiExp double[] [1e15,285,301]
                           put viroD7?tag=heroSkillLV int[] {}
                           put viroD7?tag=lvMy int[] {})",
                        contents, kinds));
        startUnlocked();
    }

    /// Scrolls the open list until the content is as near its top as it gets, and returns the content's row.
    template <class List>
    UIScrollContent& row(int index) {
        UIScroll& scroll = *find<List>().uiScrollC;
        // Fails with a clear message when no tap has opened the list, as its rows would not be
        // kept up to date.
        if (!scroll.isRunning()) throw playtest::Failure("the list is not open");
        platform::Node& view = *scroll.contentView;
        const float y = UIScroll::kTopY + (view.rect().size().y + UIScroll::kRowGap) * static_cast<float>(index);
        // Sets the wanted position and runs a frame, again and again, until two checks in a row
        // find the view at the same height. Near the end of the list the scroll holds the view
        // back, so the wanted position may never be reached and can't serve as the condition for
        // stopping.
        for (float before = 0; std::exchange(before, view.localPosition().y) != view.localPosition().y;) {
            view.setLocalPosition(platform::Vec2{0, y});
            game.frames(1);
        }
        // The list has fewer row nodes than contents and reuses them in turn, so the content's
        // index modulo the number of nodes gives its node. With 7 nodes, content 9 would sit in
        // node 2.
        return *view.children()[index % view.children().size()]->get<UIScrollContent>();
    }

    // Hero rows follow the display order in contentZyunban and not the content ids, so the id is
    // first turned into its position there. The id must occur in that order; otherwise the index
    // would lie one past the last row.
    HeroListContent& upgrade(int content) {
        const auto& order = ListHeroContentMane::contentZyunban;
        return *row<ListHeroContentMane>(static_cast<int>(std::ranges::find(order, content) - order.begin()))
                    .heroListContent;
    }
    // Soldier kinds and shop offers serve as row indices directly, with no display order in
    // between.
    SoldierListContent& soldier(int kind) { return *row<ListSoldierContentMane>(kind).soldierListContent; }
    ShopListContent& offer(int id) { return *row<ListShopContentMane>(id).shopListContent; }

    static platform::Vec2 placeOf(const platform::Component& widget) {
        const platform::Vec2 middle = widget.node().rect().world().center();
        // World heights grow upwards while taps count down from the top of a screen 960 high, so a
        // centre at height 196 is tapped at 764.
        return {middle.x, 960 - middle.y};
    }
    void tap(const platform::Component& widget) { game.tap(placeOf(widget)); }

    static int crystals() { return DataVIro81Wrapper::crystalBfo25(); }
    // Adds the difference to the present count, which is negative when the count has to fall.
    void setCrystals(int count) { find<MainParameMana>().addCrP(count - crystals()); }
    WindowType openList() { return find<BottomMainListWindowMana>().currentWindowType; }
};

TEST_F(Lists, TheSheetShowsOneListWithItsOwnControls) {
    startUnlocked();
    auto& sheet = find<BottomMainListWindowMana>();
    // The steps build on one another: a tap on another tab switches lists, a second tap on the
    // soldier tab closes the sheet, and the close button does the same for the hero list.
    for (const auto& [tab, list] : {std::pair{"hero tab", WindowType::HeroWindow},
                                    {"shop tab", WindowType::ShopWindow},
                                    {"item tab", WindowType::ItemWindow},
                                    {"soldier tab", WindowType::SoldierWindow},
                                    {"soldier tab", WindowType::NoneWindow},
                                    {"hero tab", WindowType::HeroWindow},
                                    {"close list", WindowType::NoneWindow}}) {
        game.tap(tab);
        EXPECT_EQ(openList(), list) << tab;
        EXPECT_EQ(sheet.listHeroContentMane->isRunning(), list == WindowType::HeroWindow);
        EXPECT_EQ(sheet.shopCrystalBonusUIMana->isRunning(), list == WindowType::ShopWindow);
        EXPECT_EQ(sheet.itemHatenaBUttonW->isRunning(), list == WindowType::ItemWindow);
        EXPECT_EQ(sheet.lvupbairituButtonW->isRunning(),
                  list == WindowType::HeroWindow || list == WindowType::SoldierWindow);
    }
}

TEST_F(Lists, TheSheetAndTheCrystalCardKeepTheirTapsFromTheField) {
    startUnlocked();
    // With the shop open, neither tap may reach the field, where it would summon a unit. Once the
    // sheet is closed, the second spot does summon one.
    EXPECT_EQ(run("tap \"shop tab\"\n tap 300 590\n tap 300 530\n stats")["units"], 0);
    EXPECT_EQ(run("back\n tap 300 530\n stats")["units"], 1);
}

TEST_F(Lists, APressedRowPreviewsTheNextLevelUntilAfterTheRelease) {
    startWith("[1,1]");
    game.tap("hero tab");
    const HeroListContent& summon = upgrade(ContentId::Summon);
    game.press(placeOf(*summon.textName));
    run("wait 2");
    // Holding the row shows the value of level 2 in colour, 9 heroes in place of 7. The preview
    // must outlast the release by at least 0.7 seconds and be gone one second later.
    EXPECT_EQ(summon.textAtai->text(), "<color=#66DDFF>Heroes : 9</color>");
    run("release\n wait 0.7");
    EXPECT_EQ(summon.textGenzai->text(), "Level up");
    run("wait 1");
    EXPECT_EQ(summon.textAtai->text(), "Heroes : 7");
}

TEST_F(Lists, AnUpgradeAtItsLastLevelNeitherSellsNorPreviewsAnother) {
    startWith("[1,1,5]");
    game.tap("hero tab");
    const HeroListContent& seal = upgrade(ContentId::Seal);
    tap(*seal.buttonLVUP);
    // The tap changes nothing at level 5: the title reports the maximum, the cost is empty, and
    // the effect stays the plain current value without a preview.
    EXPECT_EQ(seal.textLvUpTitle->text(), "Max level");
    EXPECT_EQ(seal.textCost->text(), "");
    EXPECT_EQ(seal.textAtai->text(), "Floors : 50");
    EXPECT_EQ(DataVIro7::inst().heroSkillLV[ContentId::Seal], 5);
}

TEST_F(Lists, AnUpgradeWaitsForItsConditionAndThenRevealsTheNext) {
    // Level 29 falls just short of the condition, so the first tap buys nothing, the condition
    // stays red and the following upgrade remains hidden.
    startWith("[29]");
    game.tap("hero tab");
    const HeroListContent& doping = upgrade(ContentId::Doping);
    tap(*doping.buttonLVUP);
    EXPECT_THAT(doping.textZyouken->text(), HasSubstr("#FF8888"));
    EXPECT_FALSE(doping.bikkuriIcon->visible());
    run("expect-no \"Gold Rain\"");

    find<ParameMane>().LvUps_Hero(1);
    // Gives the open list time to notice the new hero level before its row is read.
    run("wait 0.6");
    EXPECT_THAT(doping.textZyouken->text(), Not(HasSubstr("#FF8888")));
    EXPECT_TRUE(doping.bikkuriIcon->visible());
    tap(*doping.buttonLVUP);
    run("expect \"Gold Rain\"");
}

TEST_F(Lists, APurchaseAtOnceDisablesWhatThePurseNoLongerCovers) {
    startWith("[1]");
    // The purse holds exactly the price of the summon upgrade. Buying that upgrade empties it, so
    // the hero button, usable a moment earlier, has to go off and its cost turn red without any
    // wait in between.
    DataVIro7::inst().coinExp = find<ParameMane>().getSkillParame(ContentId::Summon).coinNextCost;
    game.tap("hero tab");
    const HeroListContent& hero = upgrade(ContentId::Hero);
    ASSERT_TRUE(hero.buttonLVUP->interactable());
    run("tap 458 764");
    EXPECT_FALSE(hero.buttonLVUP->interactable());
    EXPECT_THAT(hero.textCost->text(), HasSubstr("#933b37"));
}

TEST_F(Lists, TheLastRowStartsANewDungeonAndTheListsStartOver) {
    startWith("[500,1,1,1,1,1,1,1,1,1,1,0,0]", "[9,9,9,9,9]");
    game.tap("soldier tab");
    // Called only for its scrolling: the soldier list is left away from its top, so that a
    // position kept over the reset would show in the checks at the end.
    soldier(4);
    game.tap("hero tab");
    const HeroListContent& reset = upgrade(ContentId::AnotherWorld);
    EXPECT_FALSE(reset.bikkuriIcon->visible());
    run("wait 4");
    tap(*reset.buttonLVUP);
    EXPECT_EQ(openList(), WindowType::NoneWindow);
    run("wait 0.3\n tap \"Yes\"");
    // The start left this count at zero, so the one comes from the confirmed reset.
    EXPECT_EQ(DataVIro81Wrapper::resetTimes(), 1);
    const std::string trace = find<MainParameMana>().errorCheckStr169;
    // The game records a trace during the reset; it is printed on failure to show where the
    // sequence departed from the normal one.
    EXPECT_TRUE(ResetReporter::isNormal(trace)) << trace;

    run(R"(wait 6
           tap "soldier tab"
           expect "Pikeman"
           expect-no "Apprentice"
           tap "hero tab"
           expect "Summon")");
}

TEST_F(Lists, ASoldiersIconSwitchesItsKindOffAndOn) {
    startWith("[1]", "[1]");
    game.tap("soldier tab");
    const SoldierListContent& owned = soldier(0);
    // Taps the icon of kind 1, which has no level yet, so its switch must not move.
    run("tap 50 750\n wait 0.5");
    EXPECT_TRUE(find<MyManager>().getMyOnOff(1)) << "not hired yet";
    tap(*owned.imageIcon);
    EXPECT_FALSE(find<MyManager>().getMyOnOff(0));
    tap(*owned.imageIcon);
    EXPECT_TRUE(find<MyManager>().getMyOnOff(0));
}

TEST_F(Lists, TheItemListShowsHelpUntilAnItemIsFound) {
    startUnlocked();
    run(R"(tap "item tab"
           expect "No items yet"
           tap "item help"
           expect "always active"
           back)");
    ItemFuncExtends::itemLVUP(ItemId::MagicLamp);
    run("tap \"item tab\"\n expect-no \"No items yet\"");
    // The first entry of the item data must now be listed by its name.
    EXPECT_TRUE(game.shows(find<KakeraParameMane>().getData(0).name));
}

TEST_F(Lists, TheShopChargesOnlyForWhatItDelivers) {
    startUnlocked();
    const auto price = [this](int id) { return find<ShopParameMane>().getData(id).daiyaCost; };
    // One crystal short of the price: the tap must bring no coins.
    setCrystals(price(OfferId::UltimateCoin) - 1);
    game.tap("shop tab");
    tap(*offer(OfferId::UltimateCoin).buttonLVUP);
    EXPECT_LT(DataVIro7::inst().coinExp, 100000);

    setCrystals(1000);
    tap(*offer(OfferId::UltimateCoin).buttonLVUP);
    EXPECT_GE(DataVIro7::inst().coinExp, 100000);

    tap(*offer(OfferId::Fairies).buttonLVUP);
    // The second purchase finds the fairies still active and is refused, and skill recovery
    // delivers nothing here either. The final sum therefore holds one coin price and one fairy
    // price.
    tap(*offer(OfferId::Fairies).buttonLVUP);
    run("expect \"Already active\"");
    tap(*offer(OfferId::SkillRecovery).buttonLVUP);
    EXPECT_EQ(crystals(), 1000 - price(OfferId::UltimateCoin) - price(OfferId::Fairies));
}

TEST_F(Lists, FireSwordsAreSoldUpToTheirLimit) {
    startUnlocked();
    setCrystals(1000);
    game.tap("shop tab");
    // Leaves room for four swords while this pack holds five. The pack is refused as a whole and
    // not cut down to four, and no crystals are taken.
    DataVIro81::inst().pto15[Pto15Slot::kFireSwords] = ShopParameMane::kMaxFireSwords - 4;
    tap(*offer(OfferId::FirstSwordPack + 1).buttonLVUP);
    run("expect \"can't buy any more\"\n back");
    EXPECT_EQ(crystals(), 1000);

    DataVIro81::inst().pto15[Pto15Slot::kFireSwords] = 0;
    tap(*offer(OfferId::FirstSwordPack + 1).buttonLVUP);
    // From zero the whole pack fits: five swords for 50 crystals, after which the sheet closes.
    EXPECT_EQ(ItemFuncExtends::getItemLV(ItemId::FireSword), 5);
    EXPECT_EQ(crystals(), 950);
    EXPECT_EQ(openList(), WindowType::NoneWindow);
}

TEST_F(Lists, TheCrystalCountRollsOntoItsTargetFromEitherSide) {
    startUnlocked();
    auto& panel = find<ShopCrystalBonusUIMana>();
    // Sets the target and advances the counter by hand in steps of 0.04 seconds, so the
    // intermediate numbers do not depend on frames. A repeated call with the same target carries
    // on from the number reached.
    const auto rollTo = [&](int target, int steps) {
        panel.SetCrystalDisplyChange(target);
        for (int step = 0; step < steps; ++step) panel.CrystalTextUPD(0.04f);
        return panel.crystalText->text();
    };
    // Brings the display to a known zero first, whatever the start left in it.
    rollTo(0, 50);
    // The first step covers 26 of the 100 upwards and, further down, 21 of the 80 downwards. Later
    // steps must land on the target itself without overshooting it.
    EXPECT_EQ(rollTo(100, 1), "26");
    EXPECT_EQ(rollTo(100, 20), "100");
    EXPECT_EQ(rollTo(20, 1), "79");
    EXPECT_EQ(rollTo(20, 20), "20");
}

TEST(SoldierFormula, NamesOnlyTheFactorsThatCount) {
    L::gcountryNum = L::kEnglish;
    SoldierParam2 factors{.kHP1 = BigDoubleVKR(40).getSaveArray(), .kATK1 = BigDoubleVKR(7).getSaveArray()};
    // With the base value alone there is nothing to explain, so both formulas are empty.
    EXPECT_EQ(SoldierDetailWindow::hpFormula(factors), "");
    EXPECT_EQ(SoldierDetailWindow::attackFormula(factors), "");

    factors.kHP3 = 1.5f;
    factors.kATK3 = 2;
    // A factor of 1.255 is printed as 125%, without decimals.
    factors.kATK4 = 1.255f;
    EXPECT_EQ(SoldierDetailWindow::hpFormula(factors), "= 40 x 150%");
    EXPECT_EQ(SoldierDetailWindow::attackFormula(factors), "=7 x 200% x 125%");

    factors.kATK2 = 3;
    // An added amount puts the sum in brackets before the percentages. The text passes through a
    // Label so that only what a player reads is compared, without markup.
    EXPECT_EQ(platform::Label(SoldierDetailWindow::attackFormula(factors)).plainText(), "= ( 7 + 3 ) x 200% x 125%");
}

class ListsIn : public Lists, public testing::WithParamInterface<const char*> {
protected:
    // The parameter is the locale in which the game of this test runs.
    ListsIn() : Lists(GetParam()) {}

    void expectAllToFit() {
        constexpr float kBelowHud = 150;
        for (const platform::UiItem& item : platform::inspectUi()) {
            // Skips what lies in the HUD area at the top, since only the lists and their windows
            // are examined here.
            if (item.rect.y < kBelowHud) continue;
            EXPECT_FALSE(item.overflow || item.missing) << item.name << ": " << item.text;
        }
    }

    template <class List>
    void readThrough(std::string_view tab, int rows) {
        game.tap(tab);
        for (int index = 0; index < rows; ++index) {
            // Tapping the icon also exercises what the row opens or switches. The template keyword
            // is required because the type of the row depends on List.
            tap(*row<List>(index).node().find("icon")->template get<platform::Image>());
            expectAllToFit();
        }
    }
};

TEST_P(ListsIn, EveryRowFitsItsTexts) {
    startWith("[1234,20,5,0,20,20,0,0,0,0,20,0,3]", "[1234,999,99,9,9,9,9,9,9,9,9,9,9,9,9,9]");
    for (const int skill : {ContentId::Doping, ContentId::GoldRain, ContentId::Warp, ContentId::UltimateSummon}) {
        game.tap("hero tab");
        upgrade(skill);  // While it still shows its condition.
        expectAllToFit();
        // The list must be closed here, since the next tap on the hero tab would otherwise close
        // it instead of opening it.
        game.back();
        // Raising a skill can reveal the next one, as Doping does for Gold Rain, so the order of
        // the skills in this loop matters.
        find<ParameMane>().heroSkillLVUP(skill);
    }
    const int items = find<KakeraParameMane>().getItemSyuMaxTimes();
    // Finds every item once, so that the item list has a row for each of them.
    for (int item = 0; item < items; ++item) ItemFuncExtends::itemLVUP(item);

    readThrough<ListHeroContentMane>("hero tab", ListHeroContentMane::contentZyunban.size());
    readThrough<ListKakeraContentMane>("item tab", items);
    readThrough<ListShopContentMane>("shop tab", OfferId::kCount);
    readThrough<ListSoldierContentMane>("soldier tab", 18);
    find<SoldierDetailWindow>().Open(15);
    expectAllToFit();
}

INSTANTIATE_TEST_SUITE_P(Languages, ListsIn,
                         testing::Values("ja_JP", "en_US", "zh_CN", "zh_TW", "ko_KR", "es_ES", "id_ID", "fr_FR"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
