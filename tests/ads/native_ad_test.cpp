/*
 * Checks how long each native ad shows, which template each load picks, and how the panel behaves
 * around the options screen. The duration test calls a static function, while the others run the
 * whole game and steer NativeAdMana through SetServerInfo, whose second value is the template
 * code. The panel tests start the rotation first, then send events through NativeADAction and let
 * time run so that the panel can react.
 */
#include <vector>

#include "ads/native/native_ad_mana.h"
#include "ads/native/pim_ad_native_view_ex.h"
#include "ads/native/pim_init_mana.h"
#include "platform/scene/node.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "support/running_game.h"

namespace {

TEST(NativeAdMana, ShowsLastLongerAsTheyCome) {
    const std::vector<float> firstTen{19, 19, 24, 24, 24, 59, 19, 59, 29, 59};
    // Shows count from 1, so show 9 is compared with firstTen[8], 29 seconds.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(NativeAdMana::BaseShowSeconds(n), firstTen[n - 1]) << n;
    // 23 gives 34 by itself, which makes 207 below a real contest between two rules.
    EXPECT_EQ(NativeAdMana::BaseShowSeconds(23), 34);
    EXPECT_EQ(NativeAdMana::BaseShowSeconds(18), 29);   // A multiple of 9 comes first.
    EXPECT_EQ(NativeAdMana::BaseShowSeconds(207), 29);  // 9 x 23.
}

// A template code and the template expected after each load in turn; the length of the list is
// also the number of loads.
struct TemplateCase {
    int serverCode;
    std::vector<int> templates;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing case instead of
// raw bytes.
void PrintTo(const TemplateCase& c, std::ostream* out) {
    *out << "code " << c.serverCode;
}

class NativeTemplates : public RunningGame, public testing::WithParamInterface<TemplateCase> {};

TEST_P(NativeTemplates, FollowTheServersCode) {
    run("launch");
    auto& rotation = find<NativeAdMana>();
    // With a threshold of 0 the panel never runs, so only these loads choose.
    rotation.SetServerInfo(0, GetParam().serverCode, 0);
    std::vector<int> chosen;
    // The loads share one NativeAdMana, so its place in the pattern carries over from one to the
    // next.
    for (std::size_t load = 0; load < GetParam().templates.size(); ++load) {
        rotation.makeInstPimAdNaitiveObj();
        chosen.push_back(rotation.CurrentTemplate());
    }
    EXPECT_EQ(chosen, GetParam().templates);
}

// Code 250 alternates from template 0 and 350 from template 1, while 2350 changes after every
// second load. Test names come from the codes, so a code may appear only once here.
INSTANTIATE_TEST_SUITE_P(Codes, NativeTemplates,
                         testing::Values(TemplateCase{250, {0, 1, 0, 1, 0}}, TemplateCase{350, {1, 0, 1, 0, 1}},
                                         TemplateCase{1, {0, 0, 0}}, TemplateCase{2, {1, 1, 1}},
                                         TemplateCase{100, {1, 1, 1, 1}}, TemplateCase{2350, {1, 1, 0, 0, 1, 1}}),
                         [](const auto& info) { return std::to_string(info.param.serverCode); });

TEST_F(RunningGame, ACodeOf3150DrawsAgainEveryThirdLoad) {
    run("launch");
    auto& rotation = find<NativeAdMana>();
    rotation.SetServerInfo(0, 3150, 0);
    std::vector<int> chosen;
    for (int load = 0; load < 60; ++load) {
        rotation.makeInstPimAdNaitiveObj();
        chosen.push_back(rotation.CurrentTemplate());
    }
    // Subtracting load % 3 gives the first load of a group of three: loads 3, 4 and 5 are all
    // compared with load 3.
    for (std::size_t load = 0; load < chosen.size(); ++load) EXPECT_EQ(chosen[load], chosen[load - load % 3]) << load;
    // Sixty loads make twenty draws. With even odds, one template would be left out in about 2 of
    // 2^20 runs, or two in a million.
    EXPECT_NE(std::ranges::count(chosen, 0), 0);
    EXPECT_NE(std::ranges::count(chosen, 1), 0);
}

/// In Japanese, on a floor from which the panel may show.
class NativePanel : public RunningGame {
protected:
    NativePanel() : RunningGame("ja_JP") {}

    PimAdNativeViewEx& panel() { return find<PimAdNativeViewEx>(); }

    /// Play has begun and the rotation runs, with alternating templates and no extra seconds.
    NativeAdMana& startRotation() {
        start();
        DataVIro81Wrapper::setBestFloorSum(7);
        auto& rotation = find<NativeAdMana>();
        // A threshold of 1 lets the rotation run, where the 0 of the template tests keeps it
        // still.
        rotation.SetServerInfo(1, 250, 0);
        run("wait 3");
        return rotation;
    }
};

TEST_F(NativePanel, HidesForTheOptionsWithoutEndingItsShow) {
    NativeAdMana& rotation = startRotation();
    ASSERT_TRUE(rotation.IsRunning());
    // The templates alternate, so a different one later proves that another ad was loaded.
    const int shown = rotation.CurrentTemplate();
    PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OtherAdStartOn);
    run("wait 1");
    ASSERT_EQ(panel().OffOn(), 1);
    EXPECT_TRUE(panel().node().active());

    PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OptionOpen);
    EXPECT_FALSE(panel().node().active());
    PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OptionClose);
    EXPECT_TRUE(panel().node().active());

    // Its first show lasts 19 s, then it fades for 2.4 s and the next ad loads.
    run("wait 20");
    // 21 seconds after the start, the show is over but the fade, which ends at about 21.4, still
    // runs.
    EXPECT_EQ(panel().OffOn(), 0);
    run("wait 3");
    EXPECT_FALSE(panel().node().active());
    EXPECT_NE(rotation.CurrentTemplate(), shown);
}

TEST_F(NativePanel, AShowThatStartsWhileTheOptionsAreOpenWaitsForThemToClose) {
    startRotation();
    PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OptionOpen);
    PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OtherAdStartOn);
    run("wait 1");
    EXPECT_EQ(panel().OffOn(), 1);
    // OffOn tells that the show is under way, and the node whether it can be seen; here the two
    // must differ.
    EXPECT_FALSE(panel().node().active());

    PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OptionClose);
    EXPECT_TRUE(panel().node().active());
}

TEST_F(NativePanel, AShowThatEndsBehindTheOptionsStillBringsTheNextAd) {
    NativeAdMana& rotation = startRotation();
    PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OtherAdStartOn);
    run("wait 1");
    ASSERT_EQ(panel().OffOn(), 1);
    const int shown = rotation.CurrentTemplate();

    PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OptionOpen);
    run("wait 20");
    PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OptionClose);
    // The 19 seconds ran out while the panel was hidden, so closing the options must not bring the
    // old show back.
    EXPECT_FALSE(panel().node().active());
    EXPECT_NE(rotation.CurrentTemplate(), shown);
}

}  // namespace
