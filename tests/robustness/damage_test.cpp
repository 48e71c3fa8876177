/*
 * Damages a played save one file at a time, by deleting the file, cutting it in half or flipping
 * one bit, and checks that the game still plays on it with the same holdings. The fixture plays
 * once to build the prepared folder, then notes its holdings and lists its files. The test damages
 * copies of that folder, so each file meets the game as the only damaged one.
 */
#include <gmock/gmock.h>

#include "platform/host/settings.h"
#include "platform/storage/files.h"
#include "platform/storage/save_store.h"
#include "robustness/robust_game.h"
#include "support/temp_store.h"
#include "support/test_world.h"

namespace {

namespace fs = std::filesystem;

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

void rewrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

constexpr Damage kDamages[] = {
    {"Deleted", [](const fs::path& file) { fs::remove(file); }},
    {"Truncated",
     [](const fs::path& file) {
         const std::string bytes = platform::readWholeFile(file).value();
         // Integer division rounds down, so a file of 1001 bytes keeps its first 500.
         rewrite(file, bytes.substr(0, bytes.size() / 2));
     }},
    {"BitFlipped",
     [](const fs::path& file) {
         std::string bytes = platform::readWholeFile(file).value();
         // The exclusive or changes a single bit of the middle byte and leaves the length as it
         // was, so the size of the file gives nothing away.
         bytes[bytes.size() / 2] ^= 0x10;
         rewrite(file, bytes);
     }},
};

/// The records that the game reads at every launch, and so sets aside when they are damaged.
constexpr std::string_view kReadAtLaunch[] = {"viroD7", "viroD13", "viroD73", "viroD81"};

struct SaveDamage : testing::TestWithParam<Damage> {
    /// The veteran's save after a launch that has made its backups.
    SaveDamage() {
        const std::string commands = preparedSave("collector") + "launch\n wait 2.3\n tap 270 500\n wait 8\n quit";
        EXPECT_EQ(inOwnProcess([&] { playIn(prepared, TestWorld::kStart, commands); }), "");
        holdings = holdingsIn(prepared);
        for (const auto& entry : fs::recursive_directory_iterator(prepared / "save"))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), prepared / "save"));
    }

    // The reading call names no folder. The store opened here chooses it, and has to stay alive
    // until the holdings are read.
    static Holdings holdingsIn(const fs::path& data) {
        const platform::SaveStore store(data / "save", platform::Settings::text("save.password"));
        return Holdings::onDisk();
    }

    TempFolder folder;
    // Initialised from the folder above, so it must stay declared after it.
    fs::path prepared = folder.path() / "prepared";
    Holdings holdings;
    std::vector<fs::path> files;
};

TEST_P(SaveDamage, EachFileInTurnLeavesASaveThatLoadsWithItsItemsAndCrystals) {
    ASSERT_EQ(holdings.crystals, 45);
    ASSERT_THAT(files, testing::IsSupersetOf<fs::path>({"viroD73", "viroD81", "bb/v303s", "bb/v335s"}));
    int run = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        // A fresh copy for each file, run0, run1 and so on, keeps the damage of one round out of
        // the next.
        const fs::path data = folder.path() / fmt::format("run{}", run++);
        fs::copy(prepared, data, fs::copy_options::recursive);
        GetParam().apply(data / "save" / file);

        const std::string played = inOwnProcess([&] {
            playIn(data, TestWorld::kStart + 600, "launch\n wait 2.3\n tap 270 500\n wait 5",
                   [](playtest::Playtest& game) {
                       if (!leaveEveryWindow(game)) throw playtest::Failure("stuck at " + onScreen());
                       game.wait(5);
                   });
        });
        EXPECT_EQ(played, "");
        EXPECT_EQ(holdingsIn(data), holdings);

        const bool readAtLaunch = std::ranges::find(kReadAtLaunch, file.string()) != std::end(kReadAtLaunch);
        // A deleted file leaves no bytes to set aside, so that kind of damage is left out here.
        if (std::string_view(GetParam().name) != "Deleted" && readAtLaunch) {
            const auto setAside = [&](const fs::directory_entry& entry) {
                return entry.path().filename().string().starts_with(file.filename().string() + ".damaged-");
            };
            EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(data / "save" / file.parent_path()), setAside))
                << "the damaged bytes were not kept";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Robustness, SaveDamage, testing::ValuesIn(kDamages),
                         [](const auto& damage) { return std::string(damage.param.name); });

}  // namespace
