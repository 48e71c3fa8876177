#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The range that play can give one slot of an array.
struct SlotRange {
    int slot;
    double low;
    double high;
};

/// Brings the values that a record read from disk into the range that play can produce, so that the rest of the game
/// can trust them whatever a hand-edited file held, and logs once what it had to change.
///
/// A value in range is never touched, so every save that play writes loads exactly as it was written.
class ValueRepair {
public:
    explicit ValueRepair(std::string_view record) : record_(record) {}
    ValueRepair(const ValueRepair&) = delete;
    ValueRepair& operator=(const ValueRepair&) = delete;
    /// Logs the tags that held a value out of range, if any did.
    ~ValueRepair();

    void clamp(int& value, int low, int high, std::string_view tag);
    void clampEach(std::span<int> values, int low, int high, std::string_view tag);
    /// For ids, where the nearest one in range would be another thing: a value outside takes `start`.
    void resetOutside(std::span<int> values, int low, int high, int start, std::string_view tag);
    /// A value that is not finite takes `fallback`.
    void makeFinite(std::span<double> values, double fallback, std::string_view tag);
    void clampEach(std::span<double> values, double low, double high, double fallback, std::string_view tag);
    /// The slots named in `ranges` are held to theirs and the rest only made finite, all falling back to `fallback`.
    void clampSlots(std::span<double> values, std::span<const SlotRange> ranges, double fallback, std::string_view tag);
    void clampSlots(std::span<int> values, std::span<const SlotRange> ranges, std::string_view tag);

    /// For a repair of the record's own: `tag` held what play could not produce.
    void note(std::string_view tag);

private:
    std::string record_;
    std::vector<std::string> changed_;
};
