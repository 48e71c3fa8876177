#pragma once

#include <optional>

#include "screens/framework/ext_window.h"

namespace platform {
class Label;
}
class AndroidEscapeFunc;

/// Asks whether to quit the game.
class GameEndKakuninWindow : public ExtWindow {
public:
    // Set by the scene.
    AndroidEscapeFunc* _AndroidEscapeFunc = nullptr;
    platform::Label* setumeiText = nullptr;
    platform::Label* yesButtonText = nullptr;
    platform::Label* noButtonText = nullptr;

    void Open() override;
    void Close() override;

    /// The window stays open until the game is gone.
    void BUTTON_endKakuninYES();
    void BUTTON_endKakuninNO() { Close(); }

private:
    /// The language in which the labels were last written.
    std::optional<int> tempLangeCountry;
};
