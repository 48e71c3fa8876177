#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {
class Label;
}  // namespace platform
class MainParameMana;

/// The panel beside the item list that names this run's boosted items, and sells a new draw of them.
class ItemKobetuEffectSetumeiOnDownItemListWindow : public platform::Component {
public:
    // Set by the scene.
    MainParameMana* mainParaMana = nullptr;
    platform::Label* setumeiRtx = nullptr;

    /// Shows the panel if the player has boosts at all.
    void OpenCheck();
    void Close();

    /// Explains the boosts and offers the re-roll.
    void BUTTON_Option();

private:
    void onFrame() override;

    [[nodiscard]] bool canReroll() const;
    void reroll();

    std::string fastStr;       ///< The text that stands.
    std::string plusAnimeStr;  ///< What is being typed in after it.
    float time = 0;            ///< Seconds of typing.
};
