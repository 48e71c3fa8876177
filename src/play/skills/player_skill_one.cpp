/*
 * Runs one skill's cycle from ready through running and cooling down back to ready. Mode, running
 * time and network start time are kept in the save records, so GameStart can pick up where play
 * left off. The running time counts on from the start of the run through the cooldown, and goes
 * back to zero only in ON and rest. UPD advances it in steps, and TimeChangeModeCheck turns it
 * into mode changes, which reach the owner through skillEnd.
 */
#include "play/skills/player_skill_one.h"

#include <algorithm>

#include "foundation/util/vkr_time.h"
#include "platform/time/clock.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/top_ui_skill_button_one.h"
#include "serverlink/time/get_time_ver2.h"

using platform::Clock;

namespace {

using Saved = DataVIro81Wrapper;
using SkillMode = PlayerSkillOne::SkillMode;

constexpr double kStepSeconds = 0.2;
constexpr double kNoTime = -1;

SkillMode modeFromSave(double stored) {
    // Checked before the cast, since converting a double outside int's range is undefined. A
    // stored 7 gives Non.
    const bool known = stored >= 0 && stored <= static_cast<int>(SkillMode::実行中回復予定);
    return known ? static_cast<SkillMode>(static_cast<int>(stored)) : SkillMode::Non;
}

}  // namespace

void PlayerSkillOne::GameStart() {
    currentMode = modeFromSave(Saved::GetSin50(Saved::Sin::PlayerSkill_Mode[PlayerSkillID]));
    tempReal = Clock::realTime();
    TimeChangeModeCheck();
    if (isRunning()) skillRun();
}

void PlayerSkillOne::UPD() {
    if (isBusy()) {
        if (Clock::realTime() - tempReal < kStepSeconds) return;
        step();
    }
    skillButton->UPD(currentMode, secondsLeft());
}

void PlayerSkillOne::step() {
    const double now = Clock::realTime();
    setRunningTime(runningTime() + (now - tempReal));
    tempReal = now;

    // A skill that began without the network clock is tied to it as soon as it runs.
    if (netStartTime() <= 0) {
        // If 12 seconds have run when the network clock reads 1000, the start is set to 988.
        if (const double netNow = GetTIMEVer2::GetUnixTimeStamp(); netNow >= 0) setNetStartTime(netNow - runningTime());
    }
    TimeChangeModeCheck();
}

void PlayerSkillOne::TimeChangeModeCheck() {
    // Each test reads the mode afresh, so one call can cover a long absence: with a 30-second run
    // and a 600-second cooldown, 700 seconds lead from running through cooling down to ready.
    if (currentMode == SkillMode::実行中回復予定 && GetRunningTime() > runLength()) WAIT();
    if (currentMode == SkillMode::実行中 && GetRunningTime() > runLength()) RECOVERY();
    if (currentMode == SkillMode::回復中 && GetRunningTime() > cycleLength()) WAIT();
}

double PlayerSkillOne::GetRunningTime() {
    const double start = netStartTime();
    if (start < 0) return runningTime();

    if (const double netNow = GetTIMEVer2::GetUnixTimeStamp(); netNow >= 0) {
        setRunningTime(std::max(runningTime(), netNow - start));
    } else if (isRunning() && runningTime() < runLength()) {
        // The device clock can carry a run at most one second past its end, which is enough to
        // finish it: of a 600-second cooldown, 599 remain however far ahead that clock is. The
        // lower bound keeps a clock set back from undoing progress.
        setRunningTime(std::clamp(VKRTime::GetNowTime() - start, runningTime(), runLength() + 1.0));
    }
    return runningTime();
}

float PlayerSkillOne::secondsLeft() const {
    if (!isBusy()) return 0;
    const double end = isRunning() ? runLength() : cycleLength();
    return static_cast<float>(std::max(end - runningTime(), 0.0));
}

void PlayerSkillOne::SettingLV(int level) {
    if (level == 0) {
        OFF_END();
    } else if (currentMode == SkillMode::Non || currentMode == SkillMode::未取得) {
        WAIT();
    }
}

void PlayerSkillOne::ON() {
    if (currentMode != SkillMode::待機中) return;
    setMode(SkillMode::実行中);
    setRunningTime(0);
    setNetStartTime(GetTIMEVer2::GetUnixTimeStamp());
    // Nothing updates this while the skill is idle, so without the reset the idle time would count
    // as running time.
    tempReal = Clock::realTime();
    skillRun();
}

void PlayerSkillOne::clearCooldown() {
    if (currentMode == SkillMode::実行中) setMode(SkillMode::実行中回復予定);
    if (currentMode == SkillMode::回復中) WAIT();
}

void PlayerSkillOne::RECOVERY() {
    const SkillMode previous = currentMode;
    setMode(SkillMode::回復中);
    skillEnd(previous, currentMode);
}

void PlayerSkillOne::rest(SkillMode next) {
    const SkillMode previous = currentMode;
    setMode(next);
    setRunningTime(0);
    setNetStartTime(kNoTime);
    // Comes after the mode is stored, because the owner's callback asks which skills are still
    // busy.
    skillEnd(previous, next);
    skillButton->UPD(next, 0);
}

void PlayerSkillOne::setMode(SkillMode next) {
    currentMode = next;
    Saved::SetSin50_NotSave(Saved::Sin::PlayerSkill_Mode[PlayerSkillID], static_cast<int>(next));
}

double PlayerSkillOne::runningTime() const {
    return Saved::GetSin50(Saved::Sin::PlayerSkill_RunningTime[PlayerSkillID]);
}

void PlayerSkillOne::setRunningTime(double seconds) {
    Saved::SetSin50_NotSave(Saved::Sin::PlayerSkill_RunningTime[PlayerSkillID], seconds);
}

double PlayerSkillOne::netStartTime() const {
    return Saved::GetSin50(Saved::Sin::PlayerSkill_NetUnixTimeStamp[PlayerSkillID]);
}

void PlayerSkillOne::setNetStartTime(double time) {
    Saved::SetSin50_NotSave(Saved::Sin::PlayerSkill_NetUnixTimeStamp[PlayerSkillID], time);
}
