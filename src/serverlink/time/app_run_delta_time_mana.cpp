/*
 * Keeps the last run's network stamp in memory while new saves overwrite the stored one.
 * GameStartInit starts a task that waits for the network clock, copies the stored stamp and sets
 * isLoadEnd, which both SaveFromAllSave and GetDeltaTime check first.
 */
#include "serverlink/time/app_run_delta_time_mana.h"

#include "save/records/data_v_iro81_wrapper.h"
#include "serverlink/time/get_time_ver2.h"

namespace {

double AppLastNetTime() {
    return DataVIro81Wrapper::GetSin50(DataVIro81Wrapper::Sin::AppLastNetTime);
}

}  // namespace

void AppRunDeltaTimeMana::GameStartInit() {
    inst = this;
    platform::run(takeOver(this));
}

platform::Task AppRunDeltaTimeMana::takeOver(platform::Handle<AppRunDeltaTimeMana> self) {
    co_await platform::until(GetTIMEVer2::IsGetNetSuccess);
    // The object may be destroyed during the wait, and the handle then tests false.
    if (!self) co_return;
    if (AppLastNetTime() > 0) self->parentAppLastNetTime = AppLastNetTime();
    self->isLoadEnd = true;
}

void AppRunDeltaTimeMana::SaveFromAllSave() const {
    if (isLoadEnd)
        DataVIro81Wrapper::SetSin50_NotSave(DataVIro81Wrapper::Sin::AppLastNetTime, GetTIMEVer2::GetUnixTimeStamp());
}

double AppRunDeltaTimeMana::GetDeltaTime(double nowUnixTimeStamp) const {
    if (!isLoadEnd || nowUnixTimeStamp <= 0 || AppLastNetTime() <= 0) return -1;
    return nowUnixTimeStamp - parentAppLastNetTime;
}

double AppRunDeltaTimeMana::GetDeltaTime() const {
    return GetDeltaTime(GetTIMEVer2::GetUnixTimeStamp());
}
