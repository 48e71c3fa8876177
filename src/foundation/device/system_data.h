#pragma once

#include <string>

/// What requests and reports say about the device, which to the game is always an Android phone.
struct SystemData {
    // The servers' codes for the operating systems.
    static constexpr int kIos = 1;
    static constexpr int kAndroid = 2;

    /// What a figure is when the device does not tell it.
    static constexpr int kUnknown = -1;

    [[nodiscard]] static int GetOSInt() { return kAndroid; }
    [[nodiscard]] static std::string GetOSStr();
    /// "Android:" and the SDK level.
    [[nodiscard]] static std::string GetOSInfo();
    [[nodiscard]] static int GetAndroidAPI();
    [[nodiscard]] static int GetiOSVersion() { return kUnknown; }

    [[nodiscard]] static std::string GetDeviceName();
    /// Free storage in megabytes.
    [[nodiscard]] static float GetAkiryouryouMB();

    [[nodiscard]] static bool IsNexoEditor() { return false; }
};
