#pragma once

#include <functional>

#include "platform/scene/component.h"

class LoguinBonusPlusWindow;
class MainGame;

/// Offers the daily bonus once in each UTC day, and pays it by the network's time. Days count from 1970.
class LoginBonusMana : public platform::Component {
public:
    using Callback = std::function<void()>;

    // Set by the scene.
    MainGame* mainC = nullptr;
    LoguinBonusPlusWindow* loguinBonusPlusWindow = nullptr;
    /// Stands behind the message that pays an ordinary bonus.
    platform::Node* openChest = nullptr;

    /// Shows the green chest when a new day has begun by the device's clock.
    void UPD();
    /// The green chest has been tapped.
    void LoguinBonusOpenCheckStart();
    void RoguinBounasGetCheck(int mode, double time);

    /// Whether the book of prophecy has turned the bonus into the calendar.
    [[nodiscard]] bool IsPlusBonus() const;

    // These two pay, and show what they have paid.
    void NormalRoguinBonusGetWinStart(int day, Callback onClose);
    void PlusLoginBonusWinStart(int day);

    // These two tell why nothing is paid: it has been already, or there is no network.
    static void NormalRoguinBonusNoGetWinStart(Callback onClose);
    static void NormalRoguinBonusNoNetWinStart();

    // The crystals of the next ordinary bonus, and of the one after it.
    [[nodiscard]] static int getRoguinBounasKyou();
    [[nodiscard]] static int getRoguinBounasAsita();

private:
    static constexpr float kCheckPeriod = 1800;

    void roguinBounasCheck() const;
    /// Writes the day together with its crystals, so that no power cut can keep the one without the other.
    void UpdateLastDay(int day, int crystals) const;

    /// Seconds since the last check. The first comes soon.
    float rouginBounasTime = kCheckPeriod - 4;
};
