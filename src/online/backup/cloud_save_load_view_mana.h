#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/backup/transfer_times.h"
#include "platform/scene/component.h"

class TitleCommonBlackBackWall;
class TitlePopWindow;

/// Shows that a backup or a restore is running, and how it has ended.
class CloudSaveLoadViewMana : public platform::Component {
public:
    enum class State {
        Started = 0,
        Succeeded = 3,
        Failed = 4,
        // Only of a restore.
        NoBackup = 6,
        Broken = 9,
        TooNew = 20,
        Declined = 33,
    };

    // Set by the scene.
    TitlePopWindow* titlePopWindow = nullptr;
    TitleCommonBlackBackWall* titleCommonBlackBackWall = nullptr;

    /// Puts up the wall, which stays until a result has been dismissed.
    void startState(TransferTimes::Kind kind);
    void backWallEnd();

    void loginState(State state);
    void saveState(State state, std::string_view message = {});
    void loadState(State state, std::string_view message = {});

private:
    void onFrame() override;

    void showResult(std::string_view text, float height);
    [[nodiscard]] std::string progressText() const;

    /// What is running.
    std::optional<TransferTimes::Kind> textType;
    float textAnimeTime = 0;
    std::size_t textAnimeNum = 0;
};
