#include "playtest/autoplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "platform/host/device.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"
#include "platform/ui/inspect.h"
#include "play/economy/main_parame_mana.h"
#include "play/enemies/enemy.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/floors/tower.h"
#include "play/hub/main_game.h"
#include "play/hub/main_tuch_check.h"
#include "play/quests/kuesuto_mana.h"
#include "play/units/my_manager.h"
#include "playtest/playtest.h"
#include "progression/items/item_func_extends.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/main_game_ui.h"
#include "screens/lists/list_hero_content_mane.h"
#include "screens/main_windows/window_ui_mana.h"
#include "screens/tutorial/top_floor_logo.h"

namespace playtest {
namespace {

using platform::Vec2;

// Seconds.
constexpr double kTapInterval = 1.0 / 3;
constexpr double kThinkInterval = 1;
/// Without a new floor for this long, a run that may end does; one that has not yet passed the best of the run before
/// waits longer, unless it stands at the highest floor, where there is nothing to pass.
constexpr double kStall = 300;
constexpr double kStallBelowBest = 1200;
/// The highest floor that a run can reach: the last that units may stand on without killing its boss, and the two
/// above it.
constexpr int kHighestFloor = EnemyFloorManager::zissouFloor_okFloor + 2;

/// The share of the purse that an upgrade may take, so that the units are never starved.
constexpr double kUpgradeShare = 0.5;
/// A buy this much worse than the best one waits, so that the coins go to the best when it comes within reach.
constexpr double kSaveUpFor = 0.25;
/// Seconds of income that a player will save for, and once the climb has stalled for a minute.
constexpr double kPatience = 45;
constexpr double kPatienceWhenStuck = 300;
constexpr double kStuck = 60;
/// Item ids run from 0 to 61.
constexpr int kItemIds = 62;
/// Buys in one go, so that a big purse is spent within a second.
constexpr int kMostBuysAThought = 400;
/// Levels of one buy at most. A choice that repeats buys twice as many as the last time when a level costs less than
/// `kSmallBuy` of the purse, since each buy's record costs as much as many levels, and a late purse pays for hundreds
/// of levels a second; nearer the price, each level is weighed again.
constexpr int kMostLevelsABuy = 16;
constexpr double kSmallBuy = 1e-3;

/// Where on the screenshot the top floor is tapped, kept clear of the counters above and the tabs below.
constexpr float kHighestTap = 260;
constexpr float kLowestTap = 780;
/// From this many pixels above the view, the player flies to the top instead of dragging.
constexpr float kFarAbove = 1000;
/// On the counters, where a double tap flies to the top floor.
constexpr Vec2 kTopJump{140, 100};

/// Viewport points run from 0 to 1 from the bottom left, screenshot pixels from the top left.
Vec2 toShot(Vec2 viewport) {
    const Vec2 size{platform::Device::kSize};
    return {viewport.x * size.x, (1 - viewport.y) * size.y};
}

double log10Of(const BigDoubleVKR& value) {
    return value.num <= 0 ? -1e9 : std::log10(value.num) + value.zeroKETA;
}

/// log10 of what a unit's record is worth in a fight: hit points times attack, and nothing much for a unit that the
/// strongest enemy at the top, who strikes with 10^`threat`, kills at one blow.
double strength(const dataMyPrame& record, double threat) {
    const double hp = log10Of(record.hp);
    return 0.5 * (hp + log10Of(record.atk)) - std::max(0.0, threat - hp);
}

/// log10 (10^a - 10^b), for a > b.
double logDifference(double a, double b) {
    return a + std::log10(std::max(1 - std::pow(10.0, b - a), 1e-12));
}

/// log10 (10^a + 10^b).
double logSum(double a, double b) {
    return std::max(a, b) + std::log10(1 + std::pow(10.0, -std::abs(a - b)));
}

/// What one purchase would add, in log10 of strength a second per coin.
struct Offer {
    int kind = kHeroKind;  ///< A soldier kind, or the hero.
    double worth = -1e9;
    double price = 0;  ///< log10 coins.
    BigDoubleVKR coins;
    bool affordable = false;

    static constexpr int kHeroKind = -1;
};

/// What the player has learnt over the whole career, across many calls.
struct Memory {
    int career = 0;               ///< The playtest's serial.
    std::optional<double> start;  ///< On the playtest's clock.
    double played = 0;
    double lastFloorAt = 0;
    int lastFloor = -1;
    /// The longest stretch without a new floor of the run or a new dungeon, in seconds.
    double longestStill = 0;
    /// Since when windows have been in the way of every thought, and the longest such stretch, in seconds.
    std::optional<double> inWindowsSince;
    double longestInWindows = 0;
    int resets = 0;
    int lastRunBest = 0;
    /// Seconds with nothing to buy: the current stretch and the longest so far.
    double brokeSince = 0;
    double longestBroke = 0;
    std::optional<double> firstCoins;
    std::optional<double> firstSoldier;
    std::optional<double> firstReset;
    std::set<int> bestKinds;
    std::vector<int> itemLevels;
    bool lookedAtItems = false;
    std::set<int> risenItems;
    /// log10 of the coins earned in the run, by the second of play.
    std::deque<std::pair<double, double>> earned;
    std::mt19937 dice{7};
};

/// One career a playtest; a test may run several in one process.
Memory memory;

class Autoplay {
public:
    explicit Autoplay(Playtest& test) : test_(test), game_(*MainGame::inst) {}

    void play(double seconds) {
        if (!memory.start) memory.start = test_.clock().steady();
        const double end = memory.played + seconds;
        double nextThought = memory.played;
        while (memory.played < end) {
            if (memory.played >= nextThought) {
                think();
                nextThought = memory.played + kThinkInterval;
            }
            tapTheTop();
            test_.wait(kTapInterval);
            memory.played = test_.clock().steady() - *memory.start;
            notice();
        }
    }

private:
    /// Notes the items whose level has risen since the last look, by drop, chest or quest.
    static void noticeItems() {
        memory.itemLevels.resize(kItemIds, 0);
        for (int id = 0; id < kItemIds; ++id) {
            const int level = ItemFuncExtends::getItemLV(id);
            if (level > memory.itemLevels[id] && memory.lookedAtItems) memory.risenItems.insert(id);
            memory.itemLevels[id] = level;
        }
        memory.lookedAtItems = true;
    }

    void notice() {
        const int floor = DataVIro81Wrapper::bestFloor();
        if (floor != memory.lastFloor) {
            memory.lastFloor = floor;
            memory.lastFloorAt = memory.played;
        }
        memory.longestStill = std::max(memory.longestStill, memory.played - memory.lastFloorAt);
        if (!memory.firstCoins && DataVIro7::inst().coinRuikeiExp > 0) memory.firstCoins = memory.played;
        if (!memory.firstSoldier && ParameMane::GetCurrentMyLV(0) > 0) memory.firstSoldier = memory.played;
    }

    void think() {
        noticeItems();
        // One look a thought, at the buttons alone: reading the screen is much of what the player costs.
        const std::vector<platform::UiItem> items = platform::inspectUi(platform::Inspect::Buttons);
        if (closeWindows(items)) {
            if (!memory.inWindowsSince) memory.inWindowsSince = memory.played;
            memory.longestInWindows = std::max(memory.longestInWindows, memory.played - *memory.inWindowsSince);
            return;
        }
        memory.inWindowsSince.reset();
        openChests(items);
        useSkills(items);
        if (stalled() && resetUnlocked()) {
            // Saves up for the new dungeon, and spends nothing else.
            if (!maybeReset()) memory.brokeSince = memory.played;
            return;
        }
        spend();
    }

    [[nodiscard]] bool stalled() const {
        const int best = DataVIro81Wrapper::bestFloor();
        const bool behind = best < memory.lastRunBest || (best == memory.lastRunBest && best < kHighestFloor);
        return memory.played - memory.lastFloorAt >= (behind ? kStallBelowBest : kStall);
    }

    [[nodiscard]] bool resetUnlocked() const {
        const SkillParame reset = game_.parameMane->getSkillParame(ContentId::AnotherWorld);
        return !reset.isHidden() && ParameMane::skillZyouken(reset);
    }

    // The field.

    void tapTheTop() {
        if (!MainTuchCheck::inst->IsGameTouch()) return;
        const int floor =
            std::max(0, std::min(DataVIro81Wrapper::bestFloor(), game_.enemyFloorMana->activeFloorMax - 1));
        const Vec2 world{std::uniform_real_distribution<float>(-150, 150)(memory.dice), floor * kFloorHeight + 40};
        const Vec2 shot = toShot(platform::Camera::main()->worldToViewport(world));
        if (shot.y < kHighestTap - kFarAbove) {
            // Far below the top: a double tap on the counters flies there.
            test_.tap(kTopJump);
            test_.wait(0.1);
            test_.tap(kTopJump);
            test_.wait(1);
            return;
        }
        if (shot.y < kHighestTap || shot.y > kLowestTap) {
            // A drag follows the finger, so the floor comes to the middle.
            const float middle = (kHighestTap + kLowestTap) / 2;
            const float distance = std::clamp(middle - shot.y, -500.f, 500.f);
            test_.drag({40, middle - distance / 2}, {40, middle + distance / 2}, 0.1);
            test_.wait(0.3);
            return;
        }
        test_.tap(shot);
    }

    // The windows.

    /// Whether a window was in the way.
    bool closeWindows(const std::vector<platform::UiItem>& items) {
        if (MainTuchCheck::inst->IsGameTouch()) return false;
        const auto find = [&](std::string_view name) -> std::optional<Vec2> {
            const auto found = std::find_if(items.rbegin(), items.rend(), [&](const platform::UiItem& item) {
                return reachable(item) && item.name == name;
            });
            if (found == items.rend()) return std::nullopt;
            return found->rect.center();
        };
        // A chest's offers first, then whatever says yes or closes; only the topmost window's buttons take a tap.
        std::vector<Vec2> offers;
        for (const platform::UiItem& item : items) {
            if (reachable(item) && item.name.starts_with("offer ")) offers.push_back(item.rect.center());
        }
        if (!offers.empty()) {
            test_.tap(offers[memory.dice() % offers.size()]);
            return true;
        }
        for (const std::string_view name : kWindowButtons) {
            if (const std::optional<Vec2> button = find(name)) {
                test_.tap(*button);
                return true;
            }
        }
        test_.back();
        return true;
    }

    [[nodiscard]] static bool reachable(const platform::UiItem& item) {
        return item.button && !item.disabled && !item.covered;
    }

    // The buttons that answer a window, in the order in which this player chooses them: a question with two answers is
    // declined (it may offer a video), a notice with one is taken.
    static constexpr auto kWindowButtons = std::to_array<std::string_view>(
        {"close item", "close result", "close calendar", "notice no", "button 2", "button 1", "close"});

    void openChests(const std::vector<platform::UiItem>& items) {
        for (const std::string_view chest : {"red chest", "gold chest 1", "gold chest 2"}) {
            if (shows(items, chest)) {
                test_.tap(chest);
                return;
            }
        }
    }

    void useSkills(const std::vector<platform::UiItem>& items) {
        for (const platform::UiItem& item : items) {
            if (item.button && !item.disabled && item.name.starts_with("skill ")) test_.tap(item.rect.center());
        }
    }

    /// Taps the button once it shows, and says whether it showed within a second.
    bool answer(std::string_view name) {
        for (int tenths = 0; tenths < 10; ++tenths) {
            test_.wait(0.1);
            if (shows(platform::inspectUi(platform::Inspect::Buttons), name)) {
                test_.tap(name);
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] static bool shows(const std::vector<platform::UiItem>& items, std::string_view name) {
        return std::ranges::any_of(items,
                                   [&](const platform::UiItem& item) { return item.button && item.name == name; });
    }

    // The purse.

    [[nodiscard]] bool affordable(const BigDoubleVKR& price) const { return game_.mainParaMana->coinIsUP(price); }

    [[nodiscard]] Offer heroOffer() const {
        ParameMane& levels = *game_.parameMane;
        const dataMyPrame& now = levels.GetHeroLVStat();
        const dataMyPrame& next = levels.GetHeroLVStatPlusLV1();
        // Taps bring heroes as fast as they fall, up to the number that may stand at once.
        const double rate = std::log10(std::max(1, game_.myMana->GetHeroOKTimes()) / 10.0);
        const double price = log10Of(now.coinNextCost);
        return {Offer::kHeroKind, logDifference(strength(next, threat_), strength(now, threat_)) + rate - price, price,
                now.coinNextCost, affordable(now.coinNextCost)};
    }

    [[nodiscard]] Offer soldierOffer(int kind) const {
        ParameMane& levels = *game_.parameMane;
        const dataMyPrame& now = levels.GetMyLVStat(kind);
        const double rate = -std::log10(std::max(now.addTime, 0.5f));
        const double gain =
            now.lv == 0 ? strength(now, threat_)
                        : logDifference(strength(levels.GetMyLVStatPlusLV1(kind), threat_), strength(now, threat_));
        const double price = log10Of(now.coinNextCost);
        return {kind, gain + rate - price, price, now.coinNextCost, affordable(now.coinNextCost)};
    }

    /// The hero first, then every kind hired and the next one for hire.
    [[nodiscard]] std::vector<Offer> offers() const {
        std::vector<Offer> all{heroOffer()};
        addKindsForHire(all);
        return all;
    }

    void addKindsForHire(std::vector<Offer>& all) const {
        const int forHire = game_.parameMane->getOnLvMy();
        for (int kind = static_cast<int>(all.size()) - 1;
             kind < std::min(forHire + 1, game_.parameMane->getMySyuTimeMax()); ++kind) {
            all.push_back(soldierOffer(kind));
        }
    }

    /// The offers as `offers()` would make them anew after buying `kind`: a purchase moves the record bought and the
    /// hero's, to whom the soldiers' attack adds, may bring the next kind for hire, and leaves less to pay with.
    void refresh(std::vector<Offer>& all, int kind) const {
        all.front() = heroOffer();
        if (kind != Offer::kHeroKind) all.at(kind + 1) = soldierOffer(kind);
        addKindsForHire(all);
        for (Offer& offer : all) offer.affordable = affordable(offer.coins);
    }

    /// The upgrades that are on sale, as the hero list offers them; the new dungeon is not among them.
    [[nodiscard]] std::optional<SkillParame> upgradeOnSale(int content) const {
        SkillParame upgrade = game_.parameMane->getSkillParame(content);
        if (upgrade.isHidden() || upgrade.isAtMax() || !ParameMane::skillZyouken(upgrade)) return std::nullopt;
        if (!affordable(upgrade.coinNextCost)) return std::nullopt;
        return upgrade;
    }

    bool buyUpgrades() {
        bool bought = false;
        const double purse = log10Of(DataVIro7::inst().coinExp);
        for (const int content : ListHeroContentMane::contentZyunban) {
            if (content == ContentId::Hero || content == ContentId::AnotherWorld) continue;
            const std::optional<SkillParame> upgrade = upgradeOnSale(content);
            if (upgrade && log10Of(upgrade->coinNextCost) <= purse + std::log10(kUpgradeShare)) {
                bought |= game_.parameMane->heroSkillLVUP(content) >= 0;
            }
        }
        return bought;
    }

    /// log10 of the coins earned in the last stretch of `kPatience` seconds.
    [[nodiscard]] double income() {
        const double earned = log10Of(DataVIro7::inst().coinRuikeiExp);
        memory.earned.emplace_back(memory.played, earned);
        while (memory.earned.front().first < memory.played - kPatience) memory.earned.pop_front();
        const double before = memory.earned.front().second;
        return earned > before ? logDifference(earned, before) : -1e9;
    }

    /// log10 of the strongest blow on the top floor.
    [[nodiscard]] double threat() const {
        const EnemyFloorManager& floors = *game_.enemyFloorMana;
        double strongest = -1e9;
        for (const Enemy* enemy : floors.GetEnemyA(std::max(floors.activeFloorMax - 1, 0))) {
            if (enemy) strongest = std::max(strongest, log10Of(enemy->atk));
        }
        return strongest;
    }

    void spend() {
        threat_ = threat();
        bool boughtAny = buyUpgrades();
        const double patience = memory.played - memory.lastFloorAt > kStuck ? kPatienceWhenStuck : kPatience;
        const double reach = logSum(log10Of(DataVIro7::inst().coinExp), income() + std::log10(patience / kPatience));
        std::optional<int> lastKind;
        int levels = 1;
        std::vector<Offer> onSale = offers();
        for (int buys = 0; buys < kMostBuysAThought; ++buys) {
            std::vector<Offer> all = onSale;
            std::erase_if(all, [&](const Offer& offer) { return !offer.affordable && offer.price > reach; });
            if (all.empty()) break;
            const Offer best = *std::ranges::max_element(all, {}, &Offer::worth);
            std::optional<Offer> choice;
            for (const Offer& offer : all) {
                if (offer.affordable && offer.worth >= best.worth + std::log10(kSaveUpFor) &&
                    (!choice || offer.worth > choice->worth)) {
                    choice = offer;
                }
            }
            if (!choice) break;
            if (choice->kind == best.kind) memory.bestKinds.insert(best.kind);
            const bool small = choice->price < log10Of(DataVIro7::inst().coinExp) + std::log10(kSmallBuy);
            levels = small && choice->kind == lastKind ? std::min(2 * levels, kMostLevelsABuy) : 1;
            lastKind = choice->kind;
            const bool bought = choice->kind == Offer::kHeroKind ? game_.parameMane->LvUps_Hero(levels)
                                                                 : game_.parameMane->LvUps_My(choice->kind, levels);
            if (!bought) break;
            boughtAny = true;
            refresh(onSale, choice->kind);
        }
        const bool anything = boughtAny || std::ranges::any_of(onSale, &Offer::affordable);
        if (anything) memory.brokeSince = memory.played;
        memory.longestBroke = std::max(memory.longestBroke, memory.played - memory.brokeSince);
    }

    // The new dungeon.

    /// Begins one when the hero list offers it.
    bool maybeReset() {
        if (!upgradeOnSale(ContentId::AnotherWorld)) return false;
        const int runBest = DataVIro81Wrapper::bestFloor();
        // What the hero list's button does.
        game_.windowUIMana->houtiCoinWindowKyouseiClose();
        MainGameUI::CloseBotMainListWindow();
        game_.mainParaMana->SkillReset();
        if (!answer("button 1")) return false;
        // The timed battle may be offered; this player climbs on.
        answer("button 2");
        test_.wait(8);
        ++memory.resets;
        memory.lastRunBest = runBest;
        memory.earned.clear();
        if (!memory.firstReset) memory.firstReset = memory.played;
        memory.lastFloorAt = memory.played;
        return true;
    }

    Playtest& test_;
    MainGame& game_;
    double threat_ = -1e9;
};

platform::Json seconds(const std::optional<double>& value) {
    return value ? platform::Json(std::round(*value * 10) / 10) : platform::Json();
}

}  // namespace

void playSensibly(Playtest& test, double seconds, platform::Json& answer) {
    if (!MainGame::inst || !MainGame::inst->gameStartOn) throw Failure("play has not started");
    if (memory.career != test.serial()) {
        memory = Memory{};
        memory.career = test.serial();
    }
    // Its back key, meant for a window, may meet the quit window instead.
    test.mayQuit = false;
    Autoplay(test).play(seconds);
    test.mayQuit = true;

    platform::Json::Array kinds;
    for (const int kind : memory.bestKinds) kinds.emplace_back(kind);
    platform::Json::Array items;
    for (const int item : memory.risenItems) items.emplace_back(item);
    answer.set("played", std::round(memory.played)).set("floor", DataVIro81Wrapper::bestFloor());
    answer.set("best_floor", DataVIro81Wrapper::bestFloorOrBestFloorSum()).set("resets", memory.resets);
    answer.set("hero_level", ParameMane::GetCurrentHeroLV()).set("kinds", MainGame::inst->parameMane->getOnLvMy());
    answer.set("item_levels", ItemFuncExtends::getItemLvSum()).set("item_kinds", ItemFuncExtends::getItemIDTypeSum());
    if (const KuesutoMana* quests = MainGame::inst->kuestMana) {
        answer.set("quests", quests->kueStartTimes).set("quest_crystals", quests->kuestGetCrystal);
    }
    answer.set("coins_log10", std::round(log10Of(DataVIro7::inst().coinExp) * 10) / 10);
    answer.set("first_coins", playtest::seconds(memory.firstCoins));
    answer.set("first_soldier", playtest::seconds(memory.firstSoldier));
    answer.set("first_reset", playtest::seconds(memory.firstReset));
    answer.set("longest_broke", std::round(memory.longestBroke));
    answer.set("best_kinds", std::move(kinds)).set("items_got", std::move(items));
    const TopFloorLogo* sign = MainGame::inst->topFloorLogo;
    answer.set("top_sign", sign && sign->node().activeInTree());
    answer.set("longest_still", std::round(memory.longestStill));
    answer.set("longest_in_windows", std::round(memory.longestInWindows));
}

}  // namespace playtest
