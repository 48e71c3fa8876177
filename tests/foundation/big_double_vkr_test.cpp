/*
 * Checks a number type that holds a value as num * 10^zeroKETA together with its count of digits,
 * sumKETA. Most tests compare the saved triple of those three fields exactly, so a wrong last bit
 * or digit count fails. A slow reference built on a logarithm gives the expected triple for the
 * sweep and the random walk. The arithmetic methods change the object they are called on and
 * return it, which is why tests copy a value before reusing it.
 */
#include "foundation/numbers/big_double_vkr.h"

#include <gmock/gmock.h>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "support/temp_store.h"

namespace {

using Big = BigDoubleVKR;
using Triple = Big::SaveArray;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kLargest = std::numeric_limits<double>::max();

// The digit count zeros + 16 is right for a num from 1e15 up to just below 1e16. A triple that is
// refused makes value() throw, which fails the test.
Big withZeros(double num, int zeros) {
    return Big::fromSaveArray(Triple{num, double(zeros), zeros + 16.0}).value();
}

/// Normalisation the slow way, with a logarithm every time.
Triple normalised(double num, int zeros) {
    if (num == 0) return {};
    // The cast cuts towards zero, so 0.05, with a logarithm of about -1.3, gets exponent -1 and a
    // digit count of 0.
    const int exponent = static_cast<int>(std::log10(std::abs(num)));
    const double digits = zeros + exponent + 1;
    if (exponent >= 15) return {num / Big::pow10[exponent - 15], double(zeros + exponent - 15), digits};
    // Zeros move into num until it has sixteen digits or none are left. For 5e18 - 4.99e18, num is
    // 1e13 with 3 zeros: 2 are pulled in, giving 1e15, 1 zero and 17 digits.
    const int pulled = std::min(zeros, 15 - exponent);
    return {num * Big::pow10[pulled], double(zeros - pulled), digits};
}

TEST(BigDouble, KeepsSixteenDigits) {
    EXPECT_EQ(Big(0).getSaveArray(), (Triple{0, 0, 0}));
    EXPECT_FALSE(Big(0).getDataON());
    EXPECT_EQ(Big(0.05).getSaveArray(), (Triple{0.05, 0, 0}));
    EXPECT_EQ(Big(1e16).getSaveArray(), (Triple{1e15, 1, 17}));
    EXPECT_EQ(Big(12345).kakeru(1e20).getSaveArray(), (Triple{12345 * 1e20 / 1e9, 9, 25}));
    EXPECT_EQ(Big(5e18).mainasu(4.99e18).getSaveArray(), (Triple{1e15, 1, 17}));
    EXPECT_EQ(Big(5e18).mainasu(5e18).getSaveArray(), (Triple{0, 0, 0}));
    // 2e15 * 3e15 is 6e30 with 31 digits, and the 900 zeros make 931.
    EXPECT_EQ(withZeros(2e15, 400).kakeru(withZeros(3e15, 500)).sumKETA, 931);
}

TEST(BigDouble, ShortcutsAgreeWithTheLogarithmAroundEveryPowerOfTen) {
    for (int exponent = -5; exponent <= 40; ++exponent) {
        // Starts just under the power and climbs one representable double at a time. A step is
        // about 1.1e-16 to 2.2e-16 of the value, so 600 steps cover the gap of 4e-14 and go on
        // well past the power.
        double value = std::pow(10.0, exponent) * (1 - 4e-14);
        for (int step = 0; step < 600; ++step, value = std::nextafter(value, kInfinity)) {
            ASSERT_EQ(Big(value).getSaveArray(), normalised(value, 0)) << value;
            // Arithmetic starts from the count of digits before, which may lie on either side of the power.
            for (const double digits : {exponent + 0.0, exponent + 1.0}) {
                const Big before = Big::fromSaveArray(Triple{value, 0, digits}).value();
                // Multiplying by 1.0 keeps the number, so a difference can come only from the
                // normalising and the digit count it started from.
                ASSERT_EQ(Big(before).kakeru(1.0).getSaveArray(), normalised(value, 0)) << value << " from " << digits;
            }
        }
    }
}

TEST(BigDouble, ShortcutsAgreeWithTheLogarithmOverALongRandomWalk) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> exponent(-18, 18.5);
    Big value(1);
    for (int step = 0; step < 100'000; ++step) {
        const double factor = std::pow(10.0, exponent(random)) * (step % 3 == 0 ? -1 : 1);
        // Must be worked out before kakeru, which overwrites value.
        const Triple expected = normalised(value.num * factor, value.zeroKETA);
        ASSERT_EQ(value.kakeru(factor).getSaveArray(), expected) << step;
        // The walk starts again at 1 before the value gets so small that it nears the lower end of
        // a double.
        if (value.sumKETA < -100) value.set(1);
    }
}

TEST(BigDouble, ASumDropsTheOperandThatIsDwarfed) {
    const Big small = withZeros(2e15, 10), huge = withZeros(3e15, 301);
    // The operands are 291 zeros apart, far more than sixteen digits can show, so the larger one
    // is the whole result. When it is the one subtracted, its sign has to turn.
    EXPECT_EQ(Big(small).plu(huge).getSaveArray(), huge.getSaveArray());
    EXPECT_EQ(Big(small).mainasu(huge).getSaveArray(), (Triple{-3e15, 301, 317}));
    EXPECT_EQ(Big(huge).mainasu(small).getSaveArray(), huge.getSaveArray());
    EXPECT_EQ(Big(small).plu(withZeros(3e15, 300)).sumKETA, 316);
}

TEST(BigDouble, CanBeItsOwnOperand) {
    Big value(3e20);
    // The argument is the object being changed, so its fields must be read before they are
    // written. The 6e20 left by this line is what the next one squares.
    EXPECT_EQ(value.plu(value), 6e20);
    EXPECT_NEAR(value.kakeru(value).getDouble(), 3.6e41, 1e27);
}

TEST(BigDouble, OrdersBySignThenSize) {
    // The position in the list is the expected order, so a new entry must go in its place and may
    // not equal a neighbour. Among negatives, more digits means smaller.
    const std::vector ascending{
        withZeros(-1e15, 400), Big(-5e18), Big(-5), Big(-3), Big(0), Big(0.05), Big(3), Big(20), Big(9e300),
        withZeros(1e15, 400)};
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            EXPECT_EQ(ascending[i].isMyBig(ascending[j]), (i > j) - (i < j)) << i << " against " << j;
        }
    }
    EXPECT_TRUE(ascending.back() > kLargest);
    EXPECT_TRUE(ascending.front() < -kLargest);
    EXPECT_TRUE(Big(15) >= 15 && Big(15) < 15.5 && 14 < Big(15));
}

TEST(BigDouble, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(Big(kNan), 0);
    EXPECT_EQ(Big(7).kakeru(kNan), 0);
    // Infinity becomes the largest double, about 1.8e308: 309 digits, of which 293 are zeros
    // beyond the sixteen.
    EXPECT_EQ(Big(kInfinity).zeroKETA, 293);
    EXPECT_EQ(Big(kInfinity).sumKETA, 309);
    EXPECT_EQ(Big(1e15).kakeru(1e300), Big(kInfinity));
    EXPECT_EQ(Big(1e100).kakeru(-kInfinity), Big(-kInfinity));
    // The product overflows, but the largest double is far below 2e415, so clamping to it would
    // make the value smaller. The value stays as it was.
    EXPECT_EQ(withZeros(2e15, 400).kakeru(1e300), withZeros(2e15, 400)) << "saturating must not shrink a value";
}

TEST(BigDouble, ConvertsToADoubleOnlyWhereItFits) {
    // This number would fit a double, yet getDouble already answers -1; the other method still
    // converts it.
    EXPECT_EQ(Big(2e306).getDouble(), -1);
    EXPECT_NEAR(Big(2e306).getDouble_MaxValueIfInfinty(), 2e306, 1e292);
    EXPECT_EQ(withZeros(1e15, 294).getDouble_MaxValueIfInfinty(), kLargest);
    EXPECT_EQ(withZeros(1e15, 5000).getDouble_MaxValueIfInfinty(), kLargest);
}

TEST(BigDouble, RatioForBarsStepsAtFourDigitsApart) {
    // Close sizes give the true quotient. From four digits apart upwards the ratio takes fixed
    // steps: 1e4 / 1 gives 100, 1e5 / 1 gives 1000, and 10 / 1e7 gives 0.00001. A negative part or
    // a zero whole gives 0.
    const struct {
        double part, whole, ratio;
    } cases[] = {{50, 100, 0.5}, {0, 100, 0}, {-3, 100, 0}, {1000, 1e7, 0.0001}, {10, 1e7, 0.00001}, {1e4, 1, 100},
                 {1e5, 1, 1000}, {5, 0, 0},   {0, 0, 0},    {2e20, 8e21, 0.025}, {8e21, 2e20, 40}};
    for (const auto& [part, whole, ratio] : cases) {
        EXPECT_DOUBLE_EQ(Big::GetWariai(Big(part), Big(whole)), ratio) << part << " / " << whole;
    }
}

TEST(BigDouble, RefusesADamagedTriple) {
    // Plain vectors allow wrong lengths to be tried. The count of zeros must be whole, not
    // negative and at most 100'000.
    const std::vector<std::vector<double>> damaged{{},
                                                   {1, 0},
                                                   {kNan, 0, 1},
                                                   {1, kNan, 1},
                                                   {1, 0, kNan},
                                                   {1, -1, 0},
                                                   {1, 0.5, 1},
                                                   {1e15, 100'001, 100'017},
                                                   {1, kInfinity, 1}};
    for (const auto& triple : damaged) {
        EXPECT_FALSE(Big::fromSaveArray(triple)) << testing::PrintToString(triple);
        // A refused triple leaves the old value in place.
        EXPECT_EQ(Big(42).setSaveArray(triple), 42);
    }
}

TEST(BigDouble, LoadsAGoodTripleExactlyAndMendsAWrongDigitCount) {
    // 5e14 with 20 zeros has 35 digits, but the saved 36 is kept, since a count one off still
    // loads as it is. Counts further off are worked out again, as with 900 for the number 100.
    const std::pair<Triple, Triple> cases[] = {
        {{100, 0, 3}, {100, 0, 3}},
        {{5e14, 20, 36}, {5e14, 20, 36}},
        {{1e15, 100'000, 100'016}, {1e15, 100'000, 100'016}},
        {{100, 0, 900}, {100, 0, 3}},
        {{100, 0, kInfinity}, {100, 0, 3}},
        {{2e15, 500, 3}, {2e15, 500, 516}},
        {{0, 500, 500}, {0, 0, 0}},
        {{-kInfinity, 4, 20}, Big(-kLargest).getSaveArray()},
    };
    for (const auto& [saved, loaded] : cases) EXPECT_EQ(Big::fromSaveArray(saved).value().getSaveArray(), loaded);
}

TEST(BigDouble, LoadsWhatItSavedAndOtherwiseKeepsItsValue) {
    TempStore store;
    ASSERT_TRUE(withZeros(2e15, 400).saveTag(98, "damage"));
    Big value(7);
    value.loadTag(98, "absent");
    EXPECT_EQ(value, 7);
    // This path names the same entry that saveTag wrote with 98 and "damage".
    value.load("viroD98?tag=damage");
    EXPECT_EQ(value, withZeros(2e15, 400));
}

}  // namespace
