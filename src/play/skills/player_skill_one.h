#pragma once

#include <functional>

class TopUI_SkillButtonOne;

/// One timed skill: ready, running, then cooling down. Its state lives in record 81, so it goes on across restarts.
class PlayerSkillOne {
public:
    /// The numbers are stored in saves.
    enum class SkillMode {
        Non = 0,             ///< Nothing stored yet.
        未取得 = 1,          ///< Not acquired.
        待機中 = 2,          ///< Ready.
        実行中 = 3,          ///< Running.
        回復中 = 4,          ///< Cooling down.
        実行中回復予定 = 5,  ///< Running, and will need no cooldown.
    };

    int PlayerSkillID = 0;
    TopUI_SkillButtonOne* skillButton = nullptr;
    /// Start and end the effect.
    std::function<void()> skillRun;
    std::function<void(SkillMode previous, SkillMode next)> skillEnd;
    /// In seconds, before the items' factors.
    float runTimeMax = 0;
    float recoveryTimeMax = 0;
    float Item_RunTimeMax = 1;
    float Item_RecoveryTimeMax = 1;

    /// Takes up the saved state, and puts the effect of a running skill back in force.
    void GameStart();
    void UPD();
    /// Level 0 takes the skill away; any other makes a new one ready.
    void SettingLV(int level);
    /// Starts a skill that is ready.
    void ON();
    /// Spares the skill its present or coming cooldown.
    void clearCooldown();

    [[nodiscard]] SkillMode mode() const { return currentMode; }
    [[nodiscard]] bool isRunning() const {
        return currentMode == SkillMode::実行中 || currentMode == SkillMode::実行中回復予定;
    }
    /// Running or cooling down.
    [[nodiscard]] bool isBusy() const { return isRunning() || currentMode == SkillMode::回復中; }
    /// Seconds since the start, through the cooldown, as of the last step.
    [[nodiscard]] double runningTime() const;

private:
    void RECOVERY();
    void WAIT() { rest(SkillMode::待機中); }
    void OFF_END() { rest(SkillMode::未取得); }
    void rest(SkillMode next);
    void setMode(SkillMode next);
    void TimeChangeModeCheck();
    /// Counts the real time since the last step.
    void step();
    /// The running time, caught up with the clocks. The device's can end a run, but never counts for a cooldown.
    double GetRunningTime();

    [[nodiscard]] float runLength() const { return runTimeMax * Item_RunTimeMax; }
    /// Seconds from the start to the end of the cooldown.
    [[nodiscard]] float cycleLength() const { return runLength() + recoveryTimeMax * Item_RecoveryTimeMax; }
    [[nodiscard]] float secondsLeft() const;

    void setRunningTime(double seconds);
    /// Unix seconds by the network clock; negative for none.
    [[nodiscard]] double netStartTime() const;
    void setNetStartTime(double time);

    SkillMode currentMode = SkillMode::Non;
    /// The real time of the last step.
    double tempReal = 0;
};
