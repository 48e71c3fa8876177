/*
 * Stores each snapshot as a JSON file in one folder and reports results through callbacks in a
 * later frame. The public methods only queue work with later(). When update() runs the queue, the
 * work touches the files and then calls the success callback, or throws an Error that ends up in
 * onError. Snapshots are not cached, so a file changed from outside shows at the next read.
 */
#include "standins/saved_games/folder_saved_games.h"

#include <algorithm>
#include <utility>

#include "platform/codec/base64.h"
#include "platform/codec/digest.h"
#include "platform/codec/json.h"
#include "platform/host/device.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace standins {
namespace {

namespace fs = std::filesystem;
using platform::Json;
using Error = platform::SavedGames::Error;
using Snapshot = platform::SavedGames::Snapshot;

constexpr std::string_view kExtension = ".snapshot";
constexpr std::uintmax_t kLargestFile = 4 << 20;
const Error kUnreadable{"The snapshot cannot be read"};

std::string encode(const Snapshot& snapshot) {
    // Binds the metadata by position, in the same order in which read() fills it, so a change to
    // those members must reach both functions.
    const auto& [title, description, played, progress] = snapshot.metadata;
    const Json json = Json::object({{"title", title},
                                    {"description", description},
                                    {"playedMilliseconds", played},
                                    {"progress", progress},
                                    {"contents", platform::toBase64(snapshot.contents)}});
    return json.dump(2);
}

std::optional<Snapshot> read(const fs::path& file) {
    std::error_code error;
    // On failure file_size gives the largest uintmax_t, so a missing file is turned away here
    // along with one above 4 MiB.
    if (fs::file_size(file, error) > kLargestFile) return std::nullopt;
    const Json json = Json::parse(platform::readWholeFile(file).value_or("")).value_or(Json());

    const auto title = json["title"].string();
    const auto played = json["playedMilliseconds"].int64();
    const auto progress = json["progress"].int32();
    // A question mark is not base64, so absent contents do not pass for empty ones.
    const auto contents = platform::fromBase64(json["contents"].string().value_or("?"));
    if (!title || !played || !progress || !contents) return std::nullopt;
    return Snapshot{{*title, json["description"].string().value_or(""), *played, *progress}, *contents};
}

void check(const std::error_code& error) {
    if (error) throw Error{error.message()};
}

}  // namespace

FolderSavedGames::FolderSavedGames(fs::path folder) : Service(Phase::Answers), folder_(std::move(folder)) {}

void FolderSavedGames::signInSilently(OnDone onDone, OnError onError) {
    later(
        [=, this] {
            // The folder's existence is the record of an earlier sign-in, since signedIn_ starts
            // false in each new object.
            if (std::error_code ignored; !fs::is_directory(folder_, ignored)) throw Error{"Nobody has signed in yet"};
            signedIn_ = true;
            onDone();
        },
        std::move(onError));
}

void FolderSavedGames::signIn(OnDone onDone, OnError onError) {
    later(
        [=, this] {
            std::error_code error;
            // A folder that already exists is no error, so signing in again succeeds.
            fs::create_directories(folder_, error);
            check(error);
            signedIn_ = true;
            onDone();
        },
        std::move(onError));
}

void FolderSavedGames::list(OnResult<std::vector<Metadata>> onResult, OnError onError) {
    later(
        [=, this] {
            std::vector<Metadata> found;
            bool anyUnreadable = false;
            std::error_code error;
            // If the folder cannot be opened, the iterator equals the end and the loop is skipped;
            // the check after it then reports the error.
            for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
                if (entry.path().extension() != kExtension) continue;
                if (auto snapshot = read(entry.path())) {
                    found.push_back(std::move(snapshot->metadata));
                } else {
                    anyUnreadable = true;
                }
            }
            check(error);
            // Unreadable files are passed over while at least one can be read: two good and one
            // damaged give two entries. Only damaged ones give an error, and an empty folder gives
            // an empty list.
            if (found.empty() && anyUnreadable) throw kUnreadable;
            std::ranges::sort(found, {}, &Metadata::title);
            onResult(std::move(found));
        },
        std::move(onError));
}

void FolderSavedGames::open(const std::string& title, bool create, OnResult<Snapshot> onResult, OnError onError) {
    later(
        [=, this] {
            std::optional<Snapshot> snapshot = read(fileOf(title));
            if (!snapshot && !create) throw kUnreadable;
            onResult(snapshot.value_or(Snapshot{{title}}));
        },
        std::move(onError));
}

void FolderSavedGames::commit(Snapshot snapshot, OnDone onDone, OnError onError) {
    later(
        [=, this] {
            check(platform::replaceFile(fileOf(snapshot.metadata.title), encode(snapshot)));
            onDone();
        },
        std::move(onError));
}

void FolderSavedGames::showSelection(const std::string& /*heading*/, OnError onError) {
    later([] { throw Error{"A folder has no selection screen"}; }, std::move(onError));
}

// The network is tested when the work runs, not when it is queued. Exceptions other than Error
// pass through to the guarded call in update().
void FolderSavedGames::later(std::function<void()> work, OnError onError) {
    pending_.emplace_back([work = std::move(work), onError = std::move(onError)] {
        try {
            if (!platform::Device::networkReachable) throw Error{"The network is out of reach"};
            work();
        } catch (const Error& error) {
            onError(error);
        }
    });
}

void FolderSavedGames::update() {
    // Takes the queue out before running it, so a callback may queue more work without disturbing
    // this loop; that work waits for the next update.
    for (const auto& answer : std::exchange(pending_, {})) platform::guarded(answer);
}

// By its digest, so that no title can steer the path.
fs::path FolderSavedGames::fileOf(const std::string& title) const {
    // The title cannot be recovered from the digest, which is why encode() writes it into the file
    // and list() has to read every snapshot.
    return folder_ / platform::md5Hex(title).append(kExtension);
}

}  // namespace standins
