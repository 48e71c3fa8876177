#pragma once

class BigDoubleVKR;

/// The game as the crystal shop needs it, to price its offers and to deliver them.
class ShopListener {
public:
    virtual ~ShopListener() = default;

    /// The reward for the floor's first enemy, without chest, item or skill bonus.
    [[nodiscard]] virtual BigDoubleVKR floorCoin(int floor) const = 0;
    /// The number of timed skills that are running or cooling down.
    [[nodiscard]] virtual int GetPossibleRecoveryTimes() const = 0;

    /// Plays the shower of coins.
    virtual void OnKyuukyokuGetCoin() = 0;
    virtual void addCoinP(const BigDoubleVKR& coins) = 0;
    /// Starts the fairy summon.
    virtual void skillTibiYuusyaOnFunc(float secondsPerFairy) = 0;
    virtual void AllRecovery() = 0;
    virtual void getItem46FromShop(int fireSwords) = 0;
};
