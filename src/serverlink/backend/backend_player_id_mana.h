#pragma once

#include "serverlink/backend/player_id_mana_ext.h"

/// Keeps the backend's ids in record 81, so that they travel with a backup.
class BackendPlayerIDMana final : public PlayerIDManaExt {
public:
    void DeleteUID() override;
    std::string GetUID() override;
    [[nodiscard]] std::string GetBackendUID() const override;
    void SetBackendUID(const std::string& id) override;
};
