#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The platform's sign-in and its store of named snapshots. Each call answers exactly once, in a later frame.
class SavedGames {
public:
    static inline SavedGames* inst = nullptr;

    struct Error {
        std::string message;  ///< Empty when the service gives none.
    };

    struct Metadata {
        std::string title;
        std::string description;
        std::int64_t playedMilliseconds = 0;
        std::int64_t progress = 0;
    };

    struct Snapshot {
        Metadata metadata;
        std::string contents;
    };

    template <class Result>
    using OnResult = std::function<void(Result)>;
    using OnDone = std::function<void()>;
    using OnError = std::function<void(const Error&)>;

    virtual ~SavedGames() = default;

    [[nodiscard]] virtual bool hasLastAccount() const = 0;
    /// Fails where the player would have to be asked.
    virtual void signInSilently(OnDone, OnError) = 0;
    virtual void signIn(OnDone, OnError) = 0;

    virtual void list(OnResult<std::vector<Metadata>>, OnError) = 0;
    /// Of conflicting versions, the last known good one. With `create`, a missing snapshot opens empty.
    virtual void open(const std::string& title, bool create, OnResult<Snapshot>, OnError) = 0;
    virtual void commit(Snapshot snapshot, OnDone, OnError) = 0;

    /// The service's own screen for browsing the snapshots.
    virtual void showSelection(const std::string& heading, OnError) = 0;
};

}  // namespace platform
