/*
 * Plays rewarded videos through AdsMana_MovieRewardTool in a running game and counts the callbacks
 * that come back. The main fixture first lets both networks load a video; its tests then show one,
 * let time run, and check that it ended once and that the music returned. The weights given to
 * SetServerInfo steer a show to one network. Where the order of events matters, a scripted utility
 * takes the place of the second network's component.
 */
#include "ads/ads_mana_movie_reward_tool.h"
#include "ads/front/ads_mana.h"
#include "ads/networks/orla_init_mana.h"
#include "ads/networks/reward_orla.h"
#include "ads/networks/reward_zeb.h"
#include "ads/networks/zeb_init_mana.h"
#include "foundation/audio/audio_mana.h"
#include "platform/scene/node.h"
#include "platform/services/ad_networks.h"
#include "support/running_game.h"

namespace {

using Stock = RewardZEB::MovieStock;

/// How one `Show` ended.
struct Ends {
    int start = 0, failed = 0, rewarded = 0, unrewarded = 0;
    // A start is not an ending, so one finished show gives exactly 1 here.
    [[nodiscard]] int endings() const { return failed + rewarded + unrewarded; }
};

/// Play under way, with both networks holding a video.
class RewardedVideo : public RunningGame {
protected:
    void SetUp() override {
        start();
        run("wait 6");
        // The answer is thrown away: the call is made to get the videos loading, and the next two
        // seconds give them time.
        static_cast<void>(AdsMana_MovieRewardTool::IsReady(true));
        run("wait 2");
    }

    void show() {
        // The counters belong to the fixture, so they outlive the call and add up over several
        // shows in one test.
        AdsMana_MovieRewardTool::Show([this] { ++ends.start; }, [this] { ++ends.failed; }, [this] { ++ends.rewarded; },
                                      [this] { ++ends.unrewarded; });
    }

    static float volume() { return AudioMana::inst->WorldVolume(); }

    Ends ends;
};

struct OutcomeCase {
    const char* outcome;
    Ends expected;
};

void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << "ads " << c.outcome;
}

class VideoOutcome : public RewardedVideo, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(VideoOutcome, EndsTheVideoOnceWithTheMusicBack) {
    run(std::string("ads ") + GetParam().outcome);
    show();
    run("wait 8");
    // Counters not named in a case are zero, so callbacks that should stay silent are checked as
    // well.
    const Ends& expected = GetParam().expected;
    EXPECT_EQ(ends.start, expected.start);
    EXPECT_EQ(ends.failed, expected.failed);
    EXPECT_EQ(ends.rewarded, expected.rewarded);
    EXPECT_EQ(ends.unrewarded, expected.unrewarded);
    EXPECT_EQ(volume(), 1);
}

// The failing video still counts a start, unlike a show with no video loaded, which NoFill checks
// below.
INSTANTIATE_TEST_SUITE_P(Outcomes, VideoOutcome,
                         testing::Values(OutcomeCase{"reward", {.start = 1, .rewarded = 1}},
                                         OutcomeCase{"skip", {.start = 1, .unrewarded = 1}},
                                         OutcomeCase{"fail", {.start = 1, .failed = 1}}),
                         [](const auto& info) { return std::string(info.param.outcome); });

TEST_F(RewardedVideo, TheMusicIsOutWhileAVideoPlays) {
    show();
    // Two seconds in, the video is still playing; the five that follow take it past its end.
    run("wait 2");
    EXPECT_EQ(volume(), 0);
    EXPECT_EQ(ends.endings(), 0);
    run("wait 5");
    EXPECT_EQ(ends.rewarded, 1);
}

/// Play under way, while no network has a video to give.
class NoFill : public RunningGame {};

TEST_F(NoFill, AVideoFailsAtOnceWithoutStartingOrTouchingTheMusic) {
    // Fill is switched off before play begins, so no network can have stocked a video earlier.
    run("launch\n ads nofill\n wait 2.3\n tap 270 500\n wait 10");
    EXPECT_FALSE(AdsMana_MovieRewardTool::IsReady(true));
    // Six seconds outlast the five for which a readiness answer is kept.
    run("wait 6");

    Ends ends;
    AdsMana_MovieRewardTool::Show([&] { ++ends.start; }, [&] { ++ends.failed; }, [&] { ++ends.rewarded; },
                                  [&] { ++ends.unrewarded; });
    // No frame has run since Show, so the failure must have come from inside that call.
    EXPECT_EQ(ends.failed, 1);
    EXPECT_EQ(ends.endings(), 1);
    EXPECT_EQ(ends.start, 0);
    run("wait 0.1");
    EXPECT_EQ(AudioMana::inst->WorldVolume(), 1);
}

TEST_F(RewardedVideo, TheServersWeightsChooseTheNetwork) {
    auto& first = find<RewardOrla>();
    auto& second = find<RewardZEB>();
    ASSERT_TRUE(first.IsLoaded(false));
    ASSERT_TRUE(second.IsLoaded(false));

    // The fourth value weighs the second network and the fifth the first. A played video is no
    // longer loaded, which shows whose was used.
    AdsMana::inst->SetServerInfo(0, 0, 0, 100, 0);
    show();
    run("wait 1");
    EXPECT_TRUE(first.IsLoaded(false));
    EXPECT_FALSE(second.IsLoaded(false));
    run("wait 6");

    // The second network has spent its video and must load another, so that the weights and not
    // the stock decide the next show.
    static_cast<void>(second.IsLoaded(true));
    run("wait 2");
    AdsMana::inst->SetServerInfo(0, 0, 0, 0, 100);
    show();
    run("wait 1");
    EXPECT_FALSE(first.IsLoaded(false));
    EXPECT_TRUE(second.IsLoaded(false));
    run("wait 6");
    EXPECT_EQ(ends.rewarded, 2);
}

TEST_F(RewardedVideo, ALoadThatFailsDuringAVideoOfTheFirstNetworkLeavesItAlone) {
    AdsMana::inst->SetServerInfo(0, 0, 0, 0, 100);
    show();
    run("wait 1\n ads nofill");
    // Fill went off after the video began, so only this new load fails; it must not end the show
    // already running.
    find<RewardOrla>().CreateAndLoadRewardedAd();
    run("wait 7");
    EXPECT_EQ(ends.rewarded, 1);
    EXPECT_EQ(ends.endings(), 1);
    EXPECT_EQ(volume(), 1);
}

/// The second network's component, whose events the test raises itself.
struct ScriptedUtility : platform::VideoUtility {
    Callbacks callbacks;
    bool prepared = true;
    int loads = 0;

    void setCallbacks(Callbacks given) override { callbacks = std::move(given); }
    void load() override { ++loads; }
    [[nodiscard]] bool isPrepared() const override { return prepared; }
    void play() override { prepared = false; }
};

TEST_F(RewardedVideo, ALoadThatFailsBeforeAVideoOfTheSecondNetworkClosesKeepsItsReward) {
    ScriptedUtility utility;
    auto& network = game.world().root().addChild("scripted network").add<RewardZEB>();
    network.rewardUtility = &utility;
    network.Init();
    // The game's ZEBInitMana now points at the scripted component, so the weighted show reaches
    // it.
    find<ZEBInitMana>()._RewardZEB = &network;

    AdsMana::inst->SetServerInfo(0, 0, 0, 100, 0);
    show();
    run("wait 0.5");
    ASSERT_EQ(ends.start, 1);
    utility.callbacks.startPlaying();
    utility.callbacks.finishPlaying();
    network.Load();  // As a readiness check may ask between the reward and the close.
    ASSERT_EQ(utility.loads, 1);
    // This failure belongs to the next video. The finished one has earned its reward, which
    // closeAd must still pay out.
    utility.callbacks.prepareFailure("no fill");
    utility.callbacks.closeAd();
    run("wait 0.5");

    EXPECT_EQ(ends.rewarded, 1);
    EXPECT_EQ(ends.endings(), 1);
    EXPECT_EQ(volume(), 1);
    // The played video is gone and the load failed, so nothing is left in stock.
    EXPECT_EQ(network.stock(), Stock::在庫なし);
}

TEST_F(RewardedVideo, ReadinessIsCheckedAtMostEveryFiveSeconds) {
    ASSERT_TRUE(AdsMana_MovieRewardTool::IsReady(false));
    show();
    // Both networks may still hold a video, but the answer stays until the cache runs out.
    EXPECT_FALSE(AdsMana_MovieRewardTool::IsReady(true));
    // Seven seconds cover both the rest of the video and the five-second cache.
    run("wait 7");
    EXPECT_TRUE(AdsMana_MovieRewardTool::IsReady(true));
}

}  // namespace
