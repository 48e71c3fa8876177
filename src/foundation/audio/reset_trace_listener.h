#pragma once

#include <string_view>

/// Collects the letters by which each step of a reset shows that it has run.
class ResetTraceListener {
public:
    virtual ~ResetTraceListener() = default;

    virtual void appendResetTrace(std::string_view letters) = 0;
};
