/*
 * Runs a save or a load as a chain of callbacks: sign in, then open and commit a snapshot, or list
 * the snapshots, choose one and open it. The encoded text and the load's completion wait in
 * members, because later steps run from the service's answers; a second call before the last
 * answer would replace them. A failure ends the chain with a state on the view, and each service
 * step has its own pair of error numbers. The callbacks hold this object by its address, so it
 * must stay in place while one is pending.
 */
#include "online/backup/saved_games_vkr.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>

#include "foundation/util/vkr_time.h"
#include "online/backup/cloud_save_load_view_mana.h"
#include "online/backup/sine_in_vkr.h"
#include "platform/codec/utf16.h"
#include "platform/log.h"
#include "save/records/data_v_iro81_wrapper.h"

using State = CloudSaveLoadViewMana::State;

namespace {

constexpr const char* kSnapshotTitle = "Quenvale";

// The zone offset is added before gmtime, which applies none itself, so the fields come out as
// local time.
std::string description() {
    const std::tm local =
        fmt::gmtime(static_cast<std::time_t>(VKRTime::getNowTime() + VKRTime::GetTimeZoneOffSetSec()));
    // The hour is printed as a bare number without a leading zero: five past nine gives 9:05:00.
    return fmt::format("Modified data at: {0:%m/%d/%Y} {1}:{0:%M:%S}", local, local.tm_hour);
}

/// At least a second, since a snapshot that was never played is never chosen for a restore.
std::int64_t playedMilliseconds() {
    constexpr double kLongest = 1e12;
    // The upper bound keeps the product in range: 1e12 seconds make 1e15 milliseconds, well inside
    // 64 bits. The cast comes before the multiplication, so 90.7 seconds become 90000.
    return static_cast<std::int64_t>(std::clamp(DataVIro81Wrapper::playTimePlusSum(), 1.0, kLongest)) * 1000;
}

}  // namespace

void SavedGames_VKR::playService_And_Save(std::string encoded) {
    savedata = std::move(encoded);
    signInThen([this] { pleyService_Save(); });
}

void SavedGames_VKR::playService_And_Load(OnLoaded completion) {
    loadCompFunc = std::move(completion);
    signInThen([this] { pleyService_Load(); });
}

void SavedGames_VKR::loadTestShowUI() {
    const auto logFailure = [](const Service::Error& error) { platform::Log::line(error.message); };
    SineIn_VKR::playServiceConnect_SetCompFunc([=] { Service::inst->showSelection("Hello World!", logFailure); },
                                               logFailure);
}

std::string SavedGames_VKR::GetBytes(std::string_view text) {
    return platform::toUtf16Bytes(text);
}

std::string SavedGames_VKR::GetString(std::string_view bytes) {
    return platform::fromUtf16Bytes(bytes);
}

void SavedGames_VKR::signInThen(std::function<void()> next) {
    const auto signedIn = [this, next = std::move(next)] {
        view_.loginState(State::Succeeded);
        next();
    };
    // The sign-in error is dropped here; the view shows its own fixed text.
    SineIn_VKR::playServiceConnect_SetCompFunc(signedIn, [this](const Service::Error&) { pleyService_Failed(); });
}

void SavedGames_VKR::pleyService_Failed() {
    view_.loginState(State::Failed);
}

void SavedGames_VKR::pleyService_Save() {
    view_.saveState(State::Started);
    Service::inst->open(kSnapshotTitle, true, std::bind_front(&SavedGames_VKR::writeSnapshot, this),
                        saveFailure({19003, 10003}));
}

void SavedGames_VKR::writeSnapshot(Service::Snapshot snapshot) {
    snapshot.contents = GetBytes(savedata);
    snapshot.metadata.description = description();
    snapshot.metadata.playedMilliseconds = playedMilliseconds();
    // A save ends above the progress of the snapshot it opened: 0 becomes 2, and 5 becomes 6.
    snapshot.metadata.progress = std::max<std::int64_t>(snapshot.metadata.progress, 1) + 1;
    Service::inst->commit(
        std::move(snapshot), [this] { End_SaveOK(); }, saveFailure({19001, 10001}));
}

void SavedGames_VKR::End_SaveOK() {
    view_.saveState(State::Succeeded);
}

void SavedGames_VKR::pleyService_Load() {
    view_.loadState(State::Started);
    Service::inst->list(std::bind_front(&SavedGames_VKR::chooseSnapshot, this), loadFailure({912, 212}));
}

// The answer that lists nothing usable carries no error, so there is no number to show.
void SavedGames_VKR::chooseSnapshot(const std::vector<Service::Metadata>& listed) {
    // On a tie the first one listed wins. An empty list gives end, which has to be tested before
    // longest is read.
    const auto longest = std::ranges::max_element(listed, {}, &Service::Metadata::playedMilliseconds);
    if (longest == listed.end() || longest->playedMilliseconds <= 0) return view_.loadState(State::Failed);
    RestoreSnapshot(longest->title);
}

void SavedGames_VKR::RestoreSnapshot(const std::string& title) {
    const auto opened = [this](const Service::Snapshot& snapshot) {
        if (snapshot.contents.empty()) return End_LoadNoData();
        // No state is sent here, so the wall stays up until the completion reports how the restore
        // went.
        loadCompFunc(GetString(snapshot.contents));
    };
    Service::inst->open(title, false, opened, loadFailure({29003, 20003}));
}

void SavedGames_VKR::End_LoadNoData() {
    view_.loadState(State::NoBackup);
}

platform::SavedGames::OnError SavedGames_VKR::saveFailure(ErrorNumbers numbers) {
    return [=, this](const Service::Error& error) { view_.saveState(State::Failed, errorText(numbers, error)); };
}

platform::SavedGames::OnError SavedGames_VKR::loadFailure(ErrorNumbers numbers) {
    return [=, this](const Service::Error& error) { view_.loadState(State::Failed, errorText(numbers, error)); };
}

// With the pair 19003 and 10003, an empty message gives [Error 10003], and the message timeout
// gives [Error 19003] with [timeout] on the next line.
std::string SavedGames_VKR::errorText(ErrorNumbers numbers, const Service::Error& error) {
    if (error.message.empty()) return fmt::format("[Error {}]", numbers.alone);
    return fmt::format("[Error {}]\n[{}]", numbers.withMessage, error.message);
}
