/*
 * Shares the game, opens its store page and decides when the review prompt may appear. Sharing
 * hides the backdrop for the screenshot and restores it in the callback. The prompt has to pass a
 * time gate, then the launch and answer checks, and the stored answer sets its mode. Reads of the
 * record go through loadRecord, which resets it when the campaign number changes.
 */
#include "ads/sharing/vkr_sns_mana.h"

#include "ads/sharing/ouen_window_c.h"
#include "foundation/debug/vkr_log.h"
#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "platform/host/device.h"
#include "platform/host/settings.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/services/share_sheet.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"
#include "save/verasion_mana.h"

namespace {

using platform::Settings;

constexpr std::string_view kRecordKey = "rB";
// Positions in the saved array, so renumbering one would misread records already stored.
enum Slot { kCampaign = 0, kBlocked = 1, kAnswer = 6 };

// In seconds: the least time between two passes through the gate, which grows by a step at every pass.
constexpr double kLeastSpacing = 2700;
constexpr double kSpacingStep = 300;

/// The device is an Android phone, so its own store's link comes last.
constexpr bool kOnAndroid = true;

}  // namespace

void VKRSnsMana::AllShare() {
    platform::ShareSheet* sheet = platform::ShareSheet::inst;
    if (!sheet) return;
    // Hidden only once a sheet is known to exist, since the screenshot callback is what brings the
    // backdrop back.
    hideBackdrop();
    sheet->takeScreenshot([this, sheet](std::optional<platform::Picture> picture) {
        restoreBackdrop();
        // Without a picture the text goes alone.
        sheet->share(
            GetMessage(), "", picture, [] { platform::Log::line("Sharing started "); },
            [](const platform::ShareSheet::Error& error) { platform::Log::line("Failed to share: " + error.message); });
    });
}

void VKRSnsMana::hideBackdrop() {
    for (platform::Node* part : optionBackObjList) {
        // Parts that were already off are not noted, so restoring does not turn them on.
        if (!part->active()) continue;
        part->setActive(false);
        hidden_.push_back(part);
    }
}

void VKRSnsMana::restoreBackdrop() {
    // The exchange empties hidden_, so a second call changes nothing.
    for (platform::Node* part : std::exchange(hidden_, {})) part->setActive(true);
}

std::string VKRSnsMana::GetMessage() {
    const std::string android = "[Android]\n" + Settings::text("store.android_link");
    const std::string iphone = "[iPhone]\n" + Settings::text("store.ios_link");
    return "\n" + L::g("Quenvale") + "\n" + (kOnAndroid ? iphone + "\n" + android : android + "\n" + iphone);
}

void VKRSnsMana::rebyu() {
    const std::string url = kOnAndroid ? Settings::text("store.android_page") + Settings::text("store.android_id")
                                       : Settings::text("store.ios_review_page") + Settings::text("store.ios_id");
    openURL(url);
}

void VKRSnsMana::openURL(const std::string& url) {
    // Without a network the request is dropped silently.
    if (platform::Device::networkReachable) platform::Device::openUrl(url);
}

void VKRSnsMana::rebyuOuenOpen() {
    const double now = VKRTime::getNowTime();
    // With plustime at 0 more than 2700 seconds must have gone by; after one more pass, more than
    // 3000.
    if (now - backTime <= plustime + kLeastSpacing) return;
    if (getRebyuOK()) ouenWinC->ouenWinStart(static_cast<int>(loadRecord()[kAnswer]));
    // Reached even when getRebyuOK refuses, so a refusal also waits out the next, longer gap.
    backTime = now;
    plustime += kSpacingStep;
}

bool VKRSnsMana::getRebyuOK() const {
    if (netRebyuOuenOkNum == 0) return false;
    const int launches = DataVIro81Wrapper::kidouTimes();
    // With a threshold of 4, launches 5, 7 and 9 pass, while 4 and 6 fail as even numbers.
    if (launches < netRebyuOuenOkNum || launches % 2 == 0) return false;
    const std::vector<double> record = loadRecord();
    return record[kBlocked] == 0 && record[kAnswer] < kNever;
}

void VKRSnsMana::cVarRebyuOFF(int t) {
    // Loading first applies a pending campaign reset, which would otherwise wipe the new answer at
    // the next load.
    std::vector<double> record = loadRecord();
    record[kAnswer] = t;
    VaultLoad::Save(record, kRecordKey);
}

std::vector<double> VKRSnsMana::loadRecord() {
    std::vector<double> record = VaultLoad::LoadDoubleArray(kRecordLength, kRecordKey);
    // Makes every slot up to kRecordLength readable even if the loaded array is shorter; added
    // ones are 0.
    record.resize(kRecordLength);
    // A changed campaign number clears the block and the answer, so even a player who chose never
    // can be asked again.
    if (record[kCampaign] != VerasionMana::rebyuMinVarInt) {
        record[kCampaign] = VerasionMana::rebyuMinVarInt;
        record[kBlocked] = 0;
        record[kAnswer] = kNoAnswer;
        VaultLoad::Save(record, kRecordKey);
    }
    return record;
}
