#pragma once

#include <map>
#include <string_view>

#include "save/vault/vault_sousa.h"
#include "save/vault/vault_var_iro.h"

/// The plain-key half of `VaultVarIro`, with a delete that can be switched off.
struct VaultLoad : private VaultVarIro {
    /// `Delete` does nothing while this is 0.
    static inline int loadOn = 1;

    using VaultVarIro::LoadDict;
    using VaultVarIro::LoadDouble;
    using VaultVarIro::LoadDoubleArray;
    using VaultVarIro::LoadFloat;
    using VaultVarIro::LoadInt;
    using VaultVarIro::LoadIntArray;
    using VaultVarIro::LoadString;
    using VaultVarIro::Save;

    [[nodiscard]] static std::map<int, int> LoadDictInt(std::string_view key) { return LoadDict<int, int>(key); }
    [[nodiscard]] static bool fileCheck(std::string_view key) { return VaultSousa::FileCheck(key); }

    static void LoadOn(int t) { loadOn = t; }
    static void Delete(std::string_view key) {
        if (loadOn != 0) VaultSousa::Delete(key);
    }
};
