#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// A quantity that outgrows a double (coins, costs, hit points): `num` x 10^`zeroKETA`.
///
/// It is a plain 16-byte value. Arithmetic changes it in place and returns it, so that calls chain. Below 10^16 `num`
/// is the value itself; from there on it keeps 16 integer digits.
class BigDoubleVKR {
public:
    /// The stored form: {num, zeroKETA, sumKETA}.
    using SaveArray = std::array<double, 3>;

    static constexpr int activeLimit = 16;   ///< Integer digits kept in `num`.
    static constexpr int keisanLimit = 290;  ///< The widest gap in zeros across which a sum still combines.

    /// 10^0 to 10^299 by repeated products. Saved values carry their rounding, so literals would not do.
    static constexpr std::array<double, 300> pow10 = [] {
        std::array<double, 300> powers{1.0};
        for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10.0;
        return powers;
    }();

    /// Just below each power of ten, where the logarithm starts to round up to it.
    static constexpr std::array<double, 23> belowPow10 = [] {
        std::array<double, 23> bounds{};
        for (std::size_t i = 0; i < bounds.size(); ++i) bounds[i] = pow10[i] * (1 - 1e-12);
        return bounds;
    }();

    double num = 0;
    int zeroKETA = 0;  ///< Decimal zeros after `num`.
    int sumKETA = 0;   ///< Integer digits of the whole value.

    constexpr BigDoubleVKR() = default;
    explicit BigDoubleVKR(double value) { set(value); }

    /// Not-a-number becomes 0, and infinity the largest double of its sign.
    BigDoubleVKR& set(double value);
    BigDoubleVKR& set(const BigDoubleVKR& value) { return *this = value; }

    /// Adds.
    BigDoubleVKR& plu(const BigDoubleVKR& other) { return add(other.num, other); }
    BigDoubleVKR& plu(double other) { return plu(BigDoubleVKR(other)); }

    /// Subtracts.
    BigDoubleVKR& mainasu(const BigDoubleVKR& other) { return add(-other.num, other); }
    BigDoubleVKR& mainasu(double other) { return mainasu(BigDoubleVKR(other)); }

    /// Multiplies. A product that overflows `num` saturates.
    BigDoubleVKR& kakeru(double factor) { return settle(num * factor); }
    BigDoubleVKR& kakeru(const BigDoubleVKR& factor);

    /// Divides by 10^`zeros`: exactly where that many can be dropped, otherwise by multiplying with `reciprocal`.
    BigDoubleVKR& kakeruWaru10(int zeros, double reciprocal);

    /// The product, leaving this value as it is.
    [[nodiscard]] BigDoubleVKR getKakeru(double factor) const { return BigDoubleVKR(*this).kakeru(factor); }

    BigDoubleVKR& floor();

    /// 1, 0 or -1 when this is greater than, equal to or less than `other`.
    [[nodiscard]] int isMyBig(const BigDoubleVKR& other) const;
    [[nodiscard]] int isMyBig(double other) const;

    std::weak_ordering operator<=>(const BigDoubleVKR& other) const { return isMyBig(other) <=> 0; }
    std::weak_ordering operator<=>(double other) const { return isMyBig(other) <=> 0; }
    bool operator==(const BigDoubleVKR& other) const { return isMyBig(other) == 0; }
    bool operator==(double other) const { return isMyBig(other) == 0; }

    /// `part` / `whole` for bars and gauges, in fixed steps from 1e-5 to 1000 once they are four digits apart.
    [[nodiscard]] static double GetWariai(const BigDoubleVKR& part, const BigDoubleVKR& whole);

    /// The value, or -1 when it has more than 306 digits.
    [[nodiscard]] double getDouble() const;
    /// The value, or the largest double when it does not fit one.
    [[nodiscard]] double getDouble_MaxValueIfInfinty() const;
    /// The value, which is infinite when it does not fit.
    [[nodiscard]] double getDouble_Fast() const;

    /// A cheap figure that moves whenever the value does.
    [[nodiscard]] double getMonitorData() const { return num + zeroKETA + sumKETA; }
    /// False only for a value that holds nothing at all.
    [[nodiscard]] bool getDataON() const { return zeroKETA + sumKETA != 0 || num != 0; }

    /// The value with units in the current language: 1億2345万, 123M456K.
    [[nodiscard]] std::string GetStrTani() const;

    /// Reads a stored triple. None when it is short, holds not-a-number or has an impossible count of zeros.
    [[nodiscard]] static std::optional<BigDoubleVKR> fromSaveArray(std::span<const double> saved);
    [[nodiscard]] SaveArray getSaveArray() const { return {num, double(zeroKETA), double(sumKETA)}; }

    /// Take a stored triple. An unreadable one leaves the value as it is.
    BigDoubleVKR& set(std::span<const double> saved);
    BigDoubleVKR& setSaveArray(std::span<const double> saved);

    /// Read and write the triple under a save identifier or a tag of a record file. Without a readable one the value
    /// stays.
    void load(std::string_view address);
    void loadTag(int fileID, std::string_view key);
    bool save(std::string_view address) const;
    bool saveTag(int fileID, std::string_view key) const;

    // For the log.
    [[nodiscard]] std::string gettrace() const;
    [[nodiscard]] std::string gettrace2() const;
    [[nodiscard]] std::string gettraceR() const;
    void trace() const;
    void traceR() const;

private:
    /// log10 |value| cut toward zero, plus one; 0 for zero.
    static int digitCount(double value);
    /// Whether the tables alone show that `magnitude`, at least 1, has `digits` integer digits.
    static bool hasDigits(double magnitude, int digits) {
        return digits >= 1 && digits <= activeLimit && magnitude >= pow10[digits - 1] && magnitude < belowPow10[digits];
    }

    /// Adds `signedNum` at the scale of `other`.
    BigDoubleVKR& add(double signedNum, const BigDoubleVKR& other);

    /// Takes `result` as the new `num` and restores the invariants.
    BigDoubleVKR& settle(double result);
    BigDoubleVKR& rescale(double result);
    BigDoubleVKR& saturate(double result);
};

// Every hit and every coin runs through the operations below, so their usual paths are inline.

inline int BigDoubleVKR::digitCount(double value) {
    // The table answers wherever it is sure to agree with the logarithm, which rounds up just below a power of ten.
    const double magnitude = std::abs(value);
    if (magnitude >= 1 && magnitude < 1e22) {  // Up to here the powers of ten are exact.
        const auto binaryExponent = (std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
        auto digits = binaryExponent * 1233 / 4096 + 1;  // Times log10(2): right, or one too few.
        digits += magnitude >= pow10[digits];
        if (magnitude < belowPow10[digits]) return static_cast<int>(digits);
    }
    return value == 0 ? 0 : static_cast<int>(std::log10(magnitude)) + 1;
}

inline BigDoubleVKR& BigDoubleVKR::settle(double result) {
    const double magnitude = std::abs(result);
    if (magnitude >= 1e15 && magnitude < 9.9999999999e15) {
        sumKETA = zeroKETA + activeLimit;
    } else if (zeroKETA == 0 && magnitude > 0 && magnitude < 1e15) {
        // Most results keep the count of digits that the value had.
        if (!hasDigits(magnitude, sumKETA)) sumKETA = digitCount(result);
    } else {
        return rescale(result);
    }
    num = result;
    return *this;
}

inline BigDoubleVKR& BigDoubleVKR::add(double signedNum, const BigDoubleVKR& other) {
    const int gap = other.zeroKETA - zeroKETA;
    if (gap > keisanLimit) {
        *this = other;
        num = signedNum;
        return *this;
    }
    if (gap < -keisanLimit) return *this;
    return settle(num + (gap >= 0 ? signedNum * pow10[gap] : signedNum / pow10[-gap]));
}

inline BigDoubleVKR& BigDoubleVKR::kakeru(const BigDoubleVKR& factor) {
    zeroKETA += factor.zeroKETA;
    return settle(num * factor.num);
}

inline int BigDoubleVKR::isMyBig(const BigDoubleVKR& other) const {
    if (sumKETA != other.sumKETA) {
        const int longer = sumKETA > other.sumKETA ? 1 : -1;
        if (num > 0 && other.num > 0) return longer;
        if (num < 0 && other.num < 0) return -longer;
    }
    return (num > other.num) - (num < other.num);
}
