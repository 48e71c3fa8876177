#pragma once

#include <functional>
#include <string>

#include "platform/scene/handle.h"
#include "platform/services/backend.h"

class PlayerIDManaExt;

/// Logs in to the backend by custom id, and tries again every eight seconds until that succeeds.
class BackendLoginMana : public platform::Object {
public:
    static constexpr float kRetryDelay = 8;

    explicit BackendLoginMana(PlayerIDManaExt& ids) : _PlayerIDMana(ids) {}

    /// An empty `siteiUUID` means the game's own custom id.
    void Login(std::function<void()> SuccessFunc, std::string siteiUUID, std::string titleId);

    /// Sends the first 24 characters.
    static void SetUserName(const std::string& userName);

private:
    void send();
    void OnLoginSuccess(const platform::Backend::Account& result);
    void OnLoginFailure(const platform::Backend::Error& error);
    void DelayReLogin();

    /// False when the custom id has led to another account than the one that this save recorded.
    bool recordAccount(const std::string& accountId);
    static void CheckUserName(const platform::Backend::Account& result);

    PlayerIDManaExt& _PlayerIDMana;
    std::function<void()> SuccessFunc;
    std::string siteiUUID;
    std::string titleId;
};
