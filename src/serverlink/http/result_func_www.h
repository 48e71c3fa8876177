#pragma once

#include <string>

#include "serverlink/http/re_www.h"
#include "serverlink/waiting_callers.h"

/// One retrying request whose reply goes to everybody who asked for it meanwhile.
class ResultFuncWWW : public platform::Object {
public:
    ResultFuncWWW(std::string url, int sikouTimeMax) : reWWW(std::move(url), sikouTimeMax) {}

    [[nodiscard]] platform::Fields& SendDict() { return reWWW.SendDict; }

    /// Without `fastPost` the request waits half a second for others to join it.
    void POST(const platform::Delegate<const platform::Fields*>& resFunc, bool fastPost);
    [[nodiscard]] bool IsNow() const { return isNow; }

private:
    void Receive(const platform::Fields* dict);

    ReWWW reWWW;
    WaitingCallers<const platform::Fields*> funcList;
    bool isNow = false;
};
