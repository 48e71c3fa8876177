/*
 * Checks for stored values and removes them, first dropping any waiting write that would bring the
 * value back.
 */
#include "save/vault/vault_sousa.h"

#include "platform/storage/save_store.h"
#include "save/vault/vault_var_iro.h"

bool VaultSousa::FileCheck(std::string_view key) {
    return platform::SaveStore::current().exists(key);
}

void VaultSousa::Delete(std::string_view key) {
    VaultVarIro::forgetUnwritten(key);
    platform::SaveStore::current().remove(key);
}
