#pragma once

#include <filesystem>

#include "platform/scene/component.h"

namespace platform {
class Button;
class Fields;
class Label;
class TextField;
}  // namespace platform

/// The options' page on which the player reports a bug. A report of some length takes the save files along.
class HuguaiHoukokuNet : public platform::Component {
public:
    // Set by the scene.
    platform::Label* setumeiText = nullptr;
    platform::Label* sousinButtonText = nullptr;
    platform::Label* timeCheckText = nullptr;
    platform::Label* result = nullptr;
    platform::TextField* inputField = nullptr;
    platform::Button* sousinButton = nullptr;

    /// Clears the page.
    void houkokuOpen();
    /// Sends the report; once for each opening.
    void sousin();

private:
    void onStart() override;
    void onFrame() override;

    /// Shows both clocks to a player whose device has been caught with the wrong time.
    void TimeUPD() const;
    [[nodiscard]] bool zipSaveFolder() const;
    void receive(const platform::Fields* reply) const;
    void deleteZip() const;

    float time = 0;  ///< Seconds since the clocks were written.
    std::filesystem::path filePass;
};
