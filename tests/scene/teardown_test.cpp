#include <gmock/gmock.h>

#include <vector>

#include "foundation/audio/audio_mana.h"
#include "foundation/util/static_mana.h"
#include "play/hub/main_game.h"
#include "play/hub/update_mana.h"
#include "progression/stats/parame_mane.h"
#include "screens/messages/overload_window_mana.h"
#include "serverlink/http/www_mana.h"
#include "serverlink/play_loop.h"
#include "support/running_game.h"

namespace {

using testing::Each;
using testing::IsNull;

class Teardown : public RunningGame {
protected:
    /// A few of the statics through which the scene's managers are reached, and of those that the scene sets.
    static std::vector<const void*> published() {
        return {MainGame::inst, StaticMana::inst, UpdateMana::inst.load(), OverloadWindowMana::inst,
                WWWMana::inst,  PlayLoop::inst,   ParameMane::listener,    AudioMana::listener};
    }

    /// Summons heroes, opens a list, and plays on, first as a patient player would and then at random.
    static void play(playtest::Playtest& game) {
        for (const char* line : {"launch", "wait 2.3", "tap 270 500", "wait 1.5", "tap 270 500", "tap 200 500",
                                 "wait 3", "tap \"soldier tab\"", "wait 1", "back", "autoplay 60", "monkey 60"}) {
            const platform::Json answer = playtest::interpret(game, line);
            if (answer["ok"] != true) throw playtest::Failure(std::string(line) + ": " + answer.dump());
        }
    }
};

TEST_F(Teardown, AGameThatQuitLeavesNoManagerBehindForTheNextInTheSameProcess) {
    play(game);
    EXPECT_TRUE(MainGame::inst->node().isWithin(game.world().root()));
    game.quit();
    EXPECT_THAT(published(), Each(IsNull()));

    TempFolder otherFolder;
    playtest::Playtest next({.options = {.dataFolder = otherFolder.path().string()}, .now = TestWorld::kStart});
    play(next);
    EXPECT_THAT(published(), Each(testing::NotNull()));
    EXPECT_TRUE(MainGame::inst->node().isWithin(next.world().root()));
    next.quit();
    EXPECT_THAT(published(), Each(IsNull()));
}

}  // namespace
