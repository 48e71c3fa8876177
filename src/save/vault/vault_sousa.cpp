#include "save/vault/vault_sousa.h"

#include "platform/storage/save_store.h"

bool VaultSousa::FileCheck(std::string_view key) {
    return platform::SaveStore::current().exists(key);
}

void VaultSousa::Delete(std::string_view key) {
    platform::SaveStore::current().remove(key);
}
