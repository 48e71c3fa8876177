#pragma once

#include <vector>

#include "serverlink/time/get_time.h"

/// A feature that asks for the network time, and keeps every answer.
struct TimeAsker {
    static constexpr double kNoTime = -1;

    void ask() { GetTIME::inst->StartFunc({this, &TimeAsker::receive}); }
    void receive(int mode, double time) { times.push_back(mode == GetTIME::kSucceeded ? time : kNoTime); }

    std::vector<double> times;
};
