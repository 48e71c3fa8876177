#pragma once

/// When this device last backed up and last restored, which limits how soon it may do either again.
struct TransferTimes {
    enum class Kind { Backup, Restore };

    [[nodiscard]] static bool allows(Kind kind);
    static void recordNow(Kind kind);
    /// A time that a clock running ahead has stored would block for too long.
    static void pullBackTo(double networkTime);
};
