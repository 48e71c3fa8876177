/*
 * Posts SendDict to one URL and repeats the post after a failure, until a reply comes or the
 * delays in sikouTimeA are used up; the callback then gets the reply, or null.
 */
#include "serverlink/http/re_www.h"

#include "foundation/debug/debug_mana.h"

using platform::Fields;
using platform::Handle;

namespace {

float retryDelay(int retry) {
    constexpr int kQuickRetries = 4;
    // Retries 0 to 4 wait 1, 1.45, 1.9, 2.35 and 5.3 s; the extra 2.5 s starts at retry 4.
    return 1 + 0.45f * static_cast<float>(retry) + (retry < kQuickRetries ? 0 : 2.5f);
}

}  // namespace

ReWWW::ReWWW(std::string url, int sikouTimeMax) : url(std::move(url)) {
    for (int retry = 0; retry < sikouTimeMax; ++retry) sikouTimeA.push_back(retryDelay(retry));
}

bool ReWWW::POST(WWWMana::OnReply resFunc, BomIssue Bom) {
    if (DebugMana::isOn(&DebugMana::isDebugDisabledNet)) {
        resFunc(nullptr);
        return false;
    }
    if (isNow) return false;
    isNow = true;
    this->resFunc = std::move(resFunc);
    send(Bom);
    return true;
}

void ReWWW::send(BomIssue bomIssue) {
    const auto receive = [self = Handle(this)](const Fields* dict) {
        if (self) self->Receive(dict);
    };
    WWWMana::inst->POST(receive, url, SendDict, bomIssue);
}

void ReWWW::Receive(const Fields* dict) {
    if (!dict && errorTimes < sikouTimeA.size()) {
        const auto retry = [self = Handle(this)] {
            if (self) self->send(BomIssue::EveryKey);
        };
        WWWMana::inst->after(sikouTimeA[errorTimes++], retry, platform::TimeBase::Real);
        return;
    }
    // Cleared before the callback, since POST would otherwise refuse a new request made from it.
    isNow = false;
    // Moved out, because the callback may post again.
    std::exchange(resFunc, {})(dict);
}
