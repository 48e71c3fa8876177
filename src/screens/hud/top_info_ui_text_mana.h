#pragma once

#include "foundation/numbers/big_double_vkr.h"
#include "platform/scene/component.h"

namespace platform {
class Label;
}
class EnemyFloorManager;
class MainGame;

/// The top bar's counters. The coins roll towards their true value.
class TopInfoUITextMana : public platform::Component {
public:
    // Set by the scene.
    MainGame* mainC = nullptr;
    EnemyFloorManager* enemyFloorMane = nullptr;
    platform::Label* CoinText = nullptr;
    platform::Label* BestFloorText = nullptr;
    platform::Label* HeroTimesText = nullptr;
    platform::Label* SoldierTimesText = nullptr;
    platform::Label* HuinTimesText = nullptr;

    /// The live value that the coin counter follows.
    const BigDoubleVKR* tcoinVKR = nullptr;

    /// `t` must outlive the counter.
    void SetCoin(const BigDoubleVKR& t) { tcoinVKR = &t; }
    void SetCoin(BigDoubleVKR&&) = delete;
    /// In red once `times` has reached the limit, `syoukan`.
    void SetHeroTimes(int times, int syoukan);

    // These three ignore a negative number.
    void SetSoldierTimes(int times);
    /// Also tells the automatic seal and the launch bonus, and now and then asks for a save.
    void SetBestFloor(int times);
    void SetHuinTimes(int times);

    // -1 until one has been shown.
    [[nodiscard]] int GetVisibleTextBestFloor() const { return tBestFloor; }
    [[nodiscard]] int GetVisibleTextHuinTimes() const { return tempHuinTimes; }

    /// One step of the coin roll: most of the way, and a coin more so that it arrives.
    [[nodiscard]] static BigDoubleVKR rolled(BigDoubleVKR shown, const BigDoubleVKR& target);

private:
    void onFrame() override;

    BigDoubleVKR tcoindispleyVKR;
    float coinUpdateTime = 0;
    int tBestFloor = -1;
    int tempHuinTimes = -1;
};
