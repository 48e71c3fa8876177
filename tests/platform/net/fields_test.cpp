/*
 * Checks form fields and the URL helpers beneath them. Encoding and decoding handle escapes, while
 * splitting a reply leaves its values as they came.
 */
#include "platform/net/fields.h"

#include <gtest/gtest.h>

#include "platform/net/url.h"

namespace {

using platform::Fields;

TEST(Fields, EncodesInOrderAndDecodesBack) {
    Fields form{{"z", "a b&c=d+%"}, {"名", ""}};
    // A double this large must be written with all its digits and no exponent.
    form.set("id", 473'385'600'123'456.0);
    EXPECT_EQ(form.encode(), "z=a+b%26c%3Dd%2B%25&%E5%90%8D=&id=473385600123456");
    EXPECT_EQ(Fields::decode(form.encode()), form);
}

TEST(Fields, SplitsAReplyAsItStands) {
    // A piece without an equals sign is dropped, an empty name is kept, and the later a replaces
    // the earlier one.
    EXPECT_EQ(Fields::split("&a=1=2&&bare&b=%41&a=3&=e&"), (Fields{{"a", "3"}, {"b", "%41"}, {"", "e"}}));
    EXPECT_TRUE(Fields::split("").empty());
    EXPECT_EQ(Fields::split("x="), (Fields{{"x", ""}}));

    // A reply of a million pieces is read no further than its first thousand.
    std::string flood;
    for (int piece = 0; piece < 1'000'000; ++piece) flood += "k" + std::to_string(piece) + "=1&";
    const Fields read = Fields::split(flood);
    // Counting starts at k0, so k1023 is the last of the 1024 that are kept.
    EXPECT_EQ(read.size(), 1024);
    EXPECT_TRUE(read.contains("k1023"));
}

TEST(Fields, ReadsOnlyFiniteNumbers) {
    const Fields reply = Fields::split("a=NaN&b=inf&c=1e999&d=12x&e=&f=-2.5");
    for (const char* name : {"a", "b", "c", "d", "e", "missing"}) EXPECT_FALSE(reply.number(name)) << name;
    EXPECT_EQ(reply.number("f"), -2.5);
    EXPECT_FALSE(reply.integer("f"));
}

TEST(Url, KeepsABrokenEscapeAsItStands) {
    // A lenient number parser would take the sign in %-1, and %4 ends one digit too soon; both
    // must stay.
    EXPECT_EQ(platform::unescapeUrl("%e5%90%8D%zz%-1%4"), "名%zz%-1%4");
}

TEST(Url, KnowsLoopbackFromItsLookalikes) {
    for (const char* url : {"http://localhost/", "http://127.0.0.1:80//a", "http://[::1]:8/", "http://127.9.9.9"}) {
        EXPECT_TRUE(platform::isLoopbackUrl(url)) << url;
    }
    for (const char* url : {"http://127.0.0.1.example.org/", "http://localhost@example.org/", "http://128.0.0.1", ""}) {
        EXPECT_FALSE(platform::isLoopbackUrl(url)) << url;
    }
}

}  // namespace
