#pragma once

#include <cstddef>

/// How many times the program has allocated so far, for benchmarks that must not allocate in their loop.
[[nodiscard]] std::size_t allocationCount();
