/*
 * Carries events from play to the parts of the HUD and runs the HUD's clocks. The count setters
 * forward to the top bar, while a new crystal count is spread over items, shop, floors and stats
 * in a fixed order. `onFrame` hands gathered time to the child parts and moves the warning line
 * while `keikokuOn` is set. `onListClose` saves first, and then may call for an ad and the review
 * prompt. `inst` is set on wake, and until then `CloseBotMainListWindow` does nothing.
 */
#include "screens/hud/main_game_ui.h"

#include <cmath>
#include <utility>

#include "ads/native/pim_init_mana.h"
#include "ads/sharing/vkr_sns_mana.h"
#include "foundation/device/system_data.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "play/economy/main_parame_mana.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/chests/item_get_window.h"
#include "screens/hud/left_top_button_ui_mana.h"
#include "screens/hud/main_bottom_ui_mana.h"
#include "screens/hud/top_info_ui_text_mana.h"
#include "screens/lists/shop_crystal_bonus_ui_mana.h"
#include "screens/main_windows/window_ui_mana.h"

using WindowType = BottomMainListWindowMana::WindowType;

namespace {

constexpr float kRefreshPeriod = 0.02f;

// The warning keeps its full colour down to the first strength, and is gone at the second.
constexpr float kWarningFades = 0.9f;
constexpr float kWarningEnds = 0.08f;

}  // namespace

void MainGameUI::gameStart2() {
    // This check shows its button only with `gameStartOn` set, so the flag has to be up before
    // this call for waiting items to appear.
    leftTopButtonUIMana->BoxRed_ONOFFCheck();
    leftTopButtonUIMana->BoxGoldLV1_ONOFFCheck();
    leftTopButtonUIMana->BoxGoldLV2_ONOFFCheck();
    showBattleButton();
}

void MainGameUI::gameReset() {
    MainParameMana& trace = *mainC->mainParaMana;
    trace.appendResetTrace("l");
    bottomMainListWindowMana->GameReset();
    BottomMainListWindowMana::CanvasRefresh();
    trace.appendResetTrace("1");
    setBestFloor(DataVIro81Wrapper::bestFloor());
    showBattleButton();
    trace.appendResetTrace("l");
}

void MainGameUI::setCoin(const BigDoubleVKR& t) {
    topInfoUITextMana->SetCoin(t);
}

void MainGameUI::setHeroTimes(int times, int syoukan) {
    topInfoUITextMana->SetHeroTimes(times, syoukan);
}

void MainGameUI::setSoldierTimes(int times) {
    topInfoUITextMana->SetSoldierTimes(times);
}

void MainGameUI::setHuinTimes(int times) {
    topInfoUITextMana->SetHuinTimes(times);
}

void MainGameUI::setBestFloor(int times) {
    topInfoUITextMana->SetBestFloor(times);
}

void MainGameUI::setCrystalValue(int t) {
    KakeraParameMane& items = *mainC->kakeraParaMana;
    const auto strengthCaps = [&items] {
        return std::pair{items.getPara48_49_50_tubo(ItemId::CrystalAttack),
                         items.getPara48_49_50_tubo(ItemId::CrystalHp)};
    };
    // Taken before `tCrystal` changes, as the comparison at the end needs the caps that belonged
    // to the old count.
    const auto capsBefore = strengthCaps();
    // Stored before the others are told, so that whatever they read from `items` is already the
    // new count.
    items.tCrystal = t;
    bottomMainListWindowMana->shopCrystalBonusUIMana->SetCrystalDisplyChange(t);
    mainC->enemyFloorMana->updateItem50_whenCrystalCh();
    // The stats are worked out again only when one of the two caps has moved.
    if (strengthCaps() != capsBefore) mainC->parameMane->updateCrystalCaps();
}

void MainGameUI::setKeikoku(std::string_view str) {
    // The base is read once, before the line has ever moved. Read on each call, it would pick up
    // the raised place of a warning still in flight, and each new one would start higher.
    if (!keikokuBaseV3) keikokuBaseV3 = keikokuText->node().localPosition();
    keikokuText->node().setLocalPosition(*keikokuBaseV3);
    keikokuText->setText(str);
    keikokuText->setAlpha(1);
    keikokuText->setEnabled(true);
    keikokuOn = true;
    keikokuTime = 0;
}

void MainGameUI::onListClose(bool /*fromShop*/, WindowType closeWinType, bool fromBottomUI) {
    // Counted before `isReviewDue` reads it, so the third close is tested as 3.
    ++listCloseTimes;
    mainC->allSaveFromMenuCloseFunc();
    if (fromBottomUI) PimInitMana::NativeADAction(PimInitMana::NativeADActionType::ListClose);
    if (closeWinType == WindowType::ItemWindow && isReviewDue()) mainC->windowUIMana->_VKRSnsMana->rebyuOuenOpen();
}

void MainGameUI::CloseBotMainListWindow() {
    if (inst) inst->bottomMainListWindowMana->ListWindowClick(WindowType::NoneWindow, false);
}

void MainGameUI::onWake() {
    inst = this;
    bottomMainListWindowMana->node().setActive(false);
}

void MainGameUI::onStart() {
    bottomMainListWindowMana->GameStart();
}

void MainGameUI::onFrame() {
    const float frameTime = platform::Clock::frameTime();
    childUIUpdateTime += frameTime;
    // With frames of 0.017 s the children run on every second frame and receive 0.034 s. They get
    // the gathered time, not that of the last frame, so their own timers keep pace.
    if (childUIUpdateTime >= kRefreshPeriod) {
        mainBottomUIMana->UPD(childUIUpdateTime);
        bottomMainListWindowMana->shopCrystalBonusUIMana->CrystalTextUPD(childUIUpdateTime);
        childUIUpdateTime = 0;
    }
    if (keikokuOn) floatWarning(frameTime);
}

void MainGameUI::showBattleButton() const {
    // Needs at least one reset. Without one the button is left as it is, not hidden.
    if (DataVIro81Wrapper::resetTimes() > 0) leftTopButtonUIMana->TimeLimitRanking_ON();
}

void MainGameUI::floatWarning(float frameTime) {
    keikokuTime += frameTime;
    // Starts at 1 and falls slowly, until the fifth power takes over: 0.8 after 1 s, about 0.44
    // after 1.3 s, and under the end mark after roughly 1.45 s.
    const float strength = 0.5f + 0.5f * (1 - 0.15f * keikokuTime - 0.25f * std::pow(keikokuTime, 5.0f));
    if (strength <= kWarningEnds) {
        keikokuText->setEnabled(false);
        keikokuOn = false;
        return;
    }
    // After 1 s, with strength 0.8, the line has risen by 0.2 * 50 + 30 = 40.
    const float rise = (1 - strength) * 50 + 30 * keikokuTime;
    const platform::Vec3 base = *keikokuBaseV3;  // NOLINT(bugprone-unchecked-optional-access): set when it was shown
    keikokuText->node().setLocalPosition(base + platform::Vec3{0, rise, 0});
    if (strength < kWarningFades) keikokuText->setAlpha(strength);
}

bool MainGameUI::isReviewDue() const {
    if (!mainC->windowUIMana->takarabakoWindow->isReviewOpen_OptionCloseOrItemList) return false;
    if (mainC->_PlayerSkillMana.IsActiveSkill()) return false;

    const int resets = DataVIro81Wrapper::resetTimes();
    const int floor = DataVIro81Wrapper::bestFloor();
    // True in runs after 2, 12, 24, 36 and so on resets, on floors 5 to 11. The `resets >= 1`
    // keeps out 0, which `% 12` alone would let in.
    const bool earlyInAChosenRun = resets >= 1 && (resets == 2 || resets % 12 == 0) && floor >= 5 && floor < 12;
    if (earlyInAChosenRun && listCloseTimes % 3 == 0) return true;
    // Reached also when the first rule fails on its close count. Other systems than Android then
    // get the prompt on every fifth close, once the floors add up to 150.
    return SystemData::GetOSInt() != SystemData::kAndroid && DataVIro81Wrapper::bestFloorSum() >= 150 &&
           listCloseTimes % 5 == 0;
}
