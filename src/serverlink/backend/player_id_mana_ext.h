#pragma once

#include <string>

/// Where the login keeps its two ids: the custom id that it logs in with, and the account id that this led to.
class PlayerIDManaExt {
public:
    virtual ~PlayerIDManaExt() = default;

    /// Forgets both.
    virtual void DeleteUID() = 0;
    /// The custom id, made when there is none. It is the account's only credential, so it is never logged.
    virtual std::string GetUID() = 0;

    /// Empty when none is recorded.
    [[nodiscard]] virtual std::string GetBackendUID() const = 0;
    /// Saves at once.
    virtual void SetBackendUID(const std::string& id) = 0;
};
