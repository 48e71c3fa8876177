/*
 * Brings loaded values into their allowed ranges and remembers the tags under which something
 * changed. The public methods reach `note` for each changed value, and the destructor reports all
 * the tags in a single log line, so a repair object should live as long as the checks on one
 * record.
 */
#include "save/records/value_repair.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/log.h"

namespace {

/// Whether `value` had to change to lie within `low` and `high`.
template <class T>
bool clampInPlace(T& value, T low, T high, T fallback) {
    T repaired = value;
    if constexpr (std::is_floating_point_v<T>) {
        // Must come before `clamp`, which passes NaN through. Infinity also takes the fallback,
        // not the nearest limit: within 0 to 100 and with fallback 0, infinity becomes 0 but 250
        // becomes 100.
        if (!std::isfinite(repaired)) repaired = fallback;
    }
    repaired = std::clamp(repaired, low, high);
    // A not-a-number equals nothing, so it always counts as changed.
    if (repaired == value) return false;
    value = repaired;
    return true;
}

}  // namespace

ValueRepair::~ValueRepair() {
    if (changed_.empty()) return;
    platform::Log::line(fmt::format("{}: out-of-range values set right in {}", record_, fmt::join(changed_, ", ")));
}

void ValueRepair::clamp(int& value, int low, int high, std::string_view tag) {
    if (clampInPlace(value, low, high, low)) note(tag);
}

void ValueRepair::clampEach(std::span<int> values, int low, int high, std::string_view tag) {
    for (int& value : values) clamp(value, low, high, tag);
}

void ValueRepair::resetOutside(std::span<int> values, int low, int high, int start, std::string_view tag) {
    for (int& value : values) {
        if (value >= low && value <= high) continue;
        // A value outside goes back to `start`, not to the nearest limit: with 1 to 5 and start 1,
        // a 9 becomes 1.
        value = start;
        note(tag);
    }
}

void ValueRepair::clampEach(std::span<double> values, double low, double high, double fallback, std::string_view tag) {
    for (double& value : values) {
        if (clampInPlace(value, low, high, fallback)) note(tag);
    }
}

void ValueRepair::makeFinite(std::span<double> values, double fallback, std::string_view tag) {
    constexpr double kAnyFinite = std::numeric_limits<double>::max();
    // With the widest finite limits no finite number changes, so only NaN and the infinities are
    // replaced.
    clampEach(values, -kAnyFinite, kAnyFinite, fallback, tag);
}

void ValueRepair::clampSlots(std::span<double> values, std::span<const SlotRange> ranges, double fallback,
                             std::string_view tag) {
    // Covers the slots that have no range of their own. A fallback is still held to a slot's range
    // afterwards: NaN with fallback -1 ends as 0 in a slot limited to 0 to 10.
    makeFinite(values, fallback, tag);
    for (const SlotRange& range : ranges) {
        // Skips ranges beyond a shorter array, where `subspan` would be undefined.
        if (range.slot < std::ssize(values))
            clampEach(values.subspan(range.slot, 1), range.low, range.high, fallback, tag);
    }
}

void ValueRepair::clampSlots(std::span<int> values, std::span<const SlotRange> ranges, std::string_view tag) {
    for (const SlotRange& range : ranges) {
        if (range.slot < std::ssize(values))
            clamp(values[range.slot], static_cast<int>(range.low), static_cast<int>(range.high), tag);
    }
}

void ValueRepair::note(std::string_view tag) {
    // Lists a tag once, however many of its values changed.
    if (std::ranges::find(changed_, tag) == changed_.end()) changed_.emplace_back(tag);
}
