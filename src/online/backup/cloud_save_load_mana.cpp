/*
 * Runs the dialogue for backup and restore on the title screen, as a chain of callbacks. A tap
 * first fetches the network time; if the device's clock agrees, the player chooses, confirms, and
 * the transfer starts after a short pause. A backup ends with sending the encoded records. A
 * restore goes on to `loadComp`, which checks the arrived text and keeps it in `data` while the
 * player looks at the preview. The records are replaced only after a second confirmation, in
 * `hukugensuru`.
 */
#include "online/backup/cloud_save_load_mana.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "online/backup/cloud_save_load_view_mana.h"
#include "online/backup/data_str_save_load.h"
#include "online/backup/own_server_backup.h"
#include "platform/scene/node.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/out_put_data.h"
#include "save/records/data_v_iro13.h"
#include "save/save_data_v_iro_mana.h"
#include "save/verasion_mana.h"
#include "screens/title/title_common_black_back_wall.h"
#include "screens/title/title_mana.h"
#include "screens/title/title_pop_window.h"
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/identity/get_nid_mana.h"
#include "serverlink/identity/player_id_mana.h"
#include "serverlink/time/get_time.h"

using Kind = TransferTimes::Kind;
using State = CloudSaveLoadViewMana::State;

namespace {

/// Seconds for which the wall shows before anything is sent.
constexpr float kTransferPause = 1;
constexpr float kMessageHeight = 400;

// Extra height for the two windows that hold the restore warning.
float moreInSpanish() {
    return L::gcountryNum == L::kSpanish ? 60 : 0;
}

std::string restoreWarning() {
    std::string lines;
    for (const char* key : {"他の携帯でバックアップしたデータを復元", "現在の端末のデータは削",
                            "必要な時以外は復元しな", "復元すると新ダン"}) {
        lines += L::g(key) + "\n";
    }
    return lines;
}

/// The newest in a version history.
std::string newestVersion(std::string_view history) {
    const std::vector<std::string> versions = VerasionMana::getList(history);
    // Taking the maximum of an empty list is undefined, hence the test. The versions are compared
    // by number and not as text, in which "1.10" would sort below "1.9".
    return versions.empty() ? std::string() : std::ranges::max(versions, {}, VerasionMana::versionNumber);
}

std::string line(std::string_view key, const auto& value) {
    return fmt::format("{} : {}\n", L::g(key), value);
}

std::string summary(const Backup& backup, std::string_view version) {
    return line("ゲームのバージョン", version) + line("装備アイテム", backup.itemCount()) +
           line("プレイ時間", VKRTime::timeStringFromSec(backup.playSeconds())) + line("最上階", backup.topFloor());
}

/// Drops what was kept of the records that have been replaced.
void forgetOldPlayer() {
    KakeraParameMane::ChangeLang();
    PlayerIDMana::tPlayerID = -1;
    GetMIDMana::inst->forget();
    GetNIDMana::inst->forget();
}

}  // namespace

bool CloudSaveLoadMana::IsBackupButtonON() const {
    // The button is off while a pop-up is open, while the wall shows, and until `itemHikitugiInit`
    // is set.
    return isTitleReady() && !cloudSaveLoadViewMana->titleCommonBlackBackWall->isShown();
}

void CloudSaveLoadMana::backupButtonON() {
    if (!IsBackupButtonON()) return;
    AudioMana::ok();
    // Set before the request, because the receiver clears it: if the answer came at once, setting
    // it afterwards would leave the title locked.
    isGetTimeLoading = true;
    // The transport stays set from one use to the next, so each way in has to choose it anew
    // before the choice is offered.
    php_android = Transport::SavedGames;
    GetTIME::inst->StartFunc({this, &CloudSaveLoadMana::receiveBackupButtonON});
}

bool CloudSaveLoadMana::isTitleReady() const {
    return !titlePopWindow->node().activeInTree() && saveDataVIroMana->itemHikitugiInit;
}

void CloudSaveLoadMana::receiveBackupButtonON(int mode, double networkTime) {
    isGetTimeLoading = false;
    // From here on a pop-up or the wall holds the taps back, and the title is free however that goes away.
    TitleMana::SetTitleType(TitleMana::TitleType::画面タップ可能);

    // `CheckRightTime` returns true when the clocks disagree, and counts that. It stands second so
    // that a failed request, which brings no time to compare, is not counted as a wrong clock.
    if (mode == GetTIME::kFailed || VKRTime::CheckRightTime(VKRTime::getNowTime(), networkTime)) {
        return tell("", L::g("インターネットに接続して") + "\n Error 910");
    }
    // This has to precede the choice, whose handlers ask `TransferTimes` whether a backup or a
    // restore is allowed yet.
    TransferTimes::pullBackTo(networkTime);
    offerChoice();
}

void CloudSaveLoadMana::offerWithoutClock(Transport transport) {
    if (!isTitleReady()) return;
    php_android = transport;
    offerChoice();
}

void CloudSaveLoadMana::offerChoice() {
    titlePopWindow->init(false, 180);
    titlePopWindow->title("");
    titlePopWindow->button(
        L::g("バックアップ"), [this] { backupKakunin1(); }, L::g("復元"), [this] { hukugenKakunin1(); }, false);
}

void CloudSaveLoadMana::backupKakunin1() {
    AudioMana::ok();
    // The waiting time is checked here, before the confirmation, and not again when the transfer
    // starts.
    if (TransferTimes::allows(Kind::Backup)) {
        confirm("バックアップ", L::g("バックアップします。"), 360, [this] { selectBackup(); });
    } else {
        tell(L::g("バックアップ"),
             L::g("短時間に連続でバックアップできません。") + "\n" + L::g("しばらくお待ちください"));
    }
}

void CloudSaveLoadMana::hukugenKakunin1() {
    AudioMana::ok();
    if (TransferTimes::allows(Kind::Restore)) {
        confirm("復元", restoreWarning(), 440 + moreInSpanish(), [this] { selectHukugen(); });
    } else {
        tell(L::g("復元"), L::g("短時間に連続で復元できません。") + "\n" + L::g("しばらくお待ちください"));
    }
}

// The key gives both the window's title and the label of the button that runs `start`.
void CloudSaveLoadMana::confirm(std::string_view key, std::string_view text, float height,
                                std::function<void()> start) {
    titlePopWindow->init(true, height);
    titlePopWindow->title(L::g(key));
    titlePopWindow->setumei(text);
    titlePopWindow->button(
        L::g(key), std::move(start), L::g("閉じる"), [this] { titlePopWindow->closeButonON(); }, true);
}

void CloudSaveLoadMana::tell(std::string_view title, std::string_view text) {
    titlePopWindow->init(true, kMessageHeight);
    titlePopWindow->title(title);
    titlePopWindow->setumei(text);
    titlePopWindow->button(
        L::g("閉じる"), [this] { titlePopWindow->closeButonON(); }, true);
}

void CloudSaveLoadMana::selectBackup() {
    startTransfer(Kind::Backup, [this] {
        // The records are encoded when the pause is over, not when the player confirms, so changes
        // made in between are still included.
        const std::string encoded = DataStrSaveLoad::hozon();
        if (php_android == Transport::SavedGames) savedGames().playService_And_Save(encoded);
        if (php_android == Transport::OwnServer) SavePHP::send(encoded, *cloudSaveLoadViewMana);
    });
}

void CloudSaveLoadMana::selectHukugen() {
    startTransfer(Kind::Restore, [this] {
        // Both transports deliver to `loadComp` on this object, which therefore has to outlive the
        // transfer.
        const auto arrived = std::bind_front(&CloudSaveLoadMana::loadComp, this);
        if (php_android == Transport::SavedGames) savedGames().playService_And_Load(arrived);
        if (php_android == Transport::OwnServer) LoadPHP::fetch(arrived, *cloudSaveLoadViewMana);
    });
}

void CloudSaveLoadMana::startTransfer(Kind kind, std::function<void()> transfer) {
    // The confirmation closes before the wall starts, and the transfer itself is put off so that
    // the wall is seen first.
    titlePopWindow->closeButonON();
    cloudSaveLoadViewMana->startState(kind);
    after(kTransferPause, std::move(transfer));
}

SavedGames_VKR& CloudSaveLoadMana::savedGames() {
    // Created on first use and then kept, so later transfers share one object. It holds on to the
    // view given here, which the scene must have set by then.
    return SavedGames_VKR_ ? *SavedGames_VKR_ : SavedGames_VKR_.emplace(*cloudSaveLoadViewMana);
}

void CloudSaveLoadMana::loadComp(const std::string& encoded) {
    try {
        // Kept in the member because the player decides later: `hukugensuru` restores from this
        // same text, not from the parsed backup below. The next arrival overwrites it.
        data = DataStrSaveLoad::kaitou(encoded);
        // A newer game may write what this one cannot read, which is no damage.
        const std::string version = newestVersion(DataStrSaveLoad::getH(data, "varStr"));
        // The same version and older ones go on. The test comes before the full read, so that a
        // newer format is reported as too new and not as broken.
        if (VerasionMana::versionNumber(version) > VerasionMana::currentVarInt) {
            return cloudSaveLoadViewMana->loadState(State::TooNew);
        }

        const Backup backup = DataStrSaveLoad::read(data);
        // This must come before the preview, which reads slots of the lists without checking their
        // sizes.
        if (!backup.isSound(kakeraParameMane->getItemSyuMaxTimes()))
            return cloudSaveLoadViewMana->loadState(State::Broken);
        showPreview(backup);
    } catch (const DataStrSaveLoad::Unreadable&) {
        // Up to here nothing but `data` has been changed, so the present game goes on as it was.
        cloudSaveLoadViewMana->loadState(State::Broken);
    }
}

void CloudSaveLoadMana::showPreview(const Backup& backup) {
    titlePopWindow->init(true, 620, 780 + moreInSpanish(), false);
    titlePopWindow->title(L::g("復元"));
    // The backup's version is the newest in its history, while this device shows the version that
    // is running. Both summaries are built by the same function, so their lines match for
    // comparison.
    titlePopWindow->setumei(fmt::format("<size=23>{}\n--- {} ---\n{}{}\n\n--- {} ---\n{}</size>", restoreWarning(),
                                        L::g("保存したバックアップ"), line("日時", backup.backUpTime),
                                        summary(backup, newestVersion(backup.versionStr)), L::g("現在の端末"),
                                        summary(Backup::ofThisDevice(), VerasionMana::currentVar)));
    titlePopWindow->button(
        L::g("復元する"), [this] { hukugensuru(); }, L::g("復元しない"),
        [this] { cloudSaveLoadViewMana->loadState(State::Declined); }, true);
}

void CloudSaveLoadMana::hukugensuru() {
    // On failure the function ends here, so the second copies written below are never made from a
    // restore that did not complete.
    if (!replaceRecords()) return cloudSaveLoadViewMana->loadState(State::Failed);

    // Or else a damaged file would bring the replaced game back.
    for (SaveRecord* record : SaveDataVIroMana::records()) record->BackUpSAVE();
    OutPutData::OutPut();

    titlePopWindow->init(true, kMessageHeight, false);
    titlePopWindow->setumei(L::g("復元に成功"));
    // The wall learns of the success only when the player closes this message.
    titlePopWindow->button(
        L::g("閉じる"), [this] { cloudSaveLoadViewMana->loadState(State::Succeeded); }, true);
}

bool CloudSaveLoadMana::replaceRecords() {
    // A disk that cannot take the present game will not take the new one: find out while nothing has changed.
    if (!std::ranges::all_of(SaveDataVIroMana::records(), &SaveRecord::SAVE)) return false;

    DataStrSaveLoad::hukugen(data);
    // This follows the replacement, since anything forgotten earlier could be filled again from
    // the old records.
    forgetOldPlayer();
    saveDataVIroMana->kyouseiDataReset();
    VerasionMana::inst->dataSyori();
    DataVIro13::inst().dataSyori();
    // Writing comes last so that it also takes in what the steps above have changed. Unlike the
    // trial at the top, a failure here comes after the records in memory have been replaced.
    return SaveDataVIroMana::writePending();
}
