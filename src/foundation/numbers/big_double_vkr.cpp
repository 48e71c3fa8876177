/*
 * Handles the rarer paths of a number held as `num` and a count of decimal zeros, and converts it
 * to doubles, saves and log texts. Sums and products normally end in the inline `settle`, which
 * stores common results itself and sends the rest to `rescale`; an infinite or not-a-number result
 * goes on to `saturate`. Comparisons and ratios look at `sumKETA` first, so code that changes
 * `num` or `zeroKETA` must keep it in step.
 */
#include "foundation/numbers/big_double_vkr.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>
#include <type_traits>

#include "platform/log.h"
#include "platform/text/format.h"
#include "save/vault/vault_load.h"

using platform::toText;

static_assert(std::is_trivially_copyable_v<BigDoubleVKR> && sizeof(BigDoubleVKR) == 16);

namespace {

constexpr double kLargestDouble = std::numeric_limits<double>::max();
constexpr int kMostDigitsAsDouble = 306;
constexpr int kMostSavedZeros = 100'000;
constexpr int kHighestPower = BigDoubleVKR::pow10.size() - 1;

// `exponent` must not be negative. Past the end of the table the answer is infinity instead of a
// read out of bounds.
double powerOfTen(int exponent) {
    return exponent <= kHighestPower ? BigDoubleVKR::pow10[exponent] : std::numeric_limits<double>::infinity();
}

}  // namespace

BigDoubleVKR& BigDoubleVKR::set(double value) {
    *this = {};
    // The old zeros must be cleared first, because `settle` reads its argument at the scale of
    // `zeroKETA`.
    return settle(value);
}

BigDoubleVKR& BigDoubleVKR::rescale(double result) {
    if (!std::isfinite(result)) return saturate(result);
    if (result == 0) return *this = {};

    const int digits = digitCount(result);
    sumKETA = zeroKETA + digits;
    // 5e19 without zeros has 20 digits, so `num` becomes 5e15 and `zeroKETA` 4.
    if (digits > activeLimit) {
        num = result / pow10[digits - activeLimit];
        zeroKETA += digits - activeLimit;
    } else {
        // Refills `num` from the zeros after it shrank: 5e12 with 4 zeros takes back 3 and becomes
        // 5e15 with 1. A tiny result could ask for more than the table holds, hence the third
        // bound.
        const int pulledBack = std::min({zeroKETA, activeLimit - digits, kHighestPower});
        num = result * pow10[pulledBack];
        zeroKETA -= pulledBack;
    }
    return *this;
}

BigDoubleVKR& BigDoubleVKR::saturate(double result) {
    platform::Log::line("エラー");
    if (std::isnan(result)) return *this = {};

    // A value that is already beyond the largest double must not shrink to it.
    num = std::abs(num);
    *this = std::max(*this, BigDoubleVKR(kLargestDouble));
    // The comparison above needs a positive `num`, so the sign is put back only now.
    num = std::copysign(num, result);
    return *this;
}

// Dropping zeros leaves `num` untouched and so adds no rounding: 5 zeros less 4 leaves 1.
// `reciprocal` must be 1/10^`zeros`, or the two paths disagree.
BigDoubleVKR& BigDoubleVKR::kakeruWaru10(int zeros, double reciprocal) {
    if (zeroKETA <= zeros) return kakeru(reciprocal);
    zeroKETA -= zeros;
    sumKETA -= zeros;
    return *this;
}

BigDoubleVKR& BigDoubleVKR::floor() {
    num = std::floor(num);
    return *this;
}

int BigDoubleVKR::isMyBig(double other) const {
    // A longer value may be infinite as a double, so `other` is converted instead and the digit
    // counts decide.
    if (sumKETA > kMostDigitsAsDouble) return isMyBig(BigDoubleVKR(other));
    const double value = getDouble_Fast();
    return (value > other) - (value < other);
}

double BigDoubleVKR::GetWariai(const BigDoubleVKR& part, const BigDoubleVKR& whole) {
    if (part.num <= 0 && whole.num > 0) return 0;

    const int extraDigits = part.sumKETA - whole.sumKETA;
    if (extraDigits < -4) return 0.00001;
    if (extraDigits == -4) return 0.0001;
    if (extraDigits > 4) return 1000;
    if (extraDigits == 4) return 100;

    if (whole.num == 0) return 0;
    const int extraZeros = part.zeroKETA - whole.zeroKETA;
    // Only the difference in zeros is scaled, which keeps huge values within a double: 5e15 with 4
    // zeros over 1e15 with 5 is 5e15 / 1e16, or 0.5.
    return extraZeros >= 0 ? part.num * powerOfTen(extraZeros) / whole.num
                           : part.num / (whole.num * powerOfTen(-extraZeros));
}

double BigDoubleVKR::getDouble() const {
    return sumKETA > kMostDigitsAsDouble || zeroKETA < 0 ? -1 : getDouble_Fast();
}

double BigDoubleVKR::getDouble_MaxValueIfInfinty() const {
    const double value = getDouble_Fast();
    return std::isfinite(value) ? value : kLargestDouble;
}

double BigDoubleVKR::getDouble_Fast() const {
    return num * powerOfTen(zeroKETA);
}

std::optional<BigDoubleVKR> BigDoubleVKR::fromSaveArray(std::span<const double> saved) {
    if (saved.size() < SaveArray{}.size()) return std::nullopt;
    const double significand = saved[0], zeros = saved[1], digits = saved[2];
    // Not-a-number fails these comparisons too. The range must be checked before the cast to int
    // below, which is undefined for a value that does not fit.
    const bool zerosArePossible = zeros >= 0 && zeros <= kMostSavedZeros && zeros == std::floor(zeros);
    if (std::isnan(significand) || std::isnan(digits) || !zerosArePossible) return std::nullopt;
    if (std::isinf(significand)) return BigDoubleVKR(significand);

    BigDoubleVKR value;
    value.zeroKETA = static_cast<int>(zeros);

    // Arithmetic itself can leave the count one off, and such a value must come back exactly as it was saved.
    const bool strayZeros = significand == 0 && zeros > 0;
    // A stored count of 1 for 500 is two off, so `settle` counts again and finds 3. An infinite
    // count also ends here and never reaches the cast below.
    if (strayZeros || std::abs(digits - (digitCount(significand) + zeros)) > 1) return value.settle(significand);
    value.num = significand;
    value.sumKETA = static_cast<int>(digits);
    return value;
}

BigDoubleVKR& BigDoubleVKR::set(std::span<const double> saved) {
    return *this = fromSaveArray(saved).value_or(*this);
}

// A wrong length is logged, but a longer array is still read by its first three values.
BigDoubleVKR& BigDoubleVKR::setSaveArray(std::span<const double> saved) {
    if (saved.size() != SaveArray{}.size()) platform::Log::error("NotSaveArray");
    return set(saved);
}

void BigDoubleVKR::load(std::string_view address) {
    set(VaultLoad::LoadDoubleArray(0, address));
}

void BigDoubleVKR::loadTag(int fileID, std::string_view key) {
    load(VaultVarIro::tagId(fileID, key));
}

bool BigDoubleVKR::save(std::string_view address) const {
    const SaveArray triple = getSaveArray();
    return VaultLoad::Save(std::vector(triple.begin(), triple.end()), address);
}

bool BigDoubleVKR::saveTag(int fileID, std::string_view key) const {
    return save(VaultVarIro::tagId(fileID, key));
}

// The last figure counts the digits afresh, to set against `sumKETA`. Beyond 306 digits
// `getDouble` gives -1, and the figure is then 1.
std::string BigDoubleVKR::gettrace() const {
    return fmt::format("{} zero:{} | R:{} | SumKeta:{} {}", toText(num), zeroKETA, toText(getDouble()), sumKETA,
                       digitCount(getDouble()));
}

std::string BigDoubleVKR::gettrace2() const {
    return fmt::format("{} | num:{} | zero:{} | SumKeta:{} {}", toText(getDouble()), toText(num), zeroKETA, sumKETA,
                       digitCount(getDouble()));
}

// Writes the zeros as characters, so values too large for a double still show in full.
std::string BigDoubleVKR::gettraceR() const {
    return fmt::format("{:.0f}{}", std::floor(num), std::string(zeroKETA, '0'));
}

void BigDoubleVKR::trace() const {
    platform::Log::line(fmt::format("{} zero:{}| R:{}", toText(num), zeroKETA, gettraceR()));
}

void BigDoubleVKR::traceR() const {
    platform::Log::line(gettraceR());
}
