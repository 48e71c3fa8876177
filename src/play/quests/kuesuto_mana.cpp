/*
 * Runs one timed quest at a time, from the draw before a reset to the payout. kuesutoStartHantei
 * settles length and kind, the message's button leads to startKuesut, which draws the goals, and
 * onStart picks up a stored quest instead. While a quest runs, onFrame checks the clock, then the
 * floor, and ends the quest once its time is up. Rewards are summed up to getFloorListID, which
 * checkFloor sets, so checkFloor has to come before a payout.
 */
#include "play/quests/kuesuto_mana.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/debug/debug_mana.h"
#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "platform/random.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "play/camera/game_camera.h"
#include "play/economy/main_parame_mana.h"
#include "play/effects/game_camera_reset_anime.h"
#include "play/hub/main_game.h"
#include "play/quests/kuest_window.h"
#include "play/quests/quest_goal_generator.h"
#include "play/quests/quest_save.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/left_top_button_ui_mana.h"
#include "screens/hud/main_game_ui.h"
#include "screens/hud/takarabako_bouns_button.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/widgets/inline_icon.h"

using platform::Random;

namespace {

/// The floor that the ending run must have reached.
constexpr int kLeastFloor = 100;

// In seconds.
constexpr float kCheckPeriod = 0.5f;
constexpr int kMinute = 60;
constexpr int kFirstQuestLength = 10 * kMinute;

/// From 8 to 13 minutes, and seldom more than 11.
int drawLength() {
    // The upper end of a whole-number draw is left out, so this gives 8 to 11 minutes. Only 11,
    // which is kLongQuest's 660 seconds, goes on to the next draw, whose own end is 2 or 3 and
    // which adds 0, 1 or 2 minutes.
    const int length = kMinute * Random::range(8, 12);
    if (length < QuestGoalGenerator::kLongQuest) return length;
    return length + kMinute * Random::range(0, Random::range(2, 4));
}

CommonPopWindow& openMessage(std::string_view text, std::string_view button, CommonPopWindow::Callback action = {}) {
    CommonPopWindow& window =
        OverloadWindowMana::inst->ComMesageButton1(L::g("クエスト"), text, button, std::move(action));
    window.mainText->setAlign(platform::Align::Center);
    return window;
}

}  // namespace

void KuesutoMana::dataLoad_dataRefactoring() {
    QuestSave::migrate();
}

void KuesutoMana::saveAllSaveFunc() const {
    if (kuesutoOn == Running::None) return;
    QuestSave::slot(QuestSave::kCheckTime) = kuesutoChTime;
    QuestSave::slot(QuestSave::kBestFloor) = kuesutoBestFloor;
}

bool KuesutoMana::kuesutoStartHantei() {
    isRekisenKuesutoON = false;
    if (kuesutoOn != Running::None || ItemFuncExtends::getItemLV(ItemId::QuestChance) == 0 ||
        DataVIro81Wrapper::bestFloor() < kLeastFloor) {
        return false;
    }

    const bool first = kueStartTimes == 0;
    // The first quest is certain and uses no draw. After that, an item value of 50 gives 0.075 +
    // 0.425 = 0.5 out of 1.1, about 45 percent.
    kuestuStartMati = first || Random::range(0.0f, 1.1f) < 0.075f + 0.85f * itemShare(ItemId::QuestChance);
    if (kuestuStartMati) {
        kuestMaxTime = first ? kFirstQuestLength : drawLength();
        isRekisenKuesutoON = drawVeteran();
    }
    return kuestuStartMati;
}

void KuesutoMana::OpenStartKuesutoWindow() {
    const std::string text =
        L::g("クエストが発生しました") + "\n" + L::fill(L::g("新ダンジョンから10分後、"), kuestMaxTime / kMinute);
    openMessage(text, L::g("開始"), [this] { startKuesut(); }).SetWH(540, 400);
}

void KuesutoMana::startKuesut() {
    kuestuStartMati = false;
    // Built before the counters below go up, so that the first veteran quest is drawn with 0
    // earlier ones.
    const QuestGoalGenerator generator{.bestFloorEver = DataVIro81Wrapper::bestFloorSum(),
                                       .bestQuestFloor = kuesutoBestFloorSum,
                                       .length = kuestMaxTime,
                                       .veteran = isRekisenKuesutoON,
                                       .earlierVeteranQuests = rekisenTimes};
    goals_ = generator.generate();
    ++kueStartTimes;
    if (isRekisenKuesutoON) ++rekisenTimes;

    kuesutoOn = isRekisenKuesutoON ? Running::Veteran : Running::Normal;
    kuestStartTime = kuesutoChTime = VKRTime::getNowTime();
    kuesutoBestFloor = 0;
    LoadReKuesuto();

    QuestSave::saveGoals(goals_);
    saveKeO12();
}

void KuesutoMana::BUTTON_OpenKuestWindow() {
    kuestWindowC->Open();
    MainGameUI::CloseBotMainListWindow();
}

void KuesutoMana::ForceCloseKuestWindow() {
    kuestWindowC->node().setActive(false);
}

void KuesutoMana::BUTTON_Debug_StartKuest() {
    if (!DebugMana::isOn(&DebugMana::isDebugLogALL)) return;
    mainC->gameCameraC->resetAnime->StartResetAnime();
    mainC->gameCameraC->resetAnime->StartResetAnime_CheckGirudoBousi();
}

void KuesutoMana::onStart() {
    kuestGetCrystal = QuestSave::count(QuestSave::kCrystalsEarned);
    kueStartTimes = QuestSave::count(QuestSave::kQuestsStarted);
    kuesutoBestFloorSum = QuestSave::count(QuestSave::kBestFloorEver);
    rekisenTimes = QuestSave::count(QuestSave::kVeteranQuests);

    const int running = QuestSave::count(QuestSave::kRunning);
    if (running > 0) goals_ = QuestSave::loadGoals();
    // Also covers a quest marked as running whose goals can't be read: kuesutoOn stays None and
    // nothing is resumed.
    if (goals_.empty()) return;

    isRekisenKuesutoON = running == static_cast<int>(Running::Veteran);
    kuesutoOn = isRekisenKuesutoON ? Running::Veteran : Running::Normal;
    // Times are taken as doubles, since count would cut off fractions. The old check time stays
    // until the first check in onFrame, which then charges the time spent away.
    kuestStartTime = QuestSave::slot(QuestSave::kStartTime);
    kuesutoChTime = QuestSave::slot(QuestSave::kCheckTime);
    kuestMaxTime = QuestSave::count(QuestSave::kLength);
    kuesutoBestFloor = QuestSave::count(QuestSave::kBestFloor);
    LoadReKuesuto();
}

void KuesutoMana::onFrame() {
    if (kuesutoOn == Running::None) return;
    eefi += platform::Clock::frameTime();
    if (eefi < kCheckPeriod) return;
    eefi = 0;

    // The order matters: secondsLeft works from the time that checkClock stores, and endKuesto
    // pays for the goals that checkFloor has counted, including a floor first noticed in this last
    // check.
    checkClock();
    checkFloor();
    if (secondsLeft() < 0) endKuesto();
}

float KuesutoMana::itemShare(int itemID) const {
    return 0.01f * mainC->kakeraParaMana->getPara(itemID);
}

bool KuesutoMana::drawVeteran() const {
    const float odds = itemShare(ItemId::VeteranQuest);
    // With an item value of 20, the first veteran quest has a chance of 0.2 + 0.8 * 0.3 = 0.44,
    // and later ones 0.2. A value of 1 or less earns no second draw.
    const bool firstIsDue = odds > 0.01f && rekisenTimes == 0;
    return Random::value() < odds || (firstIsDue && Random::value() < 0.3f);
}

void KuesutoMana::LoadReKuesuto() {
    kuestWindowC->ReInit(kuestMaxTime, isRekisenKuesutoON);
    getFloorListID = -1;
    // An empty optional differs from every index, even -1, so checkFloor fills the window although
    // no goal may have been reached.
    tempGetFloorListID.reset();
    checkFloor();

    kuesutoButtonIcoImage->ico->setSprite(isRekisenKuesutoON ? sr2 : sr1);
    mainC->mainGameUIC->leftTopButtonUIMana->Kuesuto_ON();
}

void KuesutoMana::checkClock() {
    const double now = VKRTime::getNowTime();
    // The new check time is stored in any case. If the start was at 900, the last check at 1000
    // and the clock now says 400, the start moves back by 600 to 300, and the 100 seconds used
    // stay used.
    const double turnedBack = std::exchange(kuesutoChTime, now) - now;
    if (turnedBack <= 0) return;
    kuestStartTime -= turnedBack;
    saveKeO12();
}

void KuesutoMana::checkFloor() {
    kuesutoBestFloor = std::max(kuesutoBestFloor, DataVIro81Wrapper::bestFloor());
    kuestWindowC->showProgress(kuesutoBestFloor, static_cast<int>(std::max(secondsLeft(), 0.0)));

    // Relies on rising floors: all goals before the first unreached one are reached. With goals at
    // 30, 60 and 100 and a best floor of 60, the index becomes 1. With none reached it is -1, and
    // with all reached the window gets an empty list.
    const auto next =
        std::ranges::find_if(goals_, [this](const QuestGoal& goal) { return goal.kuriaLine > kuesutoBestFloor; });
    getFloorListID = static_cast<int>(next - goals_.begin()) - 1;
    if (std::exchange(tempGetFloorListID, getFloorListID) != getFloorListID) {
        kuestWindowC->SetBlock({next, goals_.end()}, getHousyuTimes());
    }
}

double KuesutoMana::secondsLeft() const {
    return kuestMaxTime - (kuesutoChTime - kuestStartTime);
}

std::span<const QuestGoal> KuesutoMana::reachedGoals() const {
    // An index of -1 wraps to 0 here and gives an empty span, so nothing is paid.
    return std::span(goals_).first(static_cast<std::size_t>(getFloorListID) + 1);
}

QuestRewards KuesutoMana::getHousyuTimes() const {
    QuestRewards total;
    for (const QuestGoal& goal : reachedGoals()) {
        total.crystals += goal.housyuCrystal;
        total.redChests += goal.housyuRedBoxTimes;
    }
    return total;
}

void KuesutoMana::endKuesto() {
    // goals_ and getFloorListID are kept after the end, which lets queueChests read them once the
    // quest is already off.
    const QuestRewards rewards = getHousyuTimes();
    kuestuStartMati = false;
    // Switched off before saveKeO12, or the stored quest would be resumed and paid again.
    kuesutoOn = Running::None;
    kuestGetCrystal += rewards.crystals;
    kuesutoBestFloorSum = std::max(kuesutoBestFloorSum, kuesutoBestFloor);
    saveKeO12();

    mainC->mainParaMana->addCrP(rewards.crystals);
    queueChests();
    // All in this frame, or a kill would leave a paid quest to end again.
    DataVIro73::inst().SAVE();
    DataVIro81::inst().SAVE();
    DataVIro7::inst().SAVE();

    ForceCloseKuestWindow();
    openEndWindow(rewards);
    mainC->mainGameUIC->leftTopButtonUIMana->Kuesuto_OFF();
}

void KuesutoMana::queueChests() const {
    std::vector<int> floorIndexes;
    for (const QuestGoal& goal : reachedGoals()) {
        // One entry for each chest, as an index from 0: two chests of floor 180 add 179 twice. A
        // goal without chests adds nothing, so its floor of 0 never turns into -1.
        std::fill_n(std::back_inserter(floorIndexes), goal.housyuRedBoxTimes, goal.housyuRedBoxFloor - 1);
    }
    mainC->mainParaMana->setNotGetItem(floorIndexes, /*keepBestDropFloor=*/true);
}

void KuesutoMana::openEndWindow(QuestRewards rewards) {
    std::string text = L::g("クエストが終了し") + "\n";
    if (rewards.crystals > 0 || rewards.redChests > 0) text += L::g("以下を獲得しました") + "\n";
    if (rewards.crystals > 0) text += fmt::format(" {} x {}\n", InlineIcon::kCrystal, rewards.crystals);
    if (rewards.redChests > 0) text += fmt::format(" {} x {}", InlineIcon::kRedChest, rewards.redChests);

    CommonPopWindow& window = openMessage(text, L::g("はい"));
    window.SetWH(560, 420);
    window.SetTextAutoMax(36);
    MainGameUI::CloseBotMainListWindow();
}

void KuesutoMana::saveKeO12() const {
    QuestSave::slot(QuestSave::kCrystalsEarned) = kuestGetCrystal;
    QuestSave::slot(QuestSave::kQuestsStarted) = kueStartTimes;
    QuestSave::slot(QuestSave::kBestFloorEver) = kuesutoBestFloorSum;
    QuestSave::slot(QuestSave::kRunning) = static_cast<int>(kuesutoOn);
    QuestSave::slot(QuestSave::kStartTime) = kuestStartTime;
    QuestSave::slot(QuestSave::kCheckTime) = kuesutoChTime;
    QuestSave::slot(QuestSave::kLength) = kuestMaxTime;
    QuestSave::slot(QuestSave::kBestFloor) = kuesutoBestFloor;
    QuestSave::slot(QuestSave::kVeteranQuests) = rekisenTimes;
    // This only asks for a write; endKuesto, which can't wait for it, saves the record itself
    // afterwards.
    QuestSave::writeSoon();
}
