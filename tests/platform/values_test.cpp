/*
 * Checks small value types and helpers that need no test world: random ranges, number formatting
 * and parsing, delegates, and the device's language and link handling. Several of them keep static
 * state, which the tests set directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/delegate.h"
#include "platform/host/device.h"
#include "platform/random.h"
#include "platform/text/format.h"

namespace platform {
namespace {

TEST(Random, RangesKeepTheirBoundsAndARestoredStateRepeats) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The upper bound is excluded for integers. With 200 draws from three values, missing one
        // of them is all but impossible.
        seen.insert(Random::range(-1, 2));
        const float reversed = Random::range(3.0f, 2.0f);
        EXPECT_TRUE(reversed >= 2 && reversed <= 3);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::range(5, 5), 5);
    // An integer range whose bounds are reversed gives its first bound, unlike the float range
    // above, which draws between them.
    EXPECT_EQ(Random::range(5, 1), 5);

    const Random::State saved = Random::state();
    const int drawn = Random::range(INT_MIN, INT_MAX);
    // Seeding in between moves the generator elsewhere, so the equal draw below must come from the
    // restored state.
    Random::seed(7);
    Random::restore(saved);
    EXPECT_EQ(Random::range(INT_MIN, INT_MAX), drawn);
}

TEST(Format, NumbersHaveSevenOrFifteenDigitsAndParseStrictly) {
    EXPECT_EQ(toText(0.1f), "0.1");
    EXPECT_EQ(toText(15'000'000.0f), "1.5E+07");
    EXPECT_EQ(toText(1'800'000'000.0), "1800000000");
    // The sum is 0.30000000000000004 as a double; rounding to 15 digits removes the tail.
    EXPECT_EQ(toText(0.1 + 0.2), "0.3");
    EXPECT_EQ(parseDouble(" +1.5E+07\n"), 1.5e7);
    for (const char* bad : {"", "1x", "1,5", "nan", "inf", "1e999", "+-1"}) EXPECT_FALSE(parseDouble(bad)) << bad;
    // One more than the largest int: out of range is a failure, not a wrapped or clamped value.
    EXPECT_FALSE(parseInt("2147483648"));
}

TEST(Delegate, EqualsByObjectAndMethod) {
    struct Counter {
        int count = 0;
        void add(int n) { count += n; }
        void take(int n) { count -= n; }
    } first, second;

    Event<int> event;
    event.add({&first, &Counter::add});
    event.add({&second, &Counter::add});
    // Same object but another method, so nothing is removed. The next line removes its entry
    // through a newly built delegate that compares equal.
    event.remove({&first, &Counter::take});
    event.remove({&second, &Counter::add});
    event(3);
    EXPECT_EQ(first.count, 3);
    EXPECT_EQ(second.count, 0);
}

TEST(Device, TakesItsLanguageFromTheLocale) {
    using enum SystemLanguage;
    // A script in the locale outweighs the region, as in zh-Hans-HK. The last case begins with
    // "ko" but is another language, so the whole code has to be compared.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ja_JP.UTF-8", Japanese},
        {"zh_SG", ChineseSimplified},
        {"zh-Hans-HK", ChineseSimplified},
        {"zh_HK.UTF-8", ChineseTraditional},
        {"zh-Hant", ChineseTraditional},
        {"C", Other},
        {"kok_IN", Other},
    };
    for (const auto& [locale, language] : cases) {
        Device::locale = locale;
        EXPECT_EQ(Device::language(), language) << locale;
    }
}

TEST(Device, OpensOnlyWebLinks) {
    int opened = 0;
    Device::browser = [&](const std::string&) { ++opened; };
    for (const char* bad : {"", "file:///etc/passwd", "--help", "https://a.example/\nb"})
        EXPECT_FALSE(Device::openUrl(bad));
    EXPECT_TRUE(Device::openUrl("https://a.example/?b=c"));
    // The count shows that the refused links never reached the browser callback, not merely that
    // openUrl returned false.
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace platform
