/*
 * Offers a video on one of two pages and starts it on request. Open picks the page by whether the
 * blue crystal's parameter reaches 1; the odds page looks up the crystal's level in a table and
 * prints six percentages. BUTTON_Show hides the window and leaves the outcome to the window
 * manager, while Close counts the closing and makes the next chest due. Fixed labels and rows are
 * set up once, and the rest is rewritten at each opening.
 */
#include "ads/offers/douga_ad_kakunin_window.h"

#include <fmt/format.h>

#include "ads/ads_mana_movie_reward_tool.h"
#include "ads/offers/blue_box_time_mana.h"
#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/scene/rect_transform.h"
#include "platform/text/format.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "play/hub/main_game.h"
#include "play/hub/main_tuch_check.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/main_windows/window_ui_mana.h"
#include "screens/messages/ico_gra_mana.h"

namespace {

using Odds = DougaAdKakuninWindow::Odds;

// Each triple in the table adds up to 1, as 0.70 + 0.28 + 0.02 does at level 1; keep it so when
// changing a chance.
struct OddsByLevel {
    Odds crystals;  ///< Of 2, 3 and 4.
    Odds chests;    ///< Of 0, 1 and 2.
};

/// By the level of the blue crystal, from 1.
constexpr std::array<OddsByLevel, 13> kOdds{{
    {{0.70f, 0.28f, 0.02f}, {0.89f, 0.10f, 0.01f}},
    {{0.65f, 0.33f, 0.02f}, {0.86f, 0.12f, 0.02f}},
    {{0.60f, 0.38f, 0.02f}, {0.82f, 0.15f, 0.03f}},
    {{0.55f, 0.42f, 0.03f}, {0.78f, 0.18f, 0.04f}},
    {{0.50f, 0.47f, 0.03f}, {0.74f, 0.21f, 0.05f}},
    {{0.47f, 0.49f, 0.04f}, {0.70f, 0.24f, 0.06f}},
    {{0.44f, 0.50f, 0.06f}, {0.65f, 0.28f, 0.07f}},
    {{0.42f, 0.50f, 0.08f}, {0.60f, 0.32f, 0.08f}},
    {{0.40f, 0.52f, 0.08f}, {0.55f, 0.36f, 0.09f}},
    {{0.35f, 0.55f, 0.10f}, {0.50f, 0.40f, 0.10f}},
    {{0.25f, 0.60f, 0.15f}, {0.45f, 0.44f, 0.11f}},
    {{0.20f, 0.60f, 0.20f}, {0.40f, 0.48f, 0.12f}},
    {{0.10f, 0.65f, 0.25f}, {0.35f, 0.52f, 0.13f}},
}};

const OddsByLevel& oddsAt(int level) {
    // A level outside the table reads the first row, not the nearest one: 0 and 14 both give the
    // odds of level 1. More levels therefore need more rows.
    return kOdds[level >= 1 && level <= static_cast<int>(kOdds.size()) ? level - 1 : 0];
}

// The heights of the two pages, in canvas units.
constexpr float kPlainHeight = 420;
constexpr float kOddsHeight = 640;

constexpr float kRowPitch = 60;
constexpr float kColumnPitch = 227;
constexpr std::array<std::string_view, 6> kRowPrefixes{"x 2     ", "x 3     ", "x 4     ",
                                                       "x 0     ", "x 1     ", "x 2     "};

std::string blueCrystalNamed(std::string_view key) {
    return L::fill(L::gRtx(key), L::g("青い水晶"));
}

}  // namespace

Odds DougaAdKakuninWindow::GetCrystalKakuritu(int item55LV) {
    return oddsAt(item55LV).crystals;
}

Odds DougaAdKakuninWindow::GetItemKakuritu(int item55LV) {
    return oddsAt(item55LV).chests;
}

void DougaAdKakuninWindow::Open() {
    WinActiveTrueAndEscape();
    MainTuchCheck::inst->AddNotTouchObj(node());
    // True only on the first opening, so a text that can change between openings must be set
    // outside this block.
    if (!std::exchange(isInit, true)) {
        textList[kTitle]->setText(L::gRtx("ボーナス！"));
        textList[kWatch]->setText(L::gRtx("動画を見る"));
        textList[kWatch2]->setText(L::gRtx("動画を見る"));
        textList[kReward]->setText(L::gRtx("獲得"));
    }
    if (mainC->kakeraParaMana->getPara(ItemId::BlueCrystal) < 1) {
        showPlainOffer();
    } else {
        showOdds();
    }
}

void DougaAdKakuninWindow::showPlainOffer() {
    tuuzouObj->setActive(true);
    aoiSuisyouObj->setActive(false);
    AoiSuisyouHousyuIco->setActive(false);
    textList[kSetumei]->setText(L::gRtx("動画広告を見てク") + "<size=80%>\n\n" +
                                blueCrystalNamed("アイテム「[0]」を獲得すると報酬が"));
    panel->rect().setSizeDelta({panel->rect().sizeDelta().x, kPlainHeight});
}

void DougaAdKakuninWindow::showOdds() {
    tuuzouObj->setActive(false);
    aoiSuisyouObj->setActive(true);
    AoiSuisyouHousyuIco->setActive(true);
    textList[kSetumei]->setText(L::gRtx("動画広告を見たら以下獲得") + "<size=80%>\n\n" +
                                blueCrystalNamed("アイテム「[0]」のレベルが高いと報酬が"));
    panel->rect().setSizeDelta({panel->rect().sizeDelta().x, kOddsHeight});
    const int level = ItemFuncExtends::getItemLV(ItemId::BlueCrystal);
    textList[kItemLevel]->setText(fmt::format("LV{}", level));

    // The builder makes a new row at each call, so the rows are kept; building them at every
    // opening would pile up copies.
    if (!std::exchange(isInit2, true)) {
        for (int row = 0; row < static_cast<int>(housyuTextA.size()); ++row) {
            const auto column = static_cast<float>(row / 3);  // NOLINT(bugprone-integer-division): three to a column
            const auto line = static_cast<float>(row % 3);
            housyuTextA[row] = kakurituIcoAndTextP({column * kColumnPitch, -line * kRowPitch});
            if (row >= 3) housyuTextA[row].ico->setSprite(IcoGraMana::inst->icoRedTakarabako);
        }
    }
    const Odds crystals = GetCrystalKakuritu(level);
    const Odds chests = GetItemKakuritu(level);
    for (std::size_t row = 0; row < housyuTextA.size(); ++row) {
        // The first three rows are crystals and the last three chests: at level 1, row 4 reads
        // chests[1], 0.10, and shows 10 percent.
        const float chance = row < 3 ? crystals[row] : chests[row - 3];
        housyuTextA[row].text->setText(
            fmt::format("{}{}<size=80%>%", kRowPrefixes[row], platform::toText(chance * 100)));
    }
}

void DougaAdKakuninWindow::Close() {
    WinActiveFalse();
    // BUTTON_Show turns the node off itself instead of calling Close, so going on to a video
    // neither raises this count nor touches the chest timer.
    DataVIro81Wrapper::setGEI_Save(GeiSlot::kVideosClosed, DataVIro81Wrapper::getGEI(GeiSlot::kVideosClosed) + 1);
    // Zero power gives a zero interval whatever is drawn, so a chest is due as soon as play time
    // is counted again.
    mainC->_KumoTakarabakoTimeMana.SetSettingTime(0);
}

void DougaAdKakuninWindow::BUTTON_Show() {
    // Saved before the network is checked, so it counts presses of the button and not videos
    // watched.
    DataVIro81Wrapper::setGEI_Save(GeiSlot::kVideosOpened, DataVIro81Wrapper::getGEI(GeiSlot::kVideosOpened) + 1);
    node().setActive(false);
    WindowUIMana* windows = mainC->windowUIMana;
    // The callbacks capture the window manager and not this window, so the manager has to outlive
    // the request.
    windows->notNetWarning_syousai([windows](int reachable) {
        // On 0 no video is asked for and the failure is reported straight away.
        if (reachable == 0) return windows->RewardFailed();
        AdsMana_MovieRewardTool::Show(
            [windows] { windows->ParentReward(true); }, [windows] { windows->RewardFailed(); },
            [windows] { windows->RewardCompletedSuccess(true); }, [windows] { windows->RewardFailed(); });
    });
}
