#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/math.h"
#include "platform/scene/world_values.h"

namespace platform {

enum class SystemLanguage {
    Japanese,
    English,
    ChineseSimplified,
    ChineseTraditional,
    Korean,
    Spanish,
    Indonesian,
    French,
    Other,
};

/// Such as "ChineseSimplified".
[[nodiscard]] std::string_view nameOf(SystemLanguage language);

/// The phone that the game sees: an upright Android device of unknown SDK level, whose screen never sleeps or turns.
class Device {
public:
    /// In device pixels.
    static constexpr glm::ivec2 kSize{540, 960};
    static constexpr float kDotsPerInch = 240;
    static constexpr int kSdkLevel = -1;

    /// The pixel grid in which the game sees the screen. Drawing is at the window's own density whatever this is.
    [[nodiscard]] static glm::ivec2 screenSize() { return screenSize_; }
    static void setResolution(glm::ivec2 size) { screenSize_ = size; }
    [[nodiscard]] static Rect safeArea() { return Rect::between({0, 0}, Vec2{screenSize_}); }

    [[nodiscard]] static SystemLanguage language();
    /// Seconds by which local time is ahead of UTC now.
    [[nodiscard]] static int utcOffset();

    [[nodiscard]] static std::string name();
    [[nodiscard]] static std::string model();
    [[nodiscard]] static std::string operatingSystem();
    [[nodiscard]] static int memoryMegabytes();
    /// On the volume of the data folder.
    [[nodiscard]] static std::optional<float> freeStorageMegabytes();

    /// Opens an http or https link in the browser, and refuses anything else.
    static bool openUrl(std::string_view url);
    [[nodiscard]] static bool isWebLink(std::string_view url);

    /// Ends the app cleanly after this frame.
    static void requestQuit() { quitRequested_ = true; }
    /// For the host: whether the game has asked to quit since the last call.
    [[nodiscard]] static bool takeQuitRequest() { return std::exchange(quitRequested_, false); }

    // Set by the host.
    static inline std::string locale;  ///< Such as "ja_JP.UTF-8".
    static inline std::filesystem::path dataFolder;
    static inline bool networkReachable = true;
    static inline std::function<void(const std::string& url)> browser;
    static inline std::function<void(const std::string& text)> clipboard;

private:
    static inline glm::ivec2 screenSize_ = kSize;
    static inline bool quitRequested_ = false;
    /// The game lowers the grid and asks to quit for the world that it runs in.
    static inline WorldValues ofTheGame_{screenSize_, quitRequested_};
};

}  // namespace platform
