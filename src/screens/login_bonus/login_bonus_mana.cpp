/*
 * Notices a new day by the device's clock, but passes on the network's time when the player asks
 * for the bonus. The answer goes to the window manager with the day and two flags, for already
 * paid and for no network. The two paying methods show the prize, and both end in UpdateLastDay,
 * which moves the saved day and count that the amounts and the checks are read from. So whatever
 * depends on the old values must be read before that call.
 */
#include "screens/login_bonus/login_bonus_mana.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "platform/text/label.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/left_top_button_ui_mana.h"
#include "screens/hud/main_game_ui.h"
#include "screens/login_bonus/loguin_bonus_plus_day_panal_one.h"
#include "screens/login_bonus/loguin_bonus_plus_window.h"
#include "screens/main_windows/window_ui_mana.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/widgets/inline_icon.h"
#include "serverlink/time/get_time.h"

using Saved = DataVIro81Wrapper;

namespace {

constexpr double kSecondsPerDay = 86400;

int dayOf(double unixTime) {
    // The cast drops the fraction, so the number changes exactly at midnight UTC: 172799 seconds
    // give day 1, 172800 give day 2.
    return static_cast<int>(unixTime / kSecondsPerDay);
}

int lastDay() {
    return static_cast<int>(Saved::getPto15(Pto15Slot::kLastLoginBonusDay));
}

int bonusesReceived() {
    // A negative saved count is read as 0, so the next increase starts from there.
    return std::max(static_cast<int>(Saved::getPto15(Pto15Slot::kLoginBonuses)), 0);
}

/// Tomorrow's bonus, and the hint at the book that raises it.
std::string outlook(int crystals) {
    std::string renewal = DailyRewards::renewalText();
    // Stays empty where the bonus renews at local midnight, so no empty brackets appear.
    if (!renewal.empty()) renewal = fmt::format("<size=19> ({})</size>", renewal);
    return fmt::format("{}{}\n  {}x{}\n\n<size=75%>{}", L::g("明日のデイリーボーナス"), renewal, InlineIcon::kCrystal,
                       crystals, L::fill(L::gRtx("ログインボーナスはアイテム取得報酬強化"), L::gRtx("予言の書")));
}

CommonPopWindow& openMessage(std::string_view text, LoginBonusMana::Callback onClose = {}) {
    return OverloadWindowMana::inst->ComMesageButton1(L::g("デイリーボーナス"), text, L::gRtx("閉じる"),
                                                      std::move(onClose));
}

CommonPopWindow& openBonusMessage(std::string_view text, float height, LoginBonusMana::Callback onClose) {
    CommonPopWindow& window = openMessage(text, std::move(onClose));
    window.SetWH(620 + L::LZ(0, 0, 0, 0, 0, 30, -30, 0), height);
    window.mainText->setAlign(platform::Align::Center);
    return window;
}

}  // namespace

void LoginBonusMana::UPD() {
    rouginBounasTime += platform::Clock::frameTime();
    // The counter starts 4 seconds short of the period, so the first check comes after about 4
    // seconds and later ones every half hour.
    if (rouginBounasTime <= kCheckPeriod) return;
    rouginBounasTime = 0;
    roguinBounasCheck();
}

void LoginBonusMana::roguinBounasCheck() const {
    // This only lights the chest. A wrong device clock can light it early or late, but the day
    // that is paid comes from the time request.
    if (lastDay() < dayOf(VKRTime::getNowTime())) mainC->mainGameUIC->leftTopButtonUIMana->BoxGreen_ON();
}

void LoginBonusMana::LoguinBonusOpenCheckStart() {
    GetTIME::inst->StartFunc({this, &LoginBonusMana::RoguinBounasGetCheck});
}

void LoginBonusMana::RoguinBounasGetCheck(int mode, double time) {
    const bool noNet = mode != GetTIME::kSucceeded;
    const int day = dayOf(time);
    // Without a network the day is not compared at all, so the two flags are never both set.
    mainC->windowUIMana->roguinBounasuKakutokuWindowStart(day, !noNet && lastDay() >= day, noNet);
}

bool LoginBonusMana::IsPlusBonus() const {
    return mainC->kakeraParaMana->getPara(ItemId::Prophecy) >= 1;
}

int LoginBonusMana::getRoguinBounasKyou() {
    return DailyRewards::ordinary(bonusesReceived());
}

int LoginBonusMana::getRoguinBounasAsita() {
    return DailyRewards::ordinary(bonusesReceived() + 1);
}

void LoginBonusMana::NormalRoguinBonusGetWinStart(int day, Callback onClose) {
    // Both amounts must be taken before UpdateLastDay raises the count. With 9 bonuses received,
    // today pays 8 and tomorrow is announced as 15; read afterwards, today's would already be 15.
    const int crystals = getRoguinBounasKyou();
    const std::string prize = fmt::format("  {}x{} ", InlineIcon::kCrystal, crystals);
    const std::string text = fmt::format("<size=135%><b>{}</b></size>\n\n{}",
                                         L::fill(L::g("[0]を獲得しました！"), prize), outlook(getRoguinBounasAsita()));
    UpdateLastDay(day, crystals);

    CommonPopWindow& window = openBonusMessage(text, 450, [this, onClose = std::move(onClose)] {
        openChest->setActive(false);
        if (onClose) onClose();
    });
    window.SetTextSize(26);
    openChest->setParent(window.node());
    // The first sibling is drawn before the others, which puts the chest behind the message's
    // contents.
    openChest->setSiblingIndex(0);
    openChest->setActive(true);
}

void LoginBonusMana::NormalRoguinBonusNoGetWinStart(Callback onClose) {
    // Today's payment has already raised the count, so the "next" amount is tomorrow's here.
    openBonusMessage(L::g("今日のデイリーボーナスは") + "\n\n\n" + outlook(getRoguinBounasKyou()), 460,
                     std::move(onClose));
}

void LoginBonusMana::NormalRoguinBonusNoNetWinStart() {
    CommonPopWindow& window = openMessage(L::g("デイリーボーナスはインターネットに") + "\n\n" +
                                          L::g("ネットに接続している場合、正しい時間では"));
    window.SetTextAutoMax(24);
    window.SetWH(560, 500);
}

void LoginBonusMana::PlusLoginBonusWinStart(int day) {
    // A second call for the day already paid ends here, before the streak moves or anything is
    // paid.
    if (day == lastDay()) return;
    const auto previous = static_cast<int>(Saved::GetSin50(Saved::Sin::LoginBonusRenzoku));
    const int bookLevel = mainC->kakeraParaMana->GetDataFromIID(ItemId::Prophecy).lv;
    // Compares with the saved day, so it has to run before UpdateLastDay. With day 100 saved, 101
    // continues the streak, while 102 does so only at the book's last level.
    const int streak = DailyRewards::nextStreak(previous, day == lastDay() + 1, bookLevel);
    // Opening comes before paying because it fills the panels and chooses currentPanel, whose
    // rewards are read next. What is shown and what is paid are thus the same object.
    loguinBonusPlusWindow->Open(std::max(previous, 0), streak, bookLevel);

    const DailyRewards& rewards = loguinBonusPlusWindow->currentPanel->rewards;
    MainParameMana& economy = *mainC->mainParaMana;
    economy.GetBoxRed_SiteiTimes(rewards.redChests, MainParameMana::kBestFloorEver);
    for (int chest = 0; chest < rewards.goldChests; ++chest) economy.GetBoxGoldLV2(MainParameMana::kBestFloorEver);

    Saved::SetSin50_NotSave(Saved::Sin::LoginBonusRenzoku, streak);
    UpdateLastDay(day, rewards.crystals);
}

void LoginBonusMana::UpdateLastDay(int day, int crystals) const {
    // The saved day never goes back, even if an older one is passed in.
    Saved::setPto15notSave(Pto15Slot::kLastLoginBonusDay, std::max(lastDay(), day));
    // Calendar bonuses raise this count too, since both kinds of payment come through here.
    Saved::setPto15notSave(Pto15Slot::kLoginBonuses, bonusesReceived() + 1);
    mainC->mainParaMana->addCrP(crystals);
}
