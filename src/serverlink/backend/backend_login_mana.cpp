/*
 * Sends the login request and handles its reply. A failure is sent again after a fixed delay,
 * without a limit, and a success puts the account's ids in BackendMana before the caller's
 * callback runs. The id and title stay in the object, so a repeat uses the values of the latest
 * Login call. With the game's own custom id, the account that comes back must match the recorded
 * one; otherwise both ids are dropped and the login starts again with a new custom id.
 */
#include "serverlink/backend/backend_login_mana.h"

#include <fmt/format.h>

#include "foundation/debug/debug_mana.h"
#include "foundation/debug/vkr_log.h"
#include "foundation/text/vkr_str.h"
#include "platform/time/tween.h"
#include "serverlink/backend/backend_mana.h"
#include "serverlink/backend/player_id_mana_ext.h"

using platform::Backend;
using platform::Handle;

namespace {

constexpr const char* kUserName = "No Name";
constexpr int kLongestUserName = 24;

}  // namespace

void BackendLoginMana::Login(std::function<void()> SuccessFunc, std::string siteiUUID, std::string titleId) {
    if (DebugMana::isOn(&DebugMana::isDisabaleBackend)) return;
    this->SuccessFunc = std::move(SuccessFunc);
    this->siteiUUID = std::move(siteiUUID);
    this->titleId = std::move(titleId);
    send();
}

void BackendLoginMana::send() {
    // The handle is tested before use, so a reply that comes after this object is gone does
    // nothing.
    const auto succeeded = [self = Handle(this)](const Backend::Account& result) {
        if (self) self->OnLoginSuccess(result);
    };
    const auto failed = [self = Handle(this)](const Backend::Error& error) {
        if (self) self->OnLoginFailure(error);
    };
    Backend::current().login(titleId, siteiUUID.empty() ? _PlayerIDMana.GetUID() : siteiUUID, succeeded, failed);
}

void BackendLoginMana::OnLoginSuccess(const Backend::Account& result) {
    // DeleteUID forgets the recorded account as well, so the next reply has nothing to differ from
    // and is accepted. An id supplied by the caller skips the check and its account is not
    // recorded.
    if (siteiUUID.empty() && !recordAccount(result.accountId)) {
        VKRLog::Backend("エラー:BackendUIDが重複 - UUID作成リトライ", VKRLog::kError);
        _PlayerIDMana.DeleteUID();
        send();
        return;
    }
    BackendMana::entityId = result.entityId;
    BackendMana::entityType = result.entityType;
    BackendMana::BackendId = result.accountId;
    CheckUserName(result);
    if (SuccessFunc) SuccessFunc();
}

bool BackendLoginMana::recordAccount(const std::string& accountId) {
    // A copy from before SetBackendUID, because the result depends on the earlier state: with
    // nothing recorded, whichever account comes back is taken.
    const std::string recorded = _PlayerIDMana.GetBackendUID();
    if (recorded.empty()) _PlayerIDMana.SetBackendUID(accountId);
    return recorded.empty() || recorded == accountId;
}

void BackendLoginMana::OnLoginFailure(const Backend::Error& error) {
    VKRLog::Backend(fmt::format("Backend login failed. {} error.HttpCode:{} error.ErrorType:{}", error.report,
                                error.httpStatus, error.code),
                    VKRLog::kError);
    DelayReLogin();
}

void BackendLoginMana::DelayReLogin() {
    platform::delayedCall(kRetryDelay, [self = Handle(this)] {
        if (self) self->send();
    });
}

void BackendLoginMana::CheckUserName(const Backend::Account& result) {
    if (DebugMana::isOn(&DebugMana::isDisabaleBackendUpload)) return;
    if (result.displayName.value_or("").find(kUserName) == std::string::npos) SetUserName(kUserName);
}

void BackendLoginMana::SetUserName(const std::string& userName) {
    const std::string name = VKRStr::MaxSubstring(userName, kLongestUserName);
    VKRLog::Backend("SetUserName:" + name);
    Backend::current().setDisplayName(
        name, [] { VKRLog::Backend("SetUserName:Success"); },
        [](const Backend::Error& error) { VKRLog::Backend("SetUserName:Error:" + error.code, VKRLog::kError); });
}
