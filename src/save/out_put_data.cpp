/*
 * Writes a readable report of the save data to the log when the debug switch for it is on. Dump
 * gathers the report section by section into one string, using the slot accessors and array
 * formatters of OutPutData, and OutPut sends that string off in one call. The save records are
 * only read, never changed.
 */
#include "save/out_put_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <string_view>

#include "foundation/debug/debug_mana.h"
#include "foundation/text/l.h"
#include "foundation/text/text_of.h"
#include "foundation/util/vkr_time.h"
#include "platform/log.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace {

// Private inheritance lets the sections call the OutPutData helpers by their bare names without
// offering them to users of Dump.
class Dump : private OutPutData {
public:
    // The whole report is built here, and the order of the calls is the order of the sections in
    // the log.
    Dump() {
        addHistory();
        addPlayer();
        addRun();
        addItems();
        addStatistics();
        addRunCounters();
    }

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    // The label is an argument and not part of the format string, so braces in it would be printed
    // as they are.
    void add(std::string_view label, const auto& value) { text_ += fmt::format("{}{}\n", label, textOf(value)); }

    void addStartTime(std::string_view label, std::size_t slot) {
        // The slot holds a Unix time, which is converted to a date before printing.
        add(label, VKRTime::strDataTime(VKRTime::FromUnixTime(DataVIro13::inst().startTime.at(slot))));
    }

    void addLevels(std::string_view label, std::span<const int> levels) {
        // An empty list gets its own marker here, where strArrayCh alone would print [].
        add(label, levels.empty() ? "nullエラー" : strArrayCh(levels));
    }

    void addHistory() {
        addStartTime("開始時刻:", DataVIro13::kFirstStart);
        addStartTime("開始時刻MIN:", DataVIro13::kEarliestStart);
        addStartTime("開始時刻MAX:", DataVIro13::kLatestStart);
        add("バージョン履歴:", VerasionMana::getVerStr());
        add("バージョンFIRST:", DataVIro81Wrapper::verasionMana.firstVarInt);
        add("バージョンMAX:", DataVIro81Wrapper::verasionMana.maxVarInt);
        add("バージョン現在:", VerasionMana::currentVarInt);
    }

    void addPlayer() {
        add("pto15-fileCheck(-1ならptoにデータあり):", pto15(Pto15Slot::kMarker));
        add("playerID:", pto15(Pto15Slot::kPlayerId));
        add("MID:", pto15(Pto15Slot::kMid));
        add("プレイ時間:", pto15(Pto15Slot::kPlayTime));
        add("プレイ合計時間(現ダンジョン除く):", pto15(Pto15Slot::kPlayTimeSum));
        add("アプリ起動回数:", pto15(Pto15Slot::kLaunches));
        add("リセット回数:", pto15(Pto15Slot::kResets));
        add("起動ボーナス用セーブ時間:", pto15(Pto15Slot::kLastFullSaveTime));
        add("リセット時のバージョン(ダンジョンバージョン):", pto15(Pto15Slot::kResetVersion));
        add("ファイアーソードの数:", pto15(Pto15Slot::kFireSwords));
        // Taken from the item levels and not from pto15, so a difference from the saved count in
        // the line above becomes visible.
        add("実際のファイアーソードの数:", ItemFuncExtends::getItemLV(ItemId::FireSword));
        add("カメラY座標:", pto15(Pto15Slot::kCameraHeight));
        add("ログインボーナス獲得最後の時間:", pto15(Pto15Slot::kLastLoginBonusDay));
        add("ログインボーナス獲得数:", pto15(Pto15Slot::kLoginBonuses));
    }

    void addRun() {
        const DataVIro7& run = DataVIro7::inst();
        add("現在のコイン:", L::Tani(run.coinExp));
        add("現在ダンジョンの累計コイン:", L::Tani(run.coinRuikeiExp));
        add("全ダンジョンの累計コイン:", L::Tani(run.coinRuikeiSumExp));
        add("宝箱設置情報(ダンジョン開始するまで初期化されない,5階ずつ表示,途中まで表示):", enemyDropItemInfo_());
        addLevels("勇者LV:", run.heroSkillLV);
        addLevels("戦士LV:", run.lvMy);
    }

    void addItems() {
        const DataVIro73& items = DataVIro73::inst();
        add("DataViro73初期化番号:", items.activeData);
        // Slots that hold kSlotNotSet are left out of this and the other sums.
        add("武器の種類番号の合計:", sum(items.itemID, 0));
        add("武器のLVの合計:", sum(items.itemLV, 0));
        add("武器IDのLV:", strArrayCh(items.itemLV));
        // The same levels under the same label again, this time without the trailing zeros.
        add("武器IDのLV:", strArrayCh2(items.itemLV));
        add("未獲得アイテムの獲得時の階層合計:", sum(items.notGetItemData, 0));
    }

    void addStatistics() {
        add("使ったクリスタル:", gei(GeiSlot::kCrystalsSpent));
        add("無料獲得クリスタル:", gei(GeiSlot::kCrystalChanges));
        add("全ダンジョン最高階:", gei(GeiSlot::kBestFloorEver));
        add("動画広告開く:", gei(GeiSlot::kVideosOpened));
        add("動画広告閉じる:", gei(GeiSlot::kVideosClosed));
        add("スキルONOFFx4(スキル関係は別で初期化してる):", gei(GeiSlot::kOldSkillFlags));
        // The counter belongs to the loop and numbers the labels from 1, in the order of
        // kOldSkillTimes.
        for (int skill = 1; const int slot : GeiSlot::kOldSkillTimes) {
            add(fmt::format("スキル時間{}:", skill++), gei(slot));
        }
        add("敵から獲得したアイテムの合計数(バグあり):", gei(GeiSlot::kItemsDropped));
        add("アイテム獲得最高階:", gei(GeiSlot::kBestItemFloorEver));
        add("敵死亡:", gei(GeiSlot::kKills));
        add("累計敵死亡:", gei(GeiSlot::kEarlierKills));
        add("敵作成:", gei(GeiSlot::kEnemiesMade));
        add("累計作成:", gei(GeiSlot::kEarlierEnemiesMade));
        // This amount has a field of its own instead of a gei slot and is formatted by L::Tani,
        // like the other coin amounts.
        add("起動獲得コイン(ネット未接続時の一時保存):", L::Tani(DataVIro81::inst().kidouBonusCoin));
        add("起動獲得コインの獲得時の時間:", gei(GeiSlot::kLaunchBonusTime));
        add("getItemIDがバグった回数(よくわからない):", gei(GeiSlot::kItemIdFaults));
        add("金宝箱ドロップ数:", gei(GeiSlot::kGoldChestsDropped));
    }

    void addRunCounters() {
        add("現在の最上階:", bfo25(Bfo25Slot::kBestFloor));
        add("現在のアイテム獲得の最高階層:", bfo25(Bfo25Slot::kBestItemFloor));
        add("未獲得のアイテム数:", bfo25(Bfo25Slot::kWaitingItems));
        add("アイテムLV合計:", bfo25(Bfo25Slot::kItemLevelSum));
        add("クリスタル:", bfo25(Bfo25Slot::kCrystals));
        add("作成した勇者数:", bfo25(Bfo25Slot::kHeroesMade));
        add("設定した自動封印:", bfo25(Bfo25Slot::kAutoSeal));
        add("動画視聴開始時刻(差し引きで見たか確認する):", bfo25(Bfo25Slot::kVideoStartTime));
        add("金箱最高階層:", bfo25(Bfo25Slot::kBestGoldChestFloor));
        add("未獲得の金箱最高階層:", bfo25(Bfo25Slot::kBestWaitingGoldChestFloor));
    }

    std::string text_;
};

}  // namespace

void OutPutData::OutPut() {
    // The report is built only when the switch is on, so it costs nothing otherwise. The temporary
    // Dump lives until the end of the full expression, which keeps the reference from text() valid
    // during the call.
    if (DebugMana::isOn(&DebugMana::isDebugLogALL)) platform::Log::line(Dump().text());
}

double OutPutData::pto15(int num) {
    return DataVIro81::inst().pto15.at(num);
}

double OutPutData::gei(int num) {
    return DataVIro81::inst().gei.at(num);
}

int OutPutData::bfo25(int num) {
    return DataVIro81::inst().bfo25.at(num);
}

// Adds up the elements from position p on: 3, an unset slot and 5 give 8 for p = 0 and 5 for p =
// 1. A p beyond the end gives 0. The total is a double, so many large values can't overflow an
// int.
double OutPutData::sum(std::span<const int> t, std::size_t p) {
    double total = 0;
    for (const int element : t | std::views::drop(p)) {
        if (element != kSlotNotSet) total += element;
    }
    return total;
}

std::string OutPutData::strArrayCh(std::span<const int> t) {
    // A comma follows the last element as well; the empty case is separate because it would
    // otherwise come out as [,].
    return t.empty() ? "[]" : fmt::format("[{},]", commaSeparated(t));
}

// Cuts zeros from the end only: 3, 0, 2, 0, 0 is listed as 3, 0, 2, and a list of zeros as []. The
// span is a copy, so shortening it leaves the caller's data alone.
std::string OutPutData::strArrayCh2(std::span<const int> t) {
    while (!t.empty() && t.back() == 0) t = t.first(t.size() - 1);
    return fmt::format("[{}]", commaSeparated(t));
}

std::string OutPutData::enemyDropItemInfo_() {
    constexpr std::size_t kStep = 5;
    constexpr std::size_t kLastFloor = 495;
    std::string text;
    // Takes every fifth floor from 5 to 495, which makes 99 values. Floors are counted from 1 and
    // the array from 0, so floor 5 is read at index 4 and the array must have at least 495
    // elements.
    for (std::size_t floor = kStep; floor <= kLastFloor; floor += kStep) {
        text += fmt::format("{},", DataVIro13::inst().enemyDropItemInfo.at(floor - 1));
    }
    return text;
}
