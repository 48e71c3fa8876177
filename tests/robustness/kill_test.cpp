#include <gmock/gmock.h>

#include <random>

#include "platform/host/settings.h"
#include "platform/storage/save_store.h"
#include "robustness/robust_game.h"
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
    for (int round = 0; round < 300; ++round) commands += "tap 270 600\n wait 2\n pause\n wait 0.1\n resume\n";
    return commands + "quit\n";
}

/// What the store holds after a kill: every record whole, nothing set aside as damaged.
Holdings checkedHoldings(const std::filesystem::path& data) {
    const platform::SaveStore store(data / "save", platform::Settings::text("save.password"));
    for (const std::string_view file : kRecordFiles) {
        if (std::filesystem::exists(store.folder() / file)) {
            EXPECT_TRUE(store.readFile(file)) << file;
        }
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(store.folder()))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".damaged-")));
    return Holdings::onDisk();
}

/// Whether no crystal and no item level was lost. Play with no hand on the shop only ever adds to them.
bool keeps(const Holdings& now, const Holdings& before) {
    if (!now.crystals || !now.itemLevels || !before.crystals || !before.itemLevels) return false;
    if (now.itemLevels->size() < before.itemLevels->size()) return false;
    return *now.crystals >= *before.crystals &&
           std::ranges::equal(*before.itemLevels, std::span(*now.itemLevels).first(before.itemLevels->size()),
                              std::less_equal<>());
}

TEST(PowerCut, AfterAKillAtAnyInstantTheSaveLoadsWithItsItemsAndCrystals) {
    const int kills = longForm() ? 200 : 15;
    const TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    double now = TestWorld::kStart;

    ASSERT_EQ(inOwnProcess([&] { playIn(data, now, preparedSave("collector") + "launch\n wait 6\n quit"); }), "");
    const Holdings prepared = checkedHoldings(data);
    ASSERT_EQ(prepared.crystals, 45);
    ASSERT_TRUE(prepared.itemLevels);

    Holdings last = prepared;
    std::mt19937 random(12);
    for (int kill = 0; kill < kills; ++kill) {
        now += 600;
        // From before the launch to some seconds of play, even under the sanitizers.
        const microseconds after(random() % 1'500'000);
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
    EXPECT_TRUE(keeps(checkedHoldings(data), last));
}

}  // namespace
