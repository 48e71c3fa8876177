#pragma once

#include <vector>

#include "play/skills/player_skill_one.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

class MainGame;

/// The four timed skills: doping, gold rain, warp and ultimate summon. Until play starts there are none.
class PlayerSkillMana {
public:
    static constexpr int kSkillCount = 4;

    /// Finds the hub and the HUD's no-network notice.
    void NexoStart(MainGame& hub);
    void GameStartInit();
    void UPD();
    void GameReset();

    /// The action of a skill's button.
    void SkillRun(int skillID);
    /// Reads the items that lengthen the runs and shorten the cooldowns.
    void UpdateItem();
    /// Grants or takes each skill by the level of its upgrade.
    void SkillSettingCheck();
    /// The shop's skill recovery.
    void AllRecovery();

    /// Whether any skill is running.
    [[nodiscard]] bool IsActiveSkill() const;
    /// The number of skills that a recovery would help.
    [[nodiscard]] int GetPossibleRecoveryTimes() const;

private:
    void onSkillRun(int skillID) const;
    void onSkillEnd(int skillID, PlayerSkillOne::SkillMode previous, PlayerSkillOne::SkillMode next) const;
    void updateNotice();
    [[nodiscard]] bool isAnyBusy() const;

    MainGame* mainC = nullptr;
    platform::Node* notice_ = nullptr;
    platform::Label* noticeText_ = nullptr;
    std::vector<PlayerSkillOne> skills_;
};
