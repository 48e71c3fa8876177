#pragma once

#include <span>
#include <vector>

/// A fixed number of doubles whose unwritten slots hold `initNum`.
struct SaveDataArray {
    SaveDataArray(double initNum, int times) : a(times, initNum), initNum(initNum), times(times) {}

    /// Takes over `t`, cut or padded to the fixed length.
    void SetA_Init(std::span<const double> t) {
        a = std::vector<double>(t.begin(), t.end());
        a.resize(times, initNum);
    }

    std::vector<double> a;
    double initNum;
    int times;
};
