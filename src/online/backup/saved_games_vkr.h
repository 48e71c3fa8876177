#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/saved_games.h"

class CloudSaveLoadViewMana;

/// Carries the encoded backup to and from the saved-games service, and reports each step to the view. The view's wall
/// keeps the title, and so this object, in place until the last answer has come.
class SavedGames_VKR {
public:
    using OnLoaded = std::function<void(const std::string& encoded)>;

    explicit SavedGames_VKR(CloudSaveLoadViewMana& view) : view_(view) {}

    void playService_And_Save(std::string encoded);
    void playService_And_Load(OnLoaded completion);
    /// For trying the service out.
    void loadTestShowUI();

    // A snapshot holds its text as UTF-16.
    [[nodiscard]] static std::string GetBytes(std::string_view text);
    [[nodiscard]] static std::string GetString(std::string_view bytes);

private:
    using Service = platform::SavedGames;

    /// The number shown with the service's message, and the one shown without.
    struct ErrorNumbers {
        int withMessage, alone;
    };

    void signInThen(std::function<void()> next);
    void pleyService_Failed();

    void pleyService_Save();
    void writeSnapshot(Service::Snapshot snapshot);
    void End_SaveOK();

    void pleyService_Load();
    void chooseSnapshot(const std::vector<Service::Metadata>& listed);
    void RestoreSnapshot(const std::string& title);
    void End_LoadNoData();

    [[nodiscard]] Service::OnError saveFailure(ErrorNumbers numbers);
    [[nodiscard]] Service::OnError loadFailure(ErrorNumbers numbers);
    [[nodiscard]] static std::string errorText(ErrorNumbers numbers, const Service::Error& error);

    CloudSaveLoadViewMana& view_;
    std::string savedata;
    OnLoaded loadCompFunc;
};
