#pragma once

#include <span>
#include <string_view>

class BigDoubleVKR;
struct dataMyPrame;

/// The game as `ParameMane` needs it: the purse that pays for levels, and the managers that live by them.
class ParameListener {
public:
    virtual ~ParameListener() = default;

    // The economy.
    [[nodiscard]] virtual bool coinIsUP(const BigDoubleVKR& price) const = 0;
    virtual void reduceCoinP(const BigDoubleVKR& price) = 0;
    virtual void appendResetTrace(std::string_view letters) = 0;

    // The units. The records stay where they are for as long as `ParameMane` lives, and are updated in place.
    virtual void setHeroParame(const dataMyPrame& hero) = 0;
    virtual void setParame(std::span<const dataMyPrame> soldiers, int changedKind) = 0;
    virtual void setHeroOkTimes(int heroesAlive) = 0;
    virtual void setBerserkerKakuritu(float chance) = 0;

    // The floors.
    /// The reward for the floor's first enemy, without chest, item or skill bonus.
    [[nodiscard]] virtual BigDoubleVKR floorCoin(int floor) const = 0;
    virtual void activeFloorMinOn(int sealedFloors) = 0;
    virtual void activeFloorMinAutoSet(int openFloors) = 0;

    // The timed skills.
    virtual void SkillSettingCheck() = 0;
};
