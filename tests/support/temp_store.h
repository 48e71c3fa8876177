#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/storage/save_store.h"

/// A fresh folder that is removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quenvale-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// An empty save store that is the current one while it lives: `store->write("crystal", 5)`.
class TempStore {
public:
    static constexpr std::string_view kPassword = "TestPassword0123";

    platform::SaveStore* operator->() { return &store_; }
    platform::SaveStore& operator*() { return store_; }

    /// Stores a value as an earlier launch would have.
    void put(std::string_view id, platform::StoredValue value) {
        if (!store_.write(id, std::move(value))) throw std::runtime_error("Cannot write " + std::string(id));
    }

    /// The value on disk; throws when there is none of that type.
    template <class T>
    [[nodiscard]] T get(std::string_view id) const {
        platform::Stored<T> stored = store_.readAs<T>(id);
        if (!stored) throw std::runtime_error("Cannot read " + std::string(id));
        return stored.value;
    }

    /// A file's bytes; throws when it cannot be read.
    [[nodiscard]] std::string bytes(std::string_view file) const {
        std::optional<std::string> read = platform::readWholeFile(store_.folder() / file);
        if (!read) throw std::runtime_error("Cannot read " + std::string(file));
        return std::move(*read);
    }

    /// Changes a file behind the store's back.
    void setBytes(std::string_view file, std::string_view bytes) {
        std::ofstream(store_.folder() / file, std::ios::binary) << bytes;
    }

    /// Flips one bit in the middle of a file.
    void damage(std::string_view file) {
        std::string changed = bytes(file);
        changed[changed.size() / 2] ^= 1;
        setBytes(file, changed);
    }

private:
    TempFolder root_;
    platform::SaveStore store_{root_.path() / "save", kPassword};
};
