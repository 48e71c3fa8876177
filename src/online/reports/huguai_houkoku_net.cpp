/*
 * Sends the player's bug report to the mail endpoint and keeps two clocks on the page up to date.
 * sousin takes the text, locks the button and, for a longer report, packs the save folder into a
 * temporary archive that goes along. The reply deletes that archive and shows the outcome.
 * houkokuOpen resets the page for the next report.
 */
#include "online/reports/huguai_houkoku_net.h"

#include <fmt/format.h>

#include <array>

#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "online/reports/zip_kit.h"
#include "platform/scene/node.h"
#include "platform/storage/save_store.h"
#include "platform/text/label.h"
#include "platform/text/utf8.h"
#include "platform/ui/button.h"
#include "platform/ui/text_field.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/http/www_mana.h"
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/info/support_mail.h"
#include "serverlink/time/get_time.h"

using platform::Fields;
using platform::SaveStore;

namespace {

// In characters.
constexpr std::size_t kShortestReport = 2;
// Reports of 2 to 6 characters go out as text alone.
constexpr std::size_t kShortestWithSaves = 7;

constexpr int kZipLevel = 9;
// 61440 bytes, compared with each file's size before packing, not with the finished archive.
constexpr std::uintmax_t kZippedFileLimit = 60 << 10;
constexpr auto kNotZipped = std::to_array<std::string_view>(
    {".js", ".jar", ".exe", ".bat", ".png", ".jpeg", ".gif", ".nomedia", ".mp4", ".jpg"});

constexpr float kClockPeriod = 0.25f;

std::string localTimeOfDay(double unixTime) {
    return VKRTime::GetTimeFromtDataTime(VKRTime::FromUnixTime(unixTime + VKRTime::GetTimeZoneOffSetSec()));
}

}  // namespace

// The button that sousin locks is unlocked here, not by the reply, so another report needs the
// page to be opened again.
void HuguaiHoukokuNet::houkokuOpen() {
    result->setText("");
    result->node().setActive(false);
    inputField->setText("");
    sousinButton->setInteractable(true);
    TimeUPD();
}

// The length is counted in characters, not bytes, so a Japanese text is measured like a Latin one.
// A text that is too short leaves the field and the button as they were.
void HuguaiHoukokuNet::sousin() {
    const std::string text = inputField->text();
    const std::size_t length = platform::utf8::length(text);
    if (length < kShortestReport) return;

    inputField->setText("");
    result->setText("...");
    result->node().setActive(true);
    sousinButton->setInteractable(false);

    // The archive lies inside the folder that is about to be packed. One left from an earlier
    // report has to go first, or the folder walk could pick it up.
    filePass = SaveStore::current().folder() / "aaa.zip";
    deleteZip();
    Fields form = SupportMail::form("Quenvale不具合報告:A", text, GetMIDMana::inst->GetMID(true));
    const auto onReply = [this](const Fields* reply) { receive(reply); };
    // A short report never builds an archive, and when packing fails the report still goes out
    // without one.
    if (length >= kShortestWithSaves && zipSaveFolder()) {
        form.set("zip1", "hoge");
        WWWMana::inst->POST(onReply, VKRURL::url_SendMail.url(), form, filePass, "zip5");
    } else {
        WWWMana::inst->POST(onReply, VKRURL::url_SendMail.url(), form, BomIssue::None);
    }
}

void HuguaiHoukokuNet::onStart() {
    setumeiText->setText(L::gRtx("不具合や"));
    sousinButtonText->setText(L::gRtx("送信"));
}

void HuguaiHoukokuNet::onFrame() {
    if ((time += platform::Clock::frameTime()) <= kClockPeriod) return;
    time = 0;
    TimeUPD();
}

// A network time of 0 or less counts as not known and leaves the label blank.
void HuguaiHoukokuNet::TimeUPD() const {
    const double networkTime = GetTIME::inst->GetNetTimeSec();
    if (networkTime <= 0) return timeCheckText->setText("");
    timeCheckText->setText(fmt::format("NET TIME\t{}\n<size=19>LOCAL TIME</size>\t{}", localTimeOfDay(networkTime),
                                       localTimeOfDay(VKRTime::getNowTime())));
}

bool HuguaiHoukokuNet::zipSaveFolder() const {
    return ZipKit::compressDir_SizeLimit(SaveStore::current().folder(), kZipLevel, filePass, false, kZippedFileLimit,
                                         kNotZipped);
}

// A null reply means the sending failed. The archive is deleted in both cases, as the request is
// over.
void HuguaiHoukokuNet::receive(const Fields* reply) const {
    deleteZip();
    result->setText(L::g(reply ? "報告あり" : "送信エラ"));
}

// Reports without an archive come here too; the error code keeps a failed removal from throwing.
void HuguaiHoukokuNet::deleteZip() const {
    std::error_code ignored;
    std::filesystem::remove(filePass, ignored);
}
