#include "foundation/debug/debug_func_mana.h"

#include "foundation/debug/debug_mana.h"
#include "save/records/data_v_iro81_wrapper.h"

void DebugFuncMana::BUTTON_Debug_NetTest() {
    // TODO: WWWMana::POST {"s_key": the debug-test key} to VKRURL's debug-test endpoint with bomIssue 1;
    // VKRLog::dict(reply), or without one Log::line("ネット接続エラー").
}

void DebugFuncMana::BUTTON_debug_GetTimeTest() {
    if (!DebugMana::isOn(&DebugMana::isDebugLogALL)) return;
    // TODO: GetTIME::inst->StartFunc with GetTimeTest2, a callback that does nothing.
}

void DebugFuncMana::BUTTON_debug_DougaHousyuGet() {
    if (!DebugMana::isOn(&DebugMana::isDebugLogALL)) return;
    DataVIro81Wrapper::setDougaGetMati(1);
    if (listener) listener->RewardCompletedSuccess(true);
}
