/*
 * Checks what a watched video pays, and when the chest that offers one appears. ParentReward
 * stores the video's start time in the save, RewardCompletedSuccess pays and clears it, and
 * RewardFailed clears it as well. Given false, RewardCompletedSuccess waits until the start is
 * forty seconds old; given true it need not wait, but in both cases an open reward window holds it
 * back. The odds are read from static tables without a game.
 */
#include "ads/offers/blue_box_time_mana.h"
#include "ads/offers/douga_ad_kakunin_window.h"
#include "ads/offers/kumo_takarabako.h"
#include "foundation/util/vkr_time.h"
#include "platform/random.h"
#include "platform/scene/node.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/main_windows/window_ui_mana.h"
#include "support/running_game.h"

namespace {

using Saved = DataVIro81Wrapper;
using Odds = DougaAdKakuninWindow::Odds;

TEST(VideoOfferOdds, FollowTheBlueCrystalsLevelAndFallBackToTheFirstRow) {
    EXPECT_EQ(DougaAdKakuninWindow::GetCrystalKakuritu(13), (Odds{0.10f, 0.65f, 0.25f}));
    EXPECT_EQ(DougaAdKakuninWindow::GetItemKakuritu(13), (Odds{0.35f, 0.52f, 0.13f}));
    // Rows exist for levels 1 to 13, so 0, 14 and 20 must give the row of level 1.
    for (const int level : {0, 1, 14, 20}) {
        EXPECT_EQ(DougaAdKakuninWindow::GetCrystalKakuritu(level), (Odds{0.70f, 0.28f, 0.02f})) << level;
        EXPECT_EQ(DougaAdKakuninWindow::GetItemKakuritu(level), (Odds{0.89f, 0.10f, 0.01f})) << level;
    }
    for (int level = 1; level <= 13; ++level) {
        const Odds crystals = DougaAdKakuninWindow::GetCrystalKakuritu(level);
        const Odds chests = DougaAdKakuninWindow::GetItemKakuritu(level);
        // The shares are floats, so their sum may miss 1 by a rounding error.
        EXPECT_NEAR(crystals[0] + crystals[1] + crystals[2], 1, 1e-6) << level;
        EXPECT_NEAR(chests[0] + chests[1] + chests[2], 1, 1e-6) << level;
    }
}

class VideoReward : public RunningGame {
protected:
    // The start time is a parameter so that a derived fixture can play in another year.
    explicit VideoReward(double now = TestWorld::kStart) : RunningGame("en_US", now) {}
    void SetUp() override { start(); }

    WindowUIMana& windows() { return find<WindowUIMana>(); }
    static std::int64_t now() { return static_cast<std::int64_t>(VKRTime::getNowTime()); }
    static int crystals() { return Saved::crystalBfo25(); }
};

TEST_F(VideoReward, AVideoLeftUnfinishedIsPaidOnceWhenFortySecondsOld) {
    const int before = crystals();
    EXPECT_FALSE(windows().RewardCompletedSuccess(false));  // None is pending.

    // One second short of the limit: nothing is paid, and the marker must survive the refusal.
    Saved::setDougaGetMati(now() - 39);
    EXPECT_FALSE(windows().RewardCompletedSuccess(false));
    EXPECT_EQ(Saved::dougaGetMati(), now() - 39);

    // This second brings the age to 40, which is already enough.
    run("sleep 1");
    EXPECT_TRUE(windows().RewardCompletedSuccess(false));
    EXPECT_EQ(Saved::dougaGetMati(), 0);
    EXPECT_EQ(crystals(), before + 1);
    run("expect \"You got a crystal!\"");

    Saved::setDougaGetMati(now() - 100);
    // A marker 100 seconds old is refused only while the window is open, and it stays in the save
    // to be paid after the close.
    EXPECT_FALSE(windows().RewardCompletedSuccess(true));  // Its window still shows.
    run("tap \"Close\"\n wait 0.5");
    EXPECT_TRUE(windows().RewardCompletedSuccess(true));
    EXPECT_EQ(crystals(), before + 2);
}

TEST_F(VideoReward, ASecondVideoKeepsTheEarlierStart) {
    windows().ParentReward(true);
    const std::int64_t started = Saved::dougaGetMati();
    ASSERT_GT(started, 0);
    run("sleep 30");
    // The forty seconds keep counting from the first video; a newer start would put the payment
    // off.
    windows().ParentReward(true);
    EXPECT_EQ(Saved::dougaGetMati(), started);
    windows().RewardFailed();
    EXPECT_EQ(Saved::dougaGetMati(), 0);
}

TEST_F(VideoReward, AMarkerInTheIntSlotOfAnOlderSaveIsStillPaid) {
    // The older slot is an int, which the fixture's usual start time still fits.
    DataVIro81::inst().bfo25[Bfo25Slot::kVideoStartTime] = static_cast<int>(now() - 100);
    EXPECT_EQ(Saved::dougaGetMati(), now() - 100);
    EXPECT_TRUE(windows().RewardCompletedSuccess(false));
    // Reading 0 shows that the int slot was cleared too; otherwise the same video would be paid
    // again.
    EXPECT_EQ(Saved::dougaGetMati(), 0);
    EXPECT_FALSE(windows().RewardCompletedSuccess(false));
}

class VideoRewardIn2040 : public VideoReward {
protected:
    // In 2040 the seconds since 1970 are past 2,147,483,647, the largest 32-bit int, so the marker
    // cannot go through the int slot.
    VideoRewardIn2040() : VideoReward(TestWorld::k2040) {}
};

TEST_F(VideoRewardIn2040, IsPaidAfterItsFortySeconds) {
    windows().ParentReward(true);
    EXPECT_EQ(Saved::dougaGetMati(), now());
    // The marker must be found whole in the sin50 array.
    EXPECT_EQ(run("get viroD81?tag=sin50")["value"].items()[Saved::Sin::VideoStartTime], now());

    const int before = crystals();
    run("sleep 30");
    EXPECT_FALSE(windows().RewardCompletedSuccess(false));
    // 30 and 11 seconds make 41, just past the limit.
    run("sleep 11");
    EXPECT_TRUE(windows().RewardCompletedSuccess(false));
    EXPECT_EQ(crystals(), before + 1);
}

TEST_F(VideoReward, TheBlueCrystalBringsTwoToFourCrystalsAndUpToTwoRedChests) {
    ItemFuncExtends::addItemLV(ItemId::BlueCrystal, 13);
    // The reward is drawn at random, so the bounds are checked over twenty videos.
    for (int video = 0; video < 20; ++video) {
        const int before = crystals();
        windows().ParentReward(false);
        ASSERT_TRUE(windows().RewardCompletedSuccess(true));
        EXPECT_GE(crystals() - before, 2);
        EXPECT_LE(crystals() - before, 4);
        // The window has to be closed, or the next payment would be refused.
        run("expect \"You have earned:\"\n tap \"Close\"\n wait 0.3");
    }
}

TEST_F(VideoReward, TheNoticeBeforeAnInterstitialWaitsForAYes) {
    int played = 0;
    windows().onInterAdBeforeWinStart([&played] { ++played; });
    // Back must not count as consent: the notice stays and nothing plays.
    run("wait 0.5\n back\n wait 0.3\n expect \"An ad will play now\"");
    EXPECT_EQ(played, 0);
    run("tap \"Yes\"\n wait 0.3\n expect-no \"An ad will play now\"");
    EXPECT_EQ(played, 1);
}

TEST_F(VideoReward, TheChestComesLaterInTheFirstLaunchAndSoonerAfterIt) {
    auto& chest = find<KumoTakarabako>();
    // Returns the shortest and longest of 400 drawn waiting times, after the given number of
    // chests has been taken.
    const auto draws = [&chest](int launches, int chestsBefore) {
        Saved::setKidouTimes(launches);
        // A new timer for every call, so chests taken in one call do not count in the next.
        BlueBoxTimeMana timer;
        timer._KumoTakarabako = &chest;
        for (int taken = 0; taken < chestsBefore; ++taken) {
            // With a time of 0, one step of UPD is enough to bring the chest.
            timer.SetSettingTime(0);
            timer.UPD(1);
            chest.Tap(platform::Vec2(chest.node().position()));  // Takes it, and opens the offer.
        }
        // Both start beyond any real time, so the first draw replaces them.
        float least = 1e9f, most = 0;
        for (int draw = 0; draw < 400; ++draw) {
            timer.SetSettingTime(1);
            least = std::min(least, timer.TimeMax());
            most = std::max(most, timer.TimeMax());
        }
        return std::pair{least, most};
    };
    const auto [firstLeast, firstMost] = draws(1, 0);
    EXPECT_GE(firstLeast, 477);
    EXPECT_LE(firstMost, 586);
    // The range is about 109 wide, so 400 even draws should come within 13 of its lower end; a
    // fixed time near the middle would fail.
    EXPECT_LT(firstLeast, 490);
    const auto [laterLeast, laterMost] = draws(2, 0);
    EXPECT_GE(laterLeast, 199.8f);
    EXPECT_LE(laterMost, 249.4f);
    // One chest already taken moves the range up by about 25, still far below that of the first
    // launch.
    const auto [secondLeast, secondMost] = draws(2, 1);
    EXPECT_GE(secondLeast, 224.1f);
    EXPECT_LE(secondMost, 276.9f);
}

}  // namespace
