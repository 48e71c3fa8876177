#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/scene/service.h"
#include "platform/services/saved_games.h"

namespace standins {

/// Keeps snapshots as files in a folder, which stands for the account; a synced folder carries them to another machine.
/// Like the service that it stands for, it fails while the network is out of reach.
class FolderSavedGames final : public platform::SavedGames, private platform::Service {
public:
    explicit FolderSavedGames(std::filesystem::path folder);

    [[nodiscard]] bool hasLastAccount() const override { return signedIn_; }
    void signInSilently(OnDone, OnError) override;
    void signIn(OnDone, OnError) override;

    void list(OnResult<std::vector<Metadata>>, OnError) override;
    void open(const std::string& title, bool create, OnResult<Snapshot>, OnError) override;
    void commit(Snapshot snapshot, OnDone, OnError) override;

    /// There is no such screen, so this always fails.
    void showSelection(const std::string& heading, OnError) override;

private:
    /// `work` runs in the next frame, and throws an Error to fail.
    void later(std::function<void()> work, OnError onError);
    void update() override;

    [[nodiscard]] std::filesystem::path fileOf(const std::string& title) const;

    std::filesystem::path folder_;
    std::vector<std::function<void()>> pending_;
    bool signedIn_ = false;
};

}  // namespace standins
