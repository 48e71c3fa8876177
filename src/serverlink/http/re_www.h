#pragma once

#include <string>
#include <vector>

#include "platform/net/fields.h"
#include "platform/scene/handle.h"
#include "serverlink/http/www_mana.h"

/// A request that is repeated after growing delays. Its retries are for its whole life, and a success returns none.
class ReWWW : public platform::Object {
public:
    ReWWW(std::string url, int sikouTimeMax);

    /// The owner fills it before each POST, and leaves it alone for the retries.
    platform::Fields SendDict;

    /// False when nothing was sent: with the network switched off `resFunc` has had its answer, and with a request
    /// already in flight it will get none.
    bool POST(WWWMana::OnReply resFunc, BomIssue Bom = BomIssue::EveryKey);

    /// Whether a request is in flight or waits for its retry.
    [[nodiscard]] bool IsNow() const { return isNow; }

private:
    void send(BomIssue bomIssue);
    void Receive(const platform::Fields* dict);

    std::string url;
    /// The real seconds before each retry.
    std::vector<float> sikouTimeA;
    std::size_t errorTimes = 0;
    bool isNow = false;
    WWWMana::OnReply resFunc;
};
