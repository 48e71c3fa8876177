/*
 * Gathers callers that want the same reply behind one request. The first POST starts it, later
 * ones just join the list, and Receive answers the whole list.
 */
#include "serverlink/http/result_func_www.h"

namespace {

constexpr float kGatheringTime = 0.5f;

}  // namespace

void ResultFuncWWW::POST(const platform::Delegate<const platform::Fields*>& resFunc, bool fastPost) {
    funcList.add(resFunc);
    if (std::exchange(isNow, true)) return;

    // The delayed send can outlast this object, so it holds a handle and tests it first.
    const auto send = [self = platform::Handle(this)] {
        if (self) self->reWWW.POST(std::bind_front(&ResultFuncWWW::Receive, self.get()));
    };
    if (fastPost) {
        send();
    } else {
        WWWMana::inst->after(kGatheringTime, send, platform::TimeBase::Real);
    }
}

void ResultFuncWWW::Receive(const platform::Fields* dict) {
    // Cleared before the callers are answered, so that one of them can start a new request from
    // its callback.
    isNow = false;
    funcList.answer(dict);
}
