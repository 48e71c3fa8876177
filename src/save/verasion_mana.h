#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The game's version, and the history of the versions that have run on this save.
class VerasionMana {
public:
    static constexpr std::string_view currentVar = "2.0.9";
    /// `currentVar` without its dots.
    static constexpr int currentVarInt = 209;
    /// The review prompt starts afresh when it finds another mark stored.
    static constexpr int rebyuMinVarInt = 200;

    static inline VerasionMana* inst = nullptr;

    /// The first and the highest version played; 0 until `dataSyori` has run.
    int firstVarInt = 0;
    int maxVarInt = 0;

    /// Once: takes over the history and the version of the last reset from the plain keys of older saves.
    void init();
    /// At every launch and after a restore: enters this version in the history, and reads the history.
    void dataSyori();

    [[nodiscard]] static std::string getVerStr();

    /// The entries of a history, up to the first empty one.
    [[nodiscard]] static std::vector<std::string> getList(std::string_view history);
    [[nodiscard]] static std::string getStr(std::span<const std::string> entries);
    /// Like `getStr`, up to the first empty entry.
    [[nodiscard]] static std::string getStringFromArray(std::span<const std::string> t);
    /// 209 for "2.0.9", and 0 for what is no version.
    [[nodiscard]] static int versionNumber(std::string_view version);

private:
    bool initOK = false;
};
