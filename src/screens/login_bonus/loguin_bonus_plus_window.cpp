/*
 * Shows the 15 days of the calendar around the current streak and announces what today brings.
 * Open fills every panel first, then picks today's, and ends with one of two animations: today's
 * panel rising, or the covers of a lost streak fading back to the first day. It pays nothing
 * itself; the caller reads the rewards from currentPanel afterwards. The panels are built once and
 * refilled at each opening.
 */
#include "screens/login_bonus/loguin_bonus_plus_window.h"

#include <fmt/format.h>

#include <utility>

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "platform/text/label.h"
#include "platform/time/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "play/hub/main_tuch_check.h"
#include "screens/framework/android_escape_func.h"
#include "screens/login_bonus/loguin_bonus_plus_day_panal_one.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/widgets/inline_icon.h"

using platform::Vec2;

namespace {

constexpr int kDays = DailyRewards::kCycleDays;

std::string describe(const DailyRewards& rewards) {
    const auto amount = [](const char* icon, int count) { return fmt::format(" {} x {}", icon, count); };
    std::string text = L::gRtx("以下を獲得しました") + "\n" + amount(InlineIcon::kCrystal, rewards.crystals);
    if (rewards.redChests > 0) {
        // Only one kind of chest is named, which is enough because no calendar day pays both.
        text += "     " + amount(InlineIcon::kRedChest, rewards.redChests);
    } else if (rewards.goldChests > 0) {
        text += "     " + amount(InlineIcon::kGoldChest, rewards.goldChests);
    }
    return text;
}

}  // namespace

void LoguinBonusPlusWindow::Open(int previousStreak, int streak, int itemLevel) {
    // A streak of 17 is 17 / 15 = 1 whole calendar and place 2. The panels then read 16 to 30, and
    // the title says day 18.
    Init(itemLevel, streak / kDays);
    SetDay(streak / kDays);
    node().setActive(true);
    AndroidEscapeFunc::AddEscapeFunc(node(), [this] { BUTTON_Close(); });
    MainTuchCheck::inst->AddNotTouchObj(node());

    currentPanel = panelOneA[streak % kDays];
    titleText->setText(fmt::format("{} ( {} )", L::g("デイリーボーナス"), L::fill(L::gRtx("[0]日目"), streak + 1)));
    setumeiText->setText(describe(currentPanel->rewards));

    // A smaller streak means that it was broken. The panels already carry the new calendar's
    // numbers and rewards; only the covers recall the old progress.
    if (streak < previousStreak) return rewind(previousStreak);
    // Covers the days before today: at place 2 the first two are covered and the third is
    // highlighted.
    restPanels(streak % kDays);
    currentPanel->highlight();
}

void LoguinBonusPlusWindow::Init(int lv, int p) {
    if (!std::exchange(isInit, true)) {
        updateTimeText->setText(DailyRewards::renewalText());
        for (int d = 0; d < kDays; ++d) {
            panelOneA[d] = &panelParent->instantiate(fmt::format("day {}", d + 1), panelOneP);
            platform::Node& panel = panelOneA[d]->node();
            // Offsets start from the prefab's own place. Day index 7 is column 2 of row 1, so it
            // moves by 270 across and 145 down.
            panel.setLocalPosition(Vec2{panel.localPosition()} + kPitch * Vec2(d % kColumns, -(d / kColumns)));
        }
        // Taken before any highlight turns a panel white, so rest has the true colour to go back
        // to.
        baseBackUIImageColor = panelOneA.front()->backUIImage->color();
    }
    // Runs at each opening, since the book's level and the finished calendars change the amounts.
    for (int d = 0; d < kDays; ++d) panelOneA[d]->Set(d, lv, p);
}

void LoguinBonusPlusWindow::SetDay(int p) {
    for (int d = 0; d < kDays; ++d) panelOneA[d]->SetDay(p * kDays + d + 1);
}

void LoguinBonusPlusWindow::restPanels(int daysCovered) {
    for (int d = 0; d < kDays; ++d) panelOneA[d]->rest(baseBackUIImageColor, d < daysCovered);
}

void LoguinBonusPlusWindow::rewind(int lostStreak) {
    const int lastDone = lostStreak % kDays;
    // The lost streak is the index of its last paid day, so that day is covered too, hence the 1.
    restPanels(lastDone + 1);

    const float step = lostStreak < 5 ? 0.4f : lostStreak < 10 ? 0.375f : 0.35f;
    platform::Tween fades = platform::Tween().thenWait(lostStreak < 2 ? 0.12f : 0.6f);
    // The fades are chained, not simultaneous. A lost streak of 7 waits 0.6 seconds and then
    // clears 8 covers at 0.375 each, 3 seconds in all.
    for (int d = lastDone; d >= 0; --d) {
        fades = std::move(fades).then(tweenAlpha(*panelOneA[d]->overUIImage, 0, step).ease(platform::Ease::InCirc));
    }
    // The first day is lifted only after the last cover has gone; a broken streak restarts at 0,
    // so this is today's panel.
    std::move(fades).thenCall([this] { panelOneA.front()->highlight(); }).timeBase(platform::TimeBase::Real).play();
}

void LoguinBonusPlusWindow::BUTTON_Setume() {
    // The numbered places let the book's name serve all three levels, and the second level's line
    // return under the third.
    const std::string text = fmt::format(
        "{0} LV1\n  -{1}\n\n"
        "{0} LV2\n  -<size=95%>{2}\n</size>\n"
        "{0} LV3\n  -<size=95%>{2}\n</size>  -<size=95%>{3}",
        L::gRtx("予言の書"), L::gRtx("ログインボーナスを強化する"), L::gRtx("獲得できる数を増や"),
        L::gRtx("ログインしなくても、"));
    CommonPopWindow& help =
        OverloadWindowMana::inst->ComMesageButton1(L::gRtx("デイリーボーナス"), text, L::gRtx("閉じる"));
    help.SetTextSize(23);
    help.SetWH(570, 530);
}

void LoguinBonusPlusWindow::BUTTON_Close() {
    AudioMana::ok();
    // The node is only hidden, so the panels remain for the next opening.
    node().setActive(false);
}
