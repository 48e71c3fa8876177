/*
 * Declares one component that stands behind three listener interfaces, so that levels, items and
 * the shop can reach the running game without knowing its managers. The overrides are private
 * because callers hold the interfaces and not the bridge. The scene supplies the hub, and the
 * destructor withdraws the bridge from the listener pointers that still name it.
 */
#pragma once

#include "platform/scene/component.h"
#include "progression/items/item_listener.h"
#include "progression/shop/shop_listener.h"
#include "progression/stats/parame_listener.h"

// A forward declaration is enough for the pointer, and it keeps the hub's header out of files that
// include this one.
class MainGame;

/// Passes what levels, items and the shop ask of the game on to its managers.
class ProgressionBridge final : public platform::Component,
                                public ParameListener,
                                public ItemListener,
                                public ShopListener {
public:
    ~ProgressionBridge() override;

    // Set by the scene.
    MainGame* mainC = nullptr;

private:
    // Levels.
    bool coinIsUP(const BigDoubleVKR& price) const override;
    void reduceCoinP(const BigDoubleVKR& price) override;
    void appendResetTrace(std::string_view letters) override;
    void setHeroParame(const dataMyPrame& hero) override;
    // The span only borrows the records, so they must stay alive until the call returns.
    void setParame(std::span<const dataMyPrame> soldiers, int changedKind) override;
    void setHeroOkTimes(int heroesAlive) override;
    void setBerserkerKakuritu(float chance) override;
    BigDoubleVKR floorCoin(int floor) const override;
    void activeFloorMinOn(int sealedFloors) override;
    void activeFloorMinAutoSet(int openFloors) override;
    void SkillSettingCheck() override;

    // Items.
    void runBoostsChanged() override;
    void updateUnitsAndFloors() override;
    void updateSkillsAndHub() override;

    // The shop.
    int GetPossibleRecoveryTimes() const override;
    void OnKyuukyokuGetCoin() override;
    void addCoinP(const BigDoubleVKR& coins) override;
    void skillTibiYuusyaOnFunc(float secondsPerFairy) override;
    void AllRecovery() override;
    void getItem46FromShop(int fireSwords) override;
};
