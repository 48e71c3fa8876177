/*
 * Kills the game at many instants and checks that its save stays whole. The first test kills one
 * save again and again at random moments, and requires that crystals and item levels never go down
 * from one kill to the next. The second makes a single exchange, kills the game at a set time
 * after it, launches again and requires that either both the price and the gain were saved or
 * neither was. Every play runs in its own process, so the data folder alone carries state from one
 * launch to the next.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <random>

#include "online/time_ranking/t_rank_tool.h"
#include "online/time_ranking/time_ranking_mana.h"
#include "online/time_ranking/time_ranking_result_mana.h"
#include "platform/host/settings.h"
#include "platform/storage/save_store.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/quests/kuesuto_mana.h"
#include "play/quests/quest_save.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "robustness/robust_game.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/main_windows/window_ui_mana.h"
#include "support/temp_store.h"
#include "support/test_world.h"

namespace {

using std::chrono::microseconds;

/// The record files and their backups; all that a kill could leave half written.
constexpr std::string_view kRecordFiles[] = {"viroD7",  "viroD13", "viroD73",  "viroD81",  "viroD98",
                                             "bb/v39s", "bb/v63s", "bb/v303s", "bb/v335s", "irana/viroD284"};

/// Plays, pauses and resumes, so that writes come thick and fast, for longer than any kill waits.
std::string playingUntilKilled() {
    std::string commands = "launch\n wait 2.3\n tap 270 500\n wait 1.5\n";
    // The waits of 300 rounds add up to 630 seconds, while the kill comes less than 1.5 seconds
    // after the start.
    for (int round = 0; round < 300; ++round) commands += "tap 270 600\n wait 2\n pause\n wait 0.1\n resume\n";
    return commands + "quit\n";
}

/// What the store holds after a kill: every record whole, nothing set aside as damaged.
Holdings checkedHoldings(const std::filesystem::path& data) {
    const platform::SaveStore store(data / "save", platform::Settings::text("save.password"));
    for (const std::string_view file : kRecordFiles) {
        // A file may be absent, because an early kill can come before it was first written. One
        // that exists must be readable.
        if (std::filesystem::exists(store.folder() / file)) {
            EXPECT_TRUE(store.readFile(file)) << file;
        }
    }
    // The search goes into subfolders, so it covers the backups as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(store.folder()))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".damaged-")));
    return Holdings::onDisk();
}

/// Whether no crystal and no item level was lost. Play with no hand on the shop only ever adds to them.
bool keeps(const Holdings& now, const Holdings& before) {
    // A value that could not be read counts as a loss, not as zero.
    if (!now.crystals || !now.itemLevels || !before.crystals || !before.itemLevels) return false;
    // This must come before the comparison below, which takes as many levels from the new list as
    // the old one has. A longer list is fine, a shorter one has lost items.
    if (now.itemLevels->size() < before.itemLevels->size()) return false;
    // Levels are compared item by item and not by their sum. From 2, 0 to 2, 1 passes, but from 2,
    // 0 to 1, 5 fails, although the sum grew.
    return *now.crystals >= *before.crystals &&
           std::ranges::equal(*before.itemLevels, std::span(*now.itemLevels).first(before.itemLevels->size()),
                              std::less_equal<>());
}

TEST(PowerCut, AfterAKillAtAnyInstantTheSaveLoadsWithItsItemsAndCrystals) {
    const int kills = longForm() ? 200 : 15;
    const TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    double now = TestWorld::kStart;

    // This run ends with a proper quit, so the kills start from a complete save whose values are
    // known.
    ASSERT_EQ(inOwnProcess([&] { playIn(data, now, preparedSave("collector") + "launch\n wait 6\n quit"); }), "");
    const Holdings prepared = checkedHoldings(data);
    ASSERT_EQ(prepared.crystals, 45);
    ASSERT_TRUE(prepared.itemLevels);

    // Moves forward with each kill, so that a small loss shows at the kill that caused it, even
    // when the save is still ahead of the prepared one.
    Holdings last = prepared;
    // A fixed seed gives the same row of delays in each run, though where in the game a delay
    // falls still depends on the speed of the machine.
    std::mt19937 random(12);
    for (int kill = 0; kill < kills; ++kill) {
        // Each launch comes ten minutes of game time after the one before, so the clock never runs
        // back between them.
        now += 600;
        // From before the launch to some seconds of play, even under the sanitizers.
        const microseconds after(random() % 1'500'000);
        // The second argument is the delay before the kill, from 0 to 1499999 microseconds. A
        // failure ends the whole test, since later rounds build on this same folder.
        ASSERT_EQ(inOwnProcess([&] { playIn(data, now, playingUntilKilled()); }, after), "") << "kill " << kill;
        const Holdings loaded = checkedHoldings(data);
        ASSERT_TRUE(keeps(loaded, last)) << "kill " << kill << " after " << after.count()
                                         << " us: " << testing::PrintToString(loaded) << " after "
                                         << testing::PrintToString(last);
        last = loaded;
    }

    // And the game still starts on what the kills left, and gets to play.
    const std::string finalRun = inOwnProcess([&] {
        playIn(data, now + 600, "launch\n wait 2.3\n tap 270 500\n wait 3", [](playtest::Playtest& game) {
            if (!leaveEveryWindow(game)) throw playtest::Failure("stuck at " + onScreen());
        });
    });
    EXPECT_EQ(finalRun, "");
    // The last launch is held to the same rule as the kills before it.
    EXPECT_TRUE(keeps(checkedHoldings(data), last));
}

/// Whether each side of an exchange is on disk, by name: what was paid and what was got.
using Sides = std::map<std::string_view, bool>;

/// One exchange of the game, which takes one saved value and gives another.
struct Exchange {
    // Becomes the name of the test, so it must be unique and made of letters, digits or
    // underscores. The view owns no text and needs a literal behind it.
    std::string_view name;
    std::string save;  ///< Commands before the launch.
    std::string play;  ///< From the start of play up to the tap that makes the exchange.
    /// Read from the records of a game that has just been launched again.
    std::function<Sides()> sides;
    /// What the tap would do, where the way to it is long. It returns once the exchange has been made.
    std::function<void(playtest::Playtest&)> act = {};
    /// Since the save's last full save.
    double secondsAway = 0;
};

void PrintTo(const Exchange& exchange, std::ostream* out) {
    *out << exchange.name;
}

using Saved = DataVIro81Wrapper;

/// Commands that give the player these items at these levels, and no others.
std::string putItems(const std::map<int, int>& levels) {
    // The two lists are indexed differently: this one by place in the inventory, with -1 for an
    // empty place, the other by item id. For one item of level 13, the first place holds its id,
    // the other 199 hold -1, and only the level at that id is 13.
    std::vector<int> ids(200, -1);
    std::vector<int> owned(200, 0);
    auto slot = ids.begin();
    for (const auto& [id, level] : levels) {
        *slot++ = id;
        // An id outside 0 to 199 throws here instead of writing past the list.
        owned.at(id) = level;
    }
    return fmt::format(
        "put viroD73?tag=activeData int 2\n put viroD73?tag=itemID int[] [{}]\n"
        "put viroD73?tag=itemLV int[] [{}]\n",
        fmt::join(ids, ","), fmt::join(owned, ","));
}

int itemLevelSum() {
    const std::vector<int>& levels = DataVIro73::inst().itemLV;
    return std::accumulate(levels.begin(), levels.end(), 0);
}

/// Red chests waiting to be opened.
auto redChests() {
    // A zero entry is an empty place, so floors 109, 119 and 0 count as two chests.
    return std::ranges::count_if(DataVIro73::inst().notGetItemData, [](int floor) { return floor != 0; });
}

// The record holds doubles, so the mode is turned into an int for the comparison.
int skillMode(int skill) {
    return static_cast<int>(Saved::GetSin50(Saved::Sin::PlayerSkill_Mode[skill]));
}

/// A rewarded video watched to its end.
void watchVideo(playtest::Playtest&) {
    WindowUIMana& windows = *MainGame::inst->windowUIMana;
    // The request has to come before the completion, which reports whether a reward was given.
    // Without one there is no exchange to test, so the run fails.
    windows.ParentReward(true);
    if (!windows.RewardCompletedSuccess(true)) throw playtest::Failure("no reward");
}

/// The sum of the item levels in the collector's save.
constexpr int kCollectorItemLevels = 264;
/// Days since 1970 at the start, as the daily bonus and the timed battle count them.
constexpr int kToday = static_cast<int>(TestWorld::kStart / 86400);

/// Every exchange of the game, each on a save that allows it.
std::vector<Exchange> exchanges() {
    const std::string collector = preparedSave("collector");
    // The fifth value is the number of crystals. An exchange from 145 that leaves 135 has cost
    // ten.
    const std::string atFloor160 = collector + "put viroD81?tag=bfo25 int[] [160,0,0,0,145]\n";
    const std::string inShop = "tap \"shop tab\"\n wait 0.5\n";
    return {
        {.name = "CoinOffer",
         .save = atFloor160,
         .play = inShop + "tap 458 663",
         .sides =
             [] {
                 return Sides{{"crystals", Saved::crystalBfo25() == 135}, {"coins", DataVIro7::inst().coinExp > 1e12}};
             }},
        {.name = "FireSwordPack",
         .save = atFloor160,
         .play = inShop + "drag 270 860 270 620 0.3\n wait 1\n tap 458 729",
         .sides =
             [] {
                 // The pack is recognised by more than 120 levels of the sword, without fixing the
                 // exact number.
                 return Sides{{"crystals", Saved::crystalBfo25() == 135},
                              {"swords", DataVIro73::inst().itemLV[ItemId::FireSword] > 120}};
             }},
        {.name = "SkillRecovery",
         .save = collector + "put viroD7?tag=heroSkillLV int[] [500,1,1,1,1,1,1,1,1,1,1,0,0]\n",
         .play = "wait 5\n tap \"skill 0\"\n wait 60\n" + inShop + "tap 458 865",
         .sides =
             [] {
                 // The collector starts with 45 crystals, so 41 means that four were paid.
                 return Sides{{"crystals", Saved::crystalBfo25() == 41}, {"skill", skillMode(0) == 2}};
             }},
        {.name = "RunBoostReroll",
         .save = collector,
         .play = "tap \"item tab\"\n wait 0.5\n tap \"re-roll\"\n wait 0.4\n tap \"x20\"",
         .sides =
             [] {
                 const std::vector<int>& boosts = DataVIro7::inst().gaibu;
                 // Twenty crystals are paid, 45 to 25. The size is checked first because the list
                 // may be too short to have a fourth value.
                 return Sides{{"crystals", Saved::crystalBfo25() == 25},
                              {"draws", boosts.size() > 3 && boosts[3] == 2}};
             }},
        {.name = "LaunchBonus",
         .save = collector,
         .play = "wait 1\n tap \"Collect\"",
         .sides =
             [] {
                 // The launch takes place 7200 seconds after the start of the world, so a last
                 // full save later than that start shows that the time away has been used up.
                 return Sides{{"time away", Saved::getPto15(Pto15Slot::kLastFullSaveTime) > TestWorld::kStart},
                              {"coins", DataVIro7::inst().coinExp > 0}};
             },
         .secondsAway = 7200},
        {.name = "LaunchBonusFromItsButton",
         .save = collector + "net off\n",
         .play = "wait 20\n net on\n tap \"launch bonus\"\n wait 3\n tap \"Collect\"",
         .sides =
             [] {
                 // The game launches with the network off and gets it back after 20 seconds, and
                 // the bonus is then fetched by its button. A pending amount of zero or less means
                 // that it was collected.
                 return Sides{{"pending bonus", DataVIro81::inst().kidouBonusCoin <= 0},
                              {"coins", DataVIro7::inst().coinExp > 0}};
             },
         .secondsAway = 7200},
        {.name = "VideoWithTheBlueCrystal",
         .save = preparedSave("veteran") + putItems({{ItemId::BlueCrystal, 13}}),
         .play = "wait 1",
         .sides =
             [] {
                 return Sides{{"crystals", Saved::crystalBfo25() > 45}, {"red chests", redChests() > 0}};
             },
         .act = watchVideo},
        {.name = "Video",
         .save = preparedSave("veteran"),
         .play = "wait 1",
         .sides =
             [] {
                 // One video pays one crystal, 45 to 46, and the marker must be back at 0 in the
                 // same save.
                 return Sides{{"marker", Saved::dougaGetMati() == 0}, {"crystals", Saved::crystalBfo25() == 46}};
             },
         .act = watchVideo},
        {.name = "TimedBattleReward",
         .save = collector,
         .play = "wait 1",
         .sides =
             [] {
                 // The key is read straight from the store, and a failed read counts as not
                 // applied.
                 const auto applied = platform::SaveStore::current().readAs<int>("viroD98?tag=notResDayID");
                 return Sides{{"result", applied && applied.value == kToday},
                              {"crystals", Saved::crystalBfo25() > 45},
                              {"red chests", redChests() > 0}};
             },
         .act =
             [](playtest::Playtest&) {
                 // The fields are filled in by hand to stand for a battle that ended yesterday and
                 // whose result is due today. They must all be set before the result is asked for
                 // below.
                 TimeRankingMana& battle = *MainGame::inst->mainParaMana->timeRankingMana;
                 battle.lastEndBattleDayID = kToday - 1;
                 battle.resOkDayID = kToday;
                 battle.resDayID = kToday - 1;
                 battle.myLeague = TimeRankingMana::kLeagueA;
                 // The best of a hundred: nine crystals, fifteen red chests and three gold ones.
                 battle.timeRankingResultMana->rankUPDATE_GetResult(kToday, 300, 100, 1);
             }},
        {.name = "CoinPurchase",
         .save = preparedSave("middle"),
         .play = "tap \"hero tab\"\n wait 0.5\n tap 458 765",
         .sides =
             [] {
                 // The price shows as a balance below 2.5e9 and the gain as level 2 of the second
                 // skill.
                 return Sides{{"coins", DataVIro7::inst().coinExp < BigDoubleVKR(2.5e9)},
                              {"level", DataVIro7::inst().heroSkillLV.at(1) == 2}};
             }},
        {.name = "RedChest",
         .save = collector + "put viroD81?tag=bfo25 int[] [160,0,2,0,45,0,0,0,149,98]\n put "
                             "viroD73?tag=NotGetItemFloor int[] [109,119]\n",
         .play = "wait 1\n tap \"red chest\"",
         .sides =
             [] {
                 // Two chests wait at the start, on floors 109 and 119, so one left over means
                 // that exactly one was opened.
                 return Sides{{"chest", redChests() == 1}, {"item", itemLevelSum() > kCollectorItemLevels}};
             }},
        {.name = "GoldChest",
         .save = collector + "put viroD81?tag=bfo25 int[] [160,0,0,0,45,0,0,0,149,98]\n",
         .play = "wait 1\n tap \"gold chest 1\"\n wait 0.5\n tap \"offer 1\"",
         .sides =
             [] {
                 // The save starts with 98 as its last listed value, and taking the chest moves
                 // the floor on to 99.
                 return Sides{{"chest", Saved::notUserGetGoldItemBestFloor() == 99},
                              {"item", itemLevelSum() > kCollectorItemLevels}};
             }},
        {.name = "SecondGoldChest",
         .save = collector + "put viroD73?tag=boxGoldLV2Stack int[] [350123]\n",
         .play = "wait 1\n tap \"gold chest 2\"\n wait 0.5\n tap \"offer 2\"",
         .sides =
             [] {
                 // The stack starts with a single chest, so taking it leaves the list empty.
                 return Sides{{"chest", DataVIro73::inst().boxGoldLV2Stack.empty()},
                              {"item", itemLevelSum() > kCollectorItemLevels}};
             }},
        {.name = "DailyBonus",
         .save = preparedSave("veteran") + "put viroD81?tag=bfo25 int[] [120,0,0,0,45]\n",
         .play = "wait 4.5\n tap \"daily bonus\"",
         .sides =
             [] {
                 return Sides{{"day", Saved::getPto15(Pto15Slot::kLastLoginBonusDay) > 0},
                              {"crystals", Saved::crystalBfo25() > 45}};
             }},
        {.name = "DailyBonusWithAChest",
         .save = collector +
                 "put viroD81?tag=pto15 double[] "
                 "[-1,472934859061631,100001,-1,754,40210,9,1,-1,1800000000,209,-1,-1,70,20832,4,-1,-1,-1,-1]\n"
                 "put viroD81?tag=sin50 double[] [3]\n",
         .play = "wait 4.5\n tap \"daily bonus\"",
         .sides =
             [] {
                 // Twelve crystals and a chest come with the day: 45 becomes 57. All three sides
                 // must agree, not just two.
                 return Sides{{"day", Saved::getPto15(Pto15Slot::kLastLoginBonusDay) == kToday},
                              {"crystals", Saved::crystalBfo25() == 57},
                              {"red chest", redChests() == 1}};
             }},
        {.name = "QuestEnd",
         .save = collector,
         .play = "wait 1",
         .sides =
             [] {
                 // The quest side needs both parts, none running and at least one started, because
                 // a save from before the quest has none running either.
                 return Sides{{"quest", QuestSave::slot(QuestSave::kRunning) == 0 &&
                                            QuestSave::slot(QuestSave::kQuestsStarted) > 0},
                              {"crystals", Saved::crystalBfo25() == 48},
                              {"red chest", redChests() == 1}};
             },
         .act =
             [](playtest::Playtest& game) {
                 // The best floor is 100 while the game decides whether a quest may start, and 1
                 // when the quest begins, so no goal is reached yet. Setting it to the line of the
                 // fourth goal entry afterwards is what earns the reward.
                 KuesutoMana& quests = *MainGame::inst->kuestMana;
                 ItemFuncExtends::itemLVUP(ItemId::QuestChance);
                 Saved::setBestFloor(100);
                 if (!quests.kuesutoStartHantei()) throw playtest::Failure("no quest");
                 Saved::setBestFloor(1);
                 quests.startKuesut();
                 // The first goal pays three crystals and a red chest.
                 Saved::setBestFloor(QuestSave::loadGoals().at(3).kuriaLine);
                 game.wait(1);
                 game.sleep(601);
                 // Looks frame by frame for at most a second and stops as soon as the quest is
                 // over, so that a kill with no delay falls close to the exchange.
                 for (int frame = 0; frame < 60 && quests.kuesutoOn != KuesutoMana::Running::None; ++frame)
                     game.wait(1.0 / 60);
             }},
        {.name = "NewDungeon",
         .save = preparedSave("rich") + "put bestFloor int 120\n put bestDropGetFloor int 120\n"
                                        "put heroSkillLV int[] [500,1,1,1,1,1,1,1,1,1,1,0,0]\n",
         .play = preparedSave("ask_new_dungeon") + "tap \"Yes\"",
         .sides =
             [] {
                 // The hero starts at level 500, so level 1 can only come from the reset.
                 return Sides{{"resets", Saved::resetTimes() > 0},
                              {"hero level", DataVIro7::inst().heroSkillLV.at(0) == 1}};
             }},
    };
}

/// Kills the game at once and at some instants after an exchange, and launches it again on what the kill left.
class KilledExchange : public testing::TestWithParam<Exchange> {};

TEST_P(KilledExchange, KeepsBothSidesOrNeither) {
    // Each instant gets a new folder and makes the exchange afresh, so no kill builds on the save
    // of an earlier one.
    const Exchange& exchange = GetParam();
    constexpr double kLongAfter = 30;
    constexpr double kInstants[] = {0, 0.2, 1, 3, 10, kLongAfter};
    for (const double after : kInstants) {
        const TempFolder folder;
        const std::filesystem::path data = folder.path() / "data";
        const double now = TestWorld::kStart + exchange.secondsAway;
        // The edits to the save come first, then the script that launches and starts play, and
        // last the way to the exchange.
        const std::string commands = exchange.save + preparedSave("start") + exchange.play;
        ASSERT_EQ(inOwnProcess([&] {
                      playIn(data, now, commands, [&](playtest::Playtest& game) {
                          if (exchange.act) exchange.act(game);
                          // At instant 0 there is no wait at all, so the kill follows the exchange
                          // directly.
                          if (after > 0) game.wait(after);
                          (void)playtest::interpret(game, "kill");
                      });
                  }),
                  "")
            << "killed " << after << " s after";

        const std::string relaunched = inOwnProcess([&] {
            // The sides are read inside the relaunched process, because they look at the records
            // of the running game.
            playIn(data, now + 60, "launch", [&](playtest::Playtest&) {
                const Sides sides = exchange.sides();
                const bool made = sides.begin()->second;
                // The first side in order of name sets what the others must match. Coins false
                // with crystals true fails at any instant. Both false passes at 0.2 seconds but
                // fails at 30, where the exchange must have reached the disk.
                const bool whole = std::ranges::all_of(sides, [&](const auto& side) { return side.second == made; });
                // Long enough after it, every exchange has been made.
                if (!whole || (after == kLongAfter && !made)) {
                    // The failure carries all sides by name, so the message shows which one was
                    // lost.
                    throw playtest::Failure(fmt::format("{}", sides));
                }
            });
        });
        EXPECT_EQ(relaunched, "") << "killed " << after << " s after";
    }
}

INSTANTIATE_TEST_SUITE_P(PowerCut, KilledExchange, testing::ValuesIn(exchanges()),
                         [](const testing::TestParamInfo<Exchange>& info) { return std::string(info.param.name); });

}  // namespace
