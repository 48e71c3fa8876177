/*
 * Carries out the debug panel's buttons by handing each request to the component that serves it,
 * with the network reply coming back through a callback.
 */
#include "foundation/debug/debug_func_mana.h"

#include "foundation/debug/debug_mana.h"
#include "foundation/debug/vkr_log.h"
#include "platform/log.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/time/get_time.h"

namespace {

// A null reply stands for a failed connection and is logged as such.
void logReply(const platform::Fields* reply) {
    if (reply) {
        VKRLog::dict(*reply);
    } else {
        platform::Log::line("ネット接続エラー");
    }
}

/// The request itself is the test.
void GetTimeTest2(int /*mode*/, double /*realTime*/) {}

}  // namespace

void DebugFuncMana::BUTTON_Debug_NetTest() {
    WWWMana& www = *WWWMana::inst;
    www.POST(logReply, VKRURL::url_DebugTest.url(), www.GetTempDict(VKRURL::url_DebugTest), BomIssue::FirstKey);
}

void DebugFuncMana::BUTTON_debug_GetTimeTest() {
    if (!DebugMana::isOn(&DebugMana::isDebugLogALL)) return;
    GetTIME::inst->StartFunc(GetTimeTest2);
}

void DebugFuncMana::BUTTON_debug_DougaHousyuGet() {
    if (!DebugMana::isOn(&DebugMana::isDebugLogALL)) return;
    // Recorded before the listener is called, so that the value is already set when the reward is
    // paid.
    DataVIro81Wrapper::setDougaGetMati(1);
    if (listener) listener->RewardCompletedSuccess(true);
}
