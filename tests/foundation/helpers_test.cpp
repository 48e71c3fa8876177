/*
 * Checks the small helpers for text, lists, JSON, curves and logging, mostly through tables of
 * input and expected output. Several helpers write a text that another one reads back, so these
 * tests fix the stored form as well as the round trip. Damaged input is expected to give an empty
 * or partial result in most readers, and the tests spell out which.
 */
#include <gmock/gmock.h>
#include <map>
#include <set>

#include "foundation/debug/vkr_log.h"
#include "foundation/debug/vkr_log_str.h"
#include "foundation/text/fast_string.h"
#include "foundation/text/string_make_data.h"
#include "foundation/text/vkr_str.h"
#include "foundation/util/json_helper.h"
#include "foundation/util/other_extension.h"
#include "foundation/util/vkr_array.h"
#include "foundation/util/vkr_math.h"

namespace {

using Ints = std::vector<int>;
using KeyedLists = VKRArray::KeyedLists;

TEST(KeyedLists, WritesTheStoredForm) {
    // Key 1 has an empty list and is left out, so it would not come back on reading.
    EXPECT_EQ(VKRArray::Str_FromDictIntLInt({{0, {5, 6}}, {1, {}}, {2, {7}}}), "3,0[5,6],2[7]");
    EXPECT_EQ(VKRArray::Str_FromDictIntLInt({}), "1");
}

TEST(KeyedLists, ReadBackWhatIsWritten) {
    // Keys such as 1 and 11, or 0 and 10, end in the same digit, so a search for "1[" alone would
    // find the wrong list. The largest int is here as a key because adding one to it would
    // overflow.
    const KeyedLists cases[] = {
        {},
        {{0, {5, 6}}, {2, {7}}},
        {{11, {4}}},
        {{1, {0}}, {10, {-1}}, {11, {2147483647, -2147483647 - 1}}},
        {{0, {3}}, {2147483647, {1}}},
        {{0, {1}},
         {1, {2}},
         {2, {3}},
         {3, {4}},
         {4, {5}},
         {5, {6}},
         {6, {7}},
         {7, {8}},
         {8, {9}},
         {9, {10}},
         {10, {11}}},
    };
    for (const KeyedLists& lists : cases) {
        const std::string text = VKRArray::Str_FromDictIntLInt(lists);
        EXPECT_EQ(VKRArray::DictIntLInt_FromStr(text), lists) << text;
    }
}

TEST(KeyedLists, MatchesWholeKeysAndSkipsWhatCannotBeRead) {
    // One bad list costs only itself: in the fifth-last text with keys 0 to 4, just 2[8] is whole
    // and in range. The number in front limits the keys, so 5[9] is dropped after a 2, but an
    // unreadable one does not stop the reading.
    const std::pair<const char*, KeyedLists> cases[] = {
        {"", {}},
        {"1", {}},
        {"]][[,", {}},
        {"3,0[5,6],2[7]", {{0, {5, 6}}, {2, {7}}}},
        {"12,11[4]", {{11, {4}}}},
        {"2,1[4],5[9]", {{1, {4}}}},
        {"5,0[1,x],1[],2[8],3[99999999999],4[2", {{2, {8}}}},
        {"3,0[1,1[2]", {{1, {2}}}},
        {"x,0[1]", {{0, {1}}}},
        {"2147483647,0[1]", {{0, {1}}}},
    };
    for (const auto& [text, lists] : cases) EXPECT_EQ(VKRArray::DictIntLInt_FromStr(text), lists) << text;
}

TEST(OtherExtension, GrowsAListToReachAnIndex) {
    Ints list;
    // The empty list grows to 0, 0, 5; the next call adds 1 to the last entry, giving 6.
    OtherExtension::Add_ForceID_Fill0(list, 2, 5);
    OtherExtension::Add_ForceID_Fill0(list, 2, 1);
    OtherExtension::Set_ForceID(list, 0, 9);
    EXPECT_EQ(list, (Ints{9, 0, 6}));
    EXPECT_THROW(OtherExtension::Set_ForceID(list, -1, 9), std::out_of_range);
}

TEST(OtherExtension, SearchesInsideTheElements) {
    const std::array<std::string, 2> titles{"daily bonus", "ranking bonus"};
    EXPECT_EQ(OtherExtension::findStr_Dlay(titles, "bonus"), "daily bonus");
    // The text must lie inside an element. An element lying inside the text is no match.
    EXPECT_FALSE(OtherExtension::FindStr(titles, "daily bonus claimed"));
}

TEST(StringMakeData, ReadsBackEveryKindOfEntry) {
    std::string record = StringMakeData::setInt(",", "a", 5);
    record = StringMakeData::setStr(record, "ba", "one, two");
    record = StringMakeData::setIntA(record, "c", Ints{3, -4});
    record = StringMakeData::setDoubleA(record, "d", std::array{0.5, 2.0});
    // Entries have a comma on both sides, so a search for "a" with its comma does not stop at
    // "ba". The quotes keep the comma in "one, two" from ending the entry.
    EXPECT_EQ(record, ",a:5,ba:'one, two',c:[3,-4],d:[0.5,2],");

    EXPECT_EQ(StringMakeData::getInt(record, "a"), 5);
    EXPECT_EQ(StringMakeData::getStr(record, "ba"), "one, two");
    EXPECT_EQ(StringMakeData::getIntA(record, "c"), (Ints{3, -4}));
    // The last argument is the length of the zero-filled list returned for an absent key; it has
    // no effect here, where the key exists.
    EXPECT_EQ(StringMakeData::getDoubleA(record, "d", 9), (std::vector{0.5, 2.0}));
    EXPECT_EQ(StringMakeData::getDoubleA(record, "absent", 3), std::vector<double>(3));
    EXPECT_EQ(StringMakeData::getInt(record, "absent"), std::nullopt);
}

TEST(JsonHelper, WrapsAnArrayAndRefusesAnythingElse) {
    EXPECT_EQ(JsonHelper::ToJson(Ints{1, 2}), R"({"Items":[1,2]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(JsonHelper::ToJson(Ints{1, 2}, true)), (Ints{1, 2}));
    EXPECT_EQ(JsonHelper::FromJson<float>(R"({"Items":[0.5]})"), std::vector{0.5f});
    // A bare array, a missing Items and a single element of the wrong type are all refused
    // outright, with no partial list.
    for (const char* text : {"", "{", "[1]", "{}", R"({"Items":[1,"x"]})"}) {
        EXPECT_EQ(JsonHelper::FromJson<int>(text), std::nullopt) << text;
    }
}

TEST(FastString, WritesNumbersAsPlainDecimals) {
    // Seven significant digits are kept and no exponent is written. That hides the error of 0.1f
    // widened to a double, and 1234566.5 loses its half.
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {-1.5, "-1.5"},
                                                    {100, "100"},
                                                    {0.1f, "0.1"},
                                                    {1.0 / 3, "0.3333333"},
                                                    {0.00000012, "0.00000012"},
                                                    {1234566.5, "1234566"},
                                                    {2e9, "2000000000"}};
    FastString text(12);
    // The same object is used for every row, so CA has to drop the text of the row before.
    for (const auto& [value, shown] : cases) EXPECT_EQ(text.CA(value).ToString(), shown);
    EXPECT_EQ(text.Set("aabab", -45).Replace("ab", "x").ToString(), "axx-45");
}

TEST(VKRStr, CutsByCharactersAndHashesInUpperCase) {
    // The two Japanese characters take several bytes each in UTF-8, so a cut after three bytes
    // would lose the second one.
    EXPECT_EQ(VKRStr::MaxSubstring("勇者abc", 3), "勇者a");
    EXPECT_EQ(VKRStr::MaxSubstring("abc", 5), "abc");
    EXPECT_EQ(VKRStr::GetMD5HashString(""), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST(VKRMath, CurvesWeighTheirControlPoints) {
    // Powers of two keep these products exact, so the results can be compared without a tolerance.
    const glm::vec2 o{0, 0}, c{32, 64};
    EXPECT_EQ(VKRMath::GetBezier(0, 1, 0, 0.5f), 0.5f);
    // The position 2 is not clamped: the end point weighs 2 * 2 = 4.
    EXPECT_EQ(VKRMath::GetBezier(o, o, c, 2), c * 4.0f);
    // The second of four points weighs 3 * 0.75 * 0.75 * 0.25 = 27 / 64.
    EXPECT_EQ(VKRMath::GetBezier(o, c, o, o, 0.25f), c * (27.0f / 64));
    EXPECT_EQ(VKRMath::GetBezier(o, o, c, o, o, o, 0.5f), c * (10.0f / 32));
}

TEST(LogTexts, ShowCollectionsOnOneLine) {
    const std::vector<std::pair<std::string, int>> reply{{std::string(VKRLog::GetBOMStr()) + "a", 1}, {"b", 2}};
    const std::map<int, Ints> lists{{1, {2, 3}}, {4, {}}};
    // The entry whose key starts with the byte order mark is left out.
    EXPECT_EQ(VKRLog::GetStrDictNotBom(reply), "b:2,");
    EXPECT_EQ(VKRLog::GetStrDictNNotBom(reply, "reply"), "reply\nb:2\n");
    EXPECT_EQ(VKRLog::GetStrDict(lists), "1:[2,3,],4:[],");
    EXPECT_EQ(VKRLogStr::GetStr(lists), "[1:[2,3],4:[]]");
    EXPECT_EQ(VKRLogStr::GetStrKey(lists), "[1,4]");
    EXPECT_EQ(VKRLogStr::strList(std::set<std::string>{"x", "y"}), "[x,y]");
    // Zeros at the end are cut, but the one in the middle stays.
    EXPECT_EQ(VKRLogStr::strArrayCh2(Ints{1, 0, 2, 0, 0}), "[1,0,2]");
    EXPECT_EQ(VKRLogStr::strArrayCh2(Ints{0, 0}), "[]");
    // Elements count only above the second argument: 3 + 4 = 7 without the -1, and nothing is
    // above 5.
    EXPECT_EQ(VKRLogStr::sum(Ints{3, -1, 4}, 0), 7);
    EXPECT_EQ(VKRLogStr::sum(Ints{3, -1, 4}, 5), 0);
    EXPECT_EQ(VKRLogStr::times(Ints{0, 2, -1, 5}), 2);
}

}  // namespace
