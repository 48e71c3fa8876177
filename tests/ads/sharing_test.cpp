/*
 * Checks when the review prompt may open and what sharing hands over, in a running game. The
 * prompt depends on the server's threshold, the launch count and a saved array under the key rB.
 * The tests set these, open the prompt directly or by closing a screen, and read the window and
 * the array back. The last tests look at the share text and put a sheet of their own in place of
 * the platform's.
 */
#include <fmt/format.h>

#include "ads/sharing/ouen_window_c.h"
#include "ads/sharing/vkr_sns_mana.h"
#include "platform/scene/node.h"
#include "platform/services/share_sheet.h"
#include "play/hub/main_game.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"
#include "screens/chests/item_get_window.h"
#include "support/running_game.h"

namespace {

using Saved = DataVIro81Wrapper;

class Sharing : public RunningGame {
protected:
    void SetUp() override { start(); }

    VKRSnsMana& sns() { return find<VKRSnsMana>(); }
    bool showing() { return find<OuenWindowC>().node().active(); }
    // The prompt's saved array. Slot 6 becomes 1 when the player puts the review off and 2 when
    // the answer is final. Slot 0 holds 200, and a record with 150 there is started afresh.
    static std::vector<double> record() { return VaultLoad::LoadDoubleArray(VKRSnsMana::kRecordLength, "rB"); }
};

TEST_F(Sharing, TheReviewPromptMayAskOnlyOnOddLaunchesFromTheServersThreshold) {
    struct Case {
        int threshold, launch;
        bool eligible;
    };
    // With a threshold of 5, launches 4 and 6 fail as even and 1 and 3 as too early. A threshold
    // of 0 turns the prompt off, so even launch 7 is refused.
    for (const Case& c : {Case{5, 5, true},
                          {5, 7, true},
                          {5, 9, true},
                          {5, 4, false},
                          {5, 6, false},
                          {5, 3, false},
                          {5, 1, false},
                          {0, 7, false},
                          {1, 1, true}}) {
        sns().SetServerInfo_Rebyu(c.threshold);
        Saved::setKidouTimes(c.launch);
        EXPECT_EQ(sns().getRebyuOK(), c.eligible) << c.threshold << " " << c.launch;
    }
}

TEST_F(Sharing, TheReviewPromptAsksAtMostOncePerGrowingSpacing) {
    sns().SetServerInfo_Rebyu(1);
    Saved::setKidouTimes(3);
    sns().rebyuOuenOpen();
    ASSERT_TRUE(showing());
    // Yes leads on to the review page, and Later there only postpones the question.
    run("wait 0.5\n tap \"Yes!\"\n wait 0.3\n tap \"Later\"");
    EXPECT_FALSE(showing());
    EXPECT_EQ(record()[6], 1);

    // At 1000 the spacing has not yet passed and the prompt stays shut; at 2100 it opens again.
    run("skew 1000");
    sns().rebyuOuenOpen();
    EXPECT_FALSE(showing());
    run("skew 2100");
    sns().rebyuOuenOpen();
    ASSERT_TRUE(showing());
    // Asked again, it begins at the review page, and closing it is an answer for good.
    run("wait 0.5\n expect \"A review in the store\"\n expect-no \"Are you enjoying\"\n tap \"later\"");
    EXPECT_FALSE(showing());
    EXPECT_EQ(record()[6], 2);
    EXPECT_FALSE(sns().getRebyuOK());
}

TEST_F(Sharing, TheReviewPromptTakesANoForGoodAndANewCampaignForgetsIt) {
    sns().SetServerInfo_Rebyu(1);
    Saved::setKidouTimes(1);
    sns().rebyuOuenOpen();
    run("wait 0.5\n tap \"No\"\n wait 0.3\n expect \"If something is wrong\"\n back");
    EXPECT_FALSE(showing());
    // A No writes 2 at once, without passing through 1.
    EXPECT_EQ(record(), (std::vector<double>{200, 0, 0, 0, 0, 0, 2}));

    VaultLoad::Save(std::vector<double>{150, 0, 0, 0, 0, 0, 2}, "rB");
    // Asking also rewrites the stored record, so this call must come before the two reads below.
    EXPECT_TRUE(sns().getRebyuOK());
    EXPECT_EQ(record()[0], 200);
    EXPECT_EQ(record()[6], 0);
}

/// An eligible launch after a rare item was found, in a save in which doping has been bought.
class ReviewOnClosing : public Sharing {
protected:
    void SetUp() override {
        // The purchase must be in the save before SetUp starts the game.
        run("put heroSkillLV int[] [1,0,0,0,0,0,1,0,0,0,0,0,0]");
        Sharing::SetUp();
        sns().SetServerInfo_Rebyu(1);
        Saved::setKidouTimes(3);
        // Raises the flag directly instead of playing until a rare item turns up.
        find<ItemGetWindow>().isReviewOpen_OptionCloseOrItemList = true;
    }

    void closeOptionsAfter(std::string_view page) {
        // The first back leaves the page and the second closes the options.
        run(fmt::format("tap \"options\"\n wait 0.5\n tap \"{}\"\n wait 0.6\n back\n wait 0.3\n back\n wait 0.3",
                        page));
    }
};

TEST_F(ReviewOnClosing, ClosingTheOptionsAsksOnlyAfterTheRecordsAndWhileNoSkillRuns) {
    closeOptionsAfter("credits");
    EXPECT_FALSE(showing());
    // The records page alone would allow the prompt, so the running skill is what holds it back
    // here.
    find<MainGame>()._PlayerSkillMana.SkillRun(0);
    closeOptionsAfter("records");
    EXPECT_FALSE(showing());

    // The skill runs out during the sleep, so the next close differs from the last one only in
    // that.
    run("sleep 60\n wait 0.3");
    ASSERT_FALSE(find<MainGame>()._PlayerSkillMana.IsActiveSkill());
    closeOptionsAfter("records");
    EXPECT_TRUE(showing());
}

TEST_F(ReviewOnClosing, ClosingTheItemListAsksAtEveryThirdListClosedEarlyInTheSecondRun) {
    Saved::setResetTimes(2);
    Saved::setBestFloor(8);
    const auto closeList = [this](std::string_view tab) {
        // The first tap opens the list and the second closes it.
        run(fmt::format("tap \"{0}\"\n wait 0.5\n tap \"{0}\"\n wait 0.5", tab));
    };
    // Three closes hold a third one, but only the item list asks.
    for (int close = 0; close < 3; ++close) closeList("hero tab");
    EXPECT_FALSE(showing());

    int closes = 0;
    // The count may already stand partway to three, so the prompt may come at any of the next
    // three closes. The loop stops once it shows, since the window would be in the way of further
    // taps.
    while (closes < 3 && !showing()) {
        closeList("item tab");
        ++closes;
    }
    EXPECT_TRUE(showing()) << closes;
}

TEST_F(Sharing, TheShareTextListsTheOtherPlatformsLinkFirst) {
    const std::string text = VKRSnsMana::GetMessage();
    EXPECT_LT(text.find("[iPhone]"), text.find("[Android]"));
    // Searching backwards from position 0 can match only there, so this checks how the text
    // begins.
    EXPECT_EQ(text.rfind("\nQuenvale\n", 0), 0u);
}

/// A share sheet that cannot take screenshots, and keeps what it is given to share.
struct BlindSheet final : platform::ShareSheet {
    std::function<void(std::optional<platform::Picture>)> pending;
    std::optional<std::string> text;
    bool hadPicture = false;

    void takeScreenshot(std::function<void(std::optional<platform::Picture>)> onTaken) override {
        // Kept rather than called, so the test decides when the screenshot fails.
        pending = std::move(onTaken);
    }
    void share(const std::string& shared, const std::string&, const std::optional<platform::Picture>& image,
               std::function<void()> onShared, std::function<void(const Error&)>) override {
        text = shared;
        hadPicture = image.has_value();
        onShared();
    }
};

TEST_F(Sharing, AFailedScreenshotSharesTheTextAloneAndGivesTheOptionsBack) {
    BlindSheet sheet;
    platform::ShareSheet::inst = &sheet;
    run("tap \"options\"\n wait 1\n tap \"share\"");
    ASSERT_TRUE(sheet.pending);
    // The options stay hidden while the picture is awaited, so a failure must bring them back too.
    EXPECT_FALSE(game.world().root().find("option backdrop")->active());

    sheet.pending(std::nullopt);
    EXPECT_EQ(sheet.text, VKRSnsMana::GetMessage());
    EXPECT_FALSE(sheet.hadPicture);
    EXPECT_TRUE(game.world().root().find("option backdrop")->active());
    // The sheet is a local variable, so the global pointer must not outlast it.
    platform::ShareSheet::inst = nullptr;
}

}  // namespace
