/*
 * Parses text and reads it back through accessors that answer an empty result, not an error, when
 * a value is missing or of another type.
 */
#include "platform/codec/json.h"

#include <gtest/gtest.h>

namespace {

using platform::Json;

TEST(Json, RoundTripsInOrderWithExactIntegers) {
    // The id is 2^53 + 1, which a double would round to 9007199254740992.
    const std::string text = R"({"z":[1,2.5,null,true],"a":"勇者\n","id":9007199254740993,"empty":{}})";
    EXPECT_EQ(Json::parse(text).value().dump(), text);
    EXPECT_EQ(Json::parse(R"({"a":1,"b":[2.0]})"), Json::object({{"b", Json::Array{2}}, {"a", 1.0}}));
    EXPECT_EQ(Json("\xff").dump(), "\"\uFFFD\"");
}

TEST(Json, AnswersNoneForTheWrongType) {
    // 3000000000 lies above the int32 limit of 2147483647 but fits int64.
    const Json json = Json::parse(R"({"half":0.5,"big":3000000000,"huge":1e300,"text":"7"})").value();
    EXPECT_EQ(json["big"].int64(), 3'000'000'000);
    for (const char* key : {"half", "big", "huge", "text", "missing"}) EXPECT_FALSE(json[key].int32()) << key;
    EXPECT_TRUE(json["text"]["deeper"].isNull());
    EXPECT_TRUE(json["text"].items().empty());
}

TEST(Json, RefusesBrokenAndBottomlessText) {
    for (const char* text : {"", "{", "[1,]", "1 2", "1e999", "<html>"}) EXPECT_FALSE(Json::parse(text)) << text;
    // The brackets balance, so it is the depth alone that gets this refused.
    EXPECT_FALSE(Json::parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

}  // namespace
