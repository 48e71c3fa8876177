#pragma once

#include <span>
#include <string>

/// A labelled dump of the whole save state, for checking by hand that a migration or a restore carried everything.
struct OutPutData {
    /// Writes the dump to the log when full logging is on.
    static void OutPut();

    [[nodiscard]] static double pto15(int num);
    [[nodiscard]] static double gei(int num);
    [[nodiscard]] static int bfo25(int num);

    /// The sum from element `p` on, without the slots that are not set.
    [[nodiscard]] static double sum(std::span<const int> t, std::size_t p);
    /// "[1,2,3,]".
    [[nodiscard]] static std::string strArrayCh(std::span<const int> t);
    /// "[1,0,5]": without the zeros at the end.
    [[nodiscard]] static std::string strArrayCh2(std::span<const int> t);
    /// The chest placement of every fifth floor, up to floor 495.
    [[nodiscard]] static std::string enemyDropItemInfo_();
};
