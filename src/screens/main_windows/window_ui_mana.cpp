/*
 * Opens the windows of the play screen and settles what hangs on them: wall, coins, rewards and
 * callbacks. The notice, the gold chest and the seal options share one dark wall through a count
 * of holds, while messages from the OverloadWindowMana pool do without it. Pool windows are used
 * again, so the idle coins and the video reward remember a window by pointer and randID together.
 * What is still owed lies in the save until it is paid. Callbacks that wait for a button or the
 * time server are swapped out of their member before they run.
 */
#include "screens/main_windows/window_ui_mana.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "ads/native/pim_init_mana.h"
#include "ads/offers/douga_ad_kakunin_window.h"
#include "ads/sharing/vkr_sns_mana.h"
#include "foundation/util/vkr_time.h"
#include "platform/random.h"
#include "play/effects/blue_suisyou_anime.h"
#include "progression/items/item_id.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81.h"

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "platform/host/device.h"
#include "platform/log.h"
#include "platform/net/url.h"
#include "platform/scene/node.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/quests/kuesuto_mana.h"
#include "progression/items/item_func_extends.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"
#include "screens/auto_seal/auto_huin_op_window.h"
#include "screens/chests/gold_item_get_window.h"
#include "screens/chests/item_get_window.h"
#include "screens/framework/android_escape_func.h"
#include "screens/hud/left_top_button_ui_mana.h"
#include "screens/hud/main_game_ui.h"
#include "screens/login_bonus/login_bonus_mana.h"
#include "screens/messages/ico_gra_mana.h"
#include "screens/messages/massage_window.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/options/option_mana.h"
#include "serverlink/info/app_upd_app_new_mess.h"
#include "serverlink/time/get_time.h"

using platform::Device;

namespace {

constexpr float kWallCheckPeriod = 1.5f;

/// A video whose end the last run never saw is paid once it is this old, in seconds.
constexpr int kLeastAgeOfLostVideo = 40;
constexpr float kChestSoonerAfterFailure = 0.3f;

/// Whole seconds by the device's clock.
std::int64_t videoClock() {
    // A marker of 0 or less means that no video is pending, so the time is made positive before it
    // can serve as one.
    return static_cast<std::int64_t>(std::abs(VKRTime::getNowTime()));
}

/// `first` plus the index of the outcome that a uniform draw falls in; a draw on a boundary takes the lower one.
int pick(const DougaAdKakuninWindow::Odds& odds, int first) {
    // The third odds are never read, as the last outcome takes whatever is left. With odds of 0.5
    // and 0.3 and `first` = 2, a draw of 0.5 gives 2, 0.7 gives 3 and 0.9 gives 4.
    const float r = platform::Random::value();
    if (r <= odds[0]) return first;
    if (r <= odds[0] + odds[1]) return first + 1;
    return first + 2;
}

constexpr int kResetsBeforeReview = 3;

constexpr std::string_view kNoticeCountsKey = "neMeTimesL";
// The codes that the server may send in place of a button's label.
constexpr std::string_view kYesCode = "0";
constexpr std::string_view kNoButtonCode = "0";
constexpr std::string_view kCloseCode = "1";

/// Once early in a launch, and rarely after that.
bool isReviewTurn(int windowsClosed, int itemKinds) {
    // With 1000 kinds, 1.5 is cut to 1, so the first turn is the 10th window; the 23rd, the 46th
    // and so on follow. A count of 0 would pass as well, so the caller counts up before it asks.
    const int firstTurn = static_cast<int>(static_cast<float>(itemKinds) * 0.0015f) + 9;
    return windowsClosed == firstTurn || windowsClosed % 23 == 0;
}

std::string noticeLabel(std::string_view labelOrCode) {
    if (labelOrCode == kYesCode) return L::g("はい");
    if (labelOrCode == kCloseCode) return L::g("閉じる");
    return std::string(labelOrCode);
}

}  // namespace

void WindowUIMana::gameStart() {
    optionMana->GameStart();
    AppUpd_AppNew_Mess::inst->CheckApdUPD_GameStart_FirstServer();
}

void WindowUIMana::onFrame() {
    wallBackCheckTime += platform::Clock::frameTime();
    if (wallBackCheckTime >= kWallCheckPeriod) {
        wallBackCheckTime = 0;
        repairWall();
    }
    // The old value is false on the first frame alone, so a video left by an earlier run is looked
    // for once. A marker that is still too young then is not tried again from here.
    if (!std::exchange(firstRunCheckMovieReward, true)) RewardCompletedSuccess(false);
}

void WindowUIMana::wallBackObjOn() {
    wallBackObj->setActive(true);
    ++wallBackObjClosePoint;
}

void WindowUIMana::wallBackObjClosePointRemove() {
    // With two holds, the first release leaves the wall up and the second takes it down. A release
    // too many ends in hideWall, which sets the count back to 0, so the next window still starts
    // from a true count.
    if (--wallBackObjClosePoint <= 0) hideWall();
}

void WindowUIMana::repairWall() {
    // These are the three windows for which this class takes the wall. With none of them active
    // the count is dropped whatever it says, so a hold that was never given back blocks touches
    // only until the next check. A new window that takes the wall must be added here, or its wall
    // vanishes within 1.5 s.
    const bool inUse =
        massageWindowC->node().active() || autoHuinOpWindowC->node().active() || goldTakarabakoWindow->node().active();
    if (!inUse) hideWall();
}

void WindowUIMana::hideWall() {
    wallBackObjClosePoint = 0;
    wallBackObj->setActive(false);
}

void WindowUIMana::closeListAndQuest() const {
    MainGameUI::CloseBotMainListWindow();
    mainC->kuestMana->ForceCloseKuestWindow();
}

void WindowUIMana::onTakarabakoWindow(const ItemParame& item, const platform::Sprite* ico) {
    takarabakoWindow->onTakarabakoWindow(item, ico, [this] { WithTakarabakoWindowClose(); });
}

void WindowUIMana::WithTakarabakoWindowClose() {
    // The count goes up whatever the other two conditions say, so a turn that comes while one of
    // them fails is passed over, not put off.
    if (isReviewTurn(++konoKidouDenoTakarabakoGetCloseTimes, ItemFuncExtends::getItemIDTypeSum()) &&
        takarabakoWindow->isReviewOpen_ItemGetWindowClose && DataVIro81Wrapper::resetTimes() >= kResetsBeforeReview) {
        _VKRSnsMana->rebyuOuenOpen();
    }
}

void WindowUIMana::onGoldTakarabakoWindow(int floor, int boxLV) {
    closeListAndQuest();
    wallBackObjOn();
    goldTakarabakoWindow->setStart(floor, boxLV);
}

void WindowUIMana::goldTakarabakoWindowClose(int boxLV) {
    AudioMana::ok();
    LeftTopButtonUIMana& buttons = *mainC->mainGameUIC->leftTopButtonUIMana;
    if (boxLV == 2) {
        buttons.BoxGlodLV2Close_FromWindowUIMana();
        buttons.BoxGoldLV2_ONOFFCheck();
    } else if (boxLV == 1) {
        buttons.BoxGoldLV1_ONOFFCheck();
    }
    wallBackObjClosePointRemove();
}

void WindowUIMana::goldTakarabakoWindowCancel() {
    LeftTopButtonUIMana& buttons = *mainC->mainGameUIC->leftTopButtonUIMana;
    // A cancel doesn't tell the chest's level, so both buttons are checked.
    buttons.BoxGoldLV1_ONOFFCheck();
    buttons.BoxGoldLV2_ONOFFCheck();
    wallBackObjClosePointRemove();
}

void WindowUIMana::houtiCoinKakutokuWindow(const BigDoubleVKR& getCoin, std::string_view errorStr) {
    // During the battle count nothing happens at all, and an earlier offer stays as it was.
    if (mainC->mainParaMana->isBattleCounting()) return;
    // `getCoin` is a reference that is read after this call, so it must not refer to
    // getHoutiCoinOnWindowClose or idleCoinExp, which are both reset here. The earlier sum is not
    // added to the new one.
    houtiCoinWindowKyouseiClose();
    getHoutiCoinOnWindowClose = getCoin;
    DataVIro7::inst().idleCoinExp = getCoin;
    // Saved before the window opens, so that the coins are still on record if the app ends while
    // the window shows.
    DataVIro7::inst().SAVE();
    closeListAndQuest();

    // An error text changes only the label of the button and the height of the window; closing it
    // pays the coins all the same.
    const std::string text = L::fill(L::g("[0]コインを獲得しました！"), L::Tani(getCoin)).append(errorStr);
    CommonPopWindow& window = OverloadWindowMana::inst->ComMesageButton1(
        L::g("コイン獲得！"), text, L::gRtx(errorStr.empty() ? "獲得" : "閉じる"), [this] { houtiCoinWindowClose(); });
    window.SetWH(540, errorStr.empty() ? 320 : 360);
    window.SetTextSize(26);
    window.SetIco(56, 56, IcoGraMana::inst->icoHoutiCoinWindow);

    houtiCoinGetWindow = &window;
    houtiCoinGetWindowID = window.randID;
}

void WindowUIMana::houtiCoinWindowClose() {
    houtiCoinGetWindow = nullptr;
    // The sum is taken out before it is paid, so a second call finds nothing left to pay.
    const BigDoubleVKR coins = std::exchange(getHoutiCoinOnWindowClose, {});
    if (coins > 0) mainC->mainParaMana->addCoinP(coins);
    // Paid and no longer owed in one write, so that they are paid once.
    DataVIro7::inst().idleCoinExp = {};
    DataVIro7::inst().SAVE();
}

void WindowUIMana::houtiCoinWindowKyouseiClose() {
    getHoutiCoinOnWindowClose = {};
    DataVIro7::inst().idleCoinExp = {};
    // Asked before the pointer is cleared, because the check reads it. ForceClose drops the
    // button's callback, so houtiCoinWindowClose does not run and nothing is paid. Nothing is
    // saved here either; houtiCoinKakutokuWindow does that with its new sum.
    const bool open = isHoutiCoinWindowOpen();
    CommonPopWindow* window = std::exchange(houtiCoinGetWindow, nullptr);
    if (open) window->ForceClose();
}

bool WindowUIMana::isHoutiCoinWindowOpen() const {
    // Once closed, the window may be handed to another message, and init then draws a new randID.
    // The pointer alone would take that message for the coin offer, and ForceClose would shut it.
    return houtiCoinGetWindow && houtiCoinGetWindow->randID == houtiCoinGetWindowID &&
           houtiCoinGetWindow->node().active();
}

void WindowUIMana::roguinBounasuKakutokuWindowStart(int day, bool uketorizumi, bool noNet) {
    LoginBonusMana& bonus = *mainC->mainParaMana->loginBonusMana;
    const auto onClose = [this] { roguinBounasuKakutokuWindowClose(); };
    // The order decides: being offline outweighs a bonus already received, and the plus bonus is
    // considered only when today's is still to be given.
    if (noNet) {
        bonus.NormalRoguinBonusNoNetWinStart();
    } else if (uketorizumi) {
        bonus.NormalRoguinBonusNoGetWinStart(onClose);
    } else if (bonus.IsPlusBonus()) {
        bonus.PlusLoginBonusWinStart(day);
    } else {
        bonus.NormalRoguinBonusGetWinStart(day, onClose);
    }
    MainGameUI::CloseBotMainListWindow();
}

void WindowUIMana::roguinBounasuKakutokuWindowClose() {
    PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OtherAdStartOn);
}

void WindowUIMana::dougaWindowStart() {
    dougaAdKakuninWindow->Open();
}

void WindowUIMana::onInterAdBeforeWinStart(std::function<void()> action) {
    MainGameUI::CloseBotMainListWindow();
    // Only one action can wait, so a second notice replaces the action of the first.
    interAdAction = std::move(action);
    CommonPopWindow& window = OverloadWindowMana::inst->ComMesageButton1("", L::g("広告を再生しま"), L::g("はい"),
                                                                         [this] { onInterAdBeforeWinB1(); });
    window.SetIco(56, 56, IcoGraMana::inst->icoOnInterAdBeforWindow);
    window.SetWH(540, 380);
    // Has to follow ComMesageButton1, which has just tied the back key of this node to the button.
    AndroidEscapeFunc::SetFuncNull(window.node());
}

void WindowUIMana::onInterAdBeforeWinB1() {
    // The member is emptied before the action runs, so the action may open another notice without
    // losing what that one stores.
    if (const auto action = std::exchange(interAdAction, {})) action();
}

void WindowUIMana::ParentReward(bool save) {
    // An unpaid video keeps its first time and so its age. Without `save` the marker is only set
    // in memory and waits for a later write.
    if (DataVIro81Wrapper::dougaGetMati() <= 0) DataVIro81Wrapper::setDougaGetMati(videoClock());
    if (save) DataVIro81::inst().SAVE();
}

void WindowUIMana::RewardFailed() {
    DataVIro81Wrapper::setDougaGetMati(0);
    DataVIro81::inst().SAVE();
    mainC->_KumoTakarabakoTimeMana.SetSettingTime(kChestSoonerAfterFailure);
}

bool WindowUIMana::RewardCompletedSuccess(bool directSaiseiComp) {
    const std::int64_t marker = DataVIro81Wrapper::dougaGetMati();
    // While the window of the last reward still shows, a further one is refused, but its marker
    // stays for a later call.
    if (marker <= 0 ||
        (dougaGetWindow && dougaGetWindow->randID == dougaGetWindowID && dougaGetWindow->node().active()))
        return false;
    // With a marker of 1000, a call at 1039 is refused and one at 1040 pays. A clock that was set
    // back gives a negative age, which is refused too.
    if (!directSaiseiComp && videoClock() - marker < kLeastAgeOfLostVideo) return false;

    int getcry = 1;
    int getitem = 0;
    // Without the item the reward is one crystal and no chest. With it, two separate draws give 2
    // to 4 crystals and 0 to 2 chests, so `getcry > 1` below also means that the item is owned.
    if (const int level = ItemFuncExtends::getItemLV(ItemId::BlueCrystal); level > 0) {
        getcry = pick(DougaAdKakuninWindow::GetCrystalKakuritu(level), 2);
        getitem = pick(DougaAdKakuninWindow::GetItemKakuritu(level), 0);
    }
    // Has to come before addCrP, whose write carries it to disk; cleared later, the video could be
    // paid again after a restart.
    DataVIro81Wrapper::setDougaGetMati(0);
    closeListAndQuest();

    std::string text;
    if (getcry > 1) {
        text = fmt::format("{}\n <sprite=\"VKREmoji\" index=4> x {}", L::g("以下を獲得しました"), getcry);
        if (getitem != 0) text += fmt::format("\n <sprite=\"VKREmoji\" index=6> x {}", getitem);
    } else {
        text = L::g("クリスタルを獲得しました！");
    }
    // The chests are written at once, then the crystals with the cleared marker.
    if (getcry > 1 && getitem > 0) mainC->mainParaMana->GetBoxRed_SiteiTimes(getitem, -1);
    mainC->mainParaMana->addCrP(getcry);

    // Everything is paid by now, so the button only starts the animation, and a window that is
    // never closed costs the player nothing.
    CommonPopWindow& window = OverloadWindowMana::inst->ComMesageButton1(
        L::g("クリスタル獲得！"), text, L::gRtx("閉じる"), [this, getcry, getitem] {
            if (getcry > 1) blueSuisyouAnime->AnimeOn(getcry, getitem);
        });
    window.SetWH(540, 360);
    window.SetIco(44, 44, IcoGraMana::inst->icoDougaGetWindow);
    window.SetLineSpacing(0);
    dougaGetWindow = &window;
    dougaGetWindowID = window.randID;
    return true;
}

bool WindowUIMana::notNetWarning(bool offNet, bool syousaiNet) {
    // The flag leads to nothing but this log line, a hint to use the careful check; the answer
    // does not depend on it.
    if (syousaiNet) platform::Log::line("notNetWarning_syousaiを使え");
    const bool offline = offNet || !Device::networkReachable;
    if (offline) OpenNotNetWarningWindow();
    return offline;
}

void WindowUIMana::OpenNotNetWarningWindow() {
    OverloadWindowMana::inst
        ->ComMesageButton1(L::g("エラー"), L::g("インターネットに接続して") + "\n Error 710", L::gRtx("閉じる"))
        .SetWH(600, 380);
}

void WindowUIMana::notNetWarning_syousai(std::function<void(int)> b) {
    // `b` may run before this returns or later, when the time server has answered, so a caller
    // must cope with both. Only one callback can wait; a second question replaces the first.
    if (Device::networkReachable) return b(1);
    tbFunc = std::move(b);
    GetTIME::inst->StartFunc({this, &WindowUIMana::notNetWarning_syousai_OnNetTime});
}

void WindowUIMana::notNetWarning_syousai_OnNetTime(int mode, double /*time*/) {
    // Any mode but the failure counts as reachable, even though the device said that it was
    // offline.
    const bool reachable = mode != GetTIME::kFailed;
    if (!reachable) OpenNotNetWarningWindow();
    if (const auto answer = std::exchange(tbFunc, {})) answer(reachable ? 1 : 0);
}

void WindowUIMana::onMessegeWindow(int id, int hyouziTimes, std::string_view setimeiStr, std::string_view yesStr,
                                   std::string_view noStr, std::string_view url) {
    // The showing is counted before the window opens, and a refused notice leaves the open window
    // and its URL untouched.
    if (!countShowing(id, hyouziTimes)) return;

    messageURL = url;
    std::function<void()> onYes;
    // The URL is read from the member when the button is pressed, since the view passed in may be
    // gone by then. Without a URL there is no callback, and the first button just closes the
    // window.
    if (!url.empty()) onYes = [this] { onMessageURL(); };

    // Tested before noticeLabel sees it, as that would turn the same "0" into a yes.
    if (noStr == kNoButtonCode) {
        massageWindowC->setStart(setimeiStr, noticeLabel(yesStr), onYes);
    } else {
        massageWindowC->setStart(setimeiStr, noticeLabel(yesStr), noticeLabel(noStr), onYes);
    }
    MainGameUI::CloseBotMainListWindow();
    wallBackObjOn();
}

void WindowUIMana::onMessegeWindow(std::string_view setimeiStr, std::string_view yesStr) {
    massageWindowC->setStart(setimeiStr, yesStr, {});
    MainGameUI::CloseBotMainListWindow();
}

bool WindowUIMana::countShowing(int id, int hyouziTimes) {
    if (!neMeTimes) neMeTimes = VaultLoad::LoadDictInt(kNoticeCountsKey);
    const auto shown = neMeTimes->find(id);
    // An unknown notice counts as shown 0 times. With a limit of 2, counts of 0 and 1 pass and 2
    // is refused; a limit of 0 never shows it.
    if ((shown == neMeTimes->end() ? 0 : shown->second) >= hyouziTimes) return false;

    ++(*neMeTimes)[id];
    VaultLoad::Save(*neMeTimes, kNoticeCountsKey);
    return true;
}

void WindowUIMana::onMessageURL() {
    messageURL = platform::unescapeUrl(messageURL);
    Device::openUrl(messageURL);  // It refuses all but web links.
    // MassageWindow leaves the closing to a callback and answers false, so messegeWindowClose
    // releases nothing. The window and its hold on the wall are both given up here instead.
    massageWindowC->node().setActive(false);
    wallBackObjClosePointRemove();
}

void WindowUIMana::messegeWindowClose() {
    AudioMana::ok();
    // True only when no callback ran; otherwise onMessageURL has released the wall, and a second
    // release would take another window's hold.
    if (massageWindowC->onYesFunc()) wallBackObjClosePointRemove();
}

void WindowUIMana::messegeWindowNo() {
    AudioMana::ok();
    if (massageWindowC->onNoFunc()) wallBackObjClosePointRemove();
}

void WindowUIMana::onZitouHuinOption() {
    MainGameUI::CloseBotMainListWindow();
    // autoHuinOptionClose gives this hold back.
    wallBackObjOn();
    autoHuinOpWindowC->Open();
}
