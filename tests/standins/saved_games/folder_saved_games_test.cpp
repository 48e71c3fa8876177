/*
 * Runs the folder-backed saved games through sign-in, open, commit and list, and checks both the
 * answers and the files on disk. Every call goes through a helper that turns its two callbacks
 * into an optional and holds the call to answering in the next frame, not at once.
 */
#include <gmock/gmock.h>

#include "platform/host/device.h"
#include "standins/saved_games/folder_saved_games.h"
#include "support/temp_store.h"
#include "support/test_world.h"

namespace {

namespace fs = std::filesystem;
using platform::SavedGames;

// The members are built in order: the account folder lies inside the temporary one, and the games
// object takes its path.
class SavedGamesFolder : public testing::Test, protected TestWorld {
protected:
    /// Runs a call and the frame that answers it. Empty for a failure.
    template <class Result>
    std::optional<Result> answer(auto call) {
        std::optional<Result> result;
        bool failed = false;
        call([&](Result value) { result = std::move(value); }, [&](const SavedGames::Error&) { failed = true; });
        // A callback that ran inside the call itself would already have set one of the two.
        EXPECT_FALSE(result || failed) << "answered in the same frame";
        frames();
        EXPECT_TRUE(result || failed);
        return result;
    }

    // Adapts calls whose success callback takes no value, by passing true on to answer().
    bool done(auto call) {
        return answer<bool>([&](auto onResult, auto onError) { call([=] { onResult(true); }, onError); }).has_value();
    }

    TempFolder temp;
    fs::path folder = temp.path() / "account";
    standins::FolderSavedGames games{folder};
};

TEST_F(SavedGamesFolder, KeepsSnapshotsInsideItsFolderWhateverTheirNames) {
    // A silent sign-in fails until a normal one has succeeded.
    EXPECT_FALSE(done([&](auto ok, auto fail) { games.signInSilently(ok, fail); }));
    EXPECT_TRUE(done([&](auto ok, auto fail) { games.signIn(ok, fail); }));
    EXPECT_TRUE(games.hasLastAccount());

    // Used as a plain path, this title would lead two levels above the account folder.
    const std::string title = "../../escaped";
    const auto fresh = answer<SavedGames::Snapshot>([&](auto ok, auto fail) { games.open(title, true, ok, fail); });
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->contents.empty());
    // Without leave to create it, opening an unknown title is a failure.
    EXPECT_FALSE(answer<SavedGames::Snapshot>([&](auto ok, auto fail) { games.open("absent", false, ok, fail); }));

    // The explicit length 3 keeps the zero byte inside the contents, so a store that stopped at it
    // would return only "a".
    SavedGames::Snapshot snapshot{{title, "now", 5000, 2}, std::string("a\0b", 3)};
    EXPECT_TRUE(done([&](auto ok, auto fail) { games.commit(snapshot, ok, fail); }));
    EXPECT_FALSE(fs::exists(temp.path() / "escaped") || fs::exists(temp.path().parent_path() / "escaped"));
    // One snapshot makes exactly one entry in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    const auto listed = answer<std::vector<SavedGames::Metadata>>([&](auto ok, auto fail) { games.list(ok, fail); });
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 1);
    EXPECT_EQ(listed->front().title, title);
    const auto read = answer<SavedGames::Snapshot>([&](auto ok, auto fail) { games.open(title, false, ok, fail); });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->contents, snapshot.contents);
    EXPECT_EQ(read->metadata.progress, 2);

    // Even a snapshot that has just been read cannot be opened while the network is unreachable.
    platform::Device::networkReachable = false;
    EXPECT_FALSE(answer<SavedGames::Snapshot>([&](auto ok, auto fail) { games.open(title, false, ok, fail); }));
}

}  // namespace
