/*
 * Checks the codecs against known pairs and round trips, then feeds them damaged data. Base64 and
 * deflate answer damage with a result that tests false, while the UTF-16 conversions put a
 * replacement character in its place and go on. The zip test works on real files in a temporary
 * folder.
 */
#include <gmock/gmock.h>

#include "platform/codec/base64.h"
#include "platform/codec/deflate.h"
#include "platform/codec/digest.h"
#include "platform/codec/random_id.h"
#include "platform/codec/utf16.h"
#include "platform/codec/zip.h"
#include "platform/storage/files.h"
#include "support/temp_store.h"

namespace platform {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

TEST(Digest, MatchesThePublishedValues) {
    EXPECT_EQ(md5Hex(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(crc32("123456789"), 0xcbf43926);
}

TEST(Guid, IsThirtyTwoFreshHexDigits) {
    // The lengths add up to 12 + 1 + 3 + 1 + 15 = 32; the fixed 4 and the digit from 8 to b mark a
    // random UUID, here without hyphens.
    EXPECT_THAT(newGuid(), testing::MatchesRegex("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}"));
    EXPECT_NE(newGuid(), newGuid());
}

TEST(Base64, GoesBothWaysAndRejectsWhatItDidNotWrite) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff\0\0"s, "+/8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    for (const char* bad : {"Zg=", "Z===", "====", "Zg==Zm9v", "Zm9!", "    "}) EXPECT_FALSE(fromBase64(bad)) << bad;
}

TEST(Utf16, GoesBothWaysAndReplacesWhatIsMalformed) {
    // Low byte first: 勇 is U+52C7, and 😀 needs the surrogate pair D83D DE00.
    const std::string bytes = "A\0\xc7\x52\x3d\xd8\x00\xde"s;
    EXPECT_EQ(toUtf16Bytes("A勇😀"), bytes);
    EXPECT_EQ(fromUtf16Bytes(bytes), "A勇😀");
    // D83D meets Z instead of a low surrogate, and the last byte is half a unit; each turns into
    // one U+FFFD.
    EXPECT_EQ(fromUtf16Bytes("\x3d\xd8Z\0!"s), "\ufffdZ\ufffd");
    EXPECT_EQ(toUtf16Bytes("A\xe5\x8b"), "A\0\xfd\xff"s);
}

TEST(Deflate, GoesBothWaysWithinALimitAndRejectsDamage) {
    const std::string text(100'000, 'q');
    const std::string stream = compress(text, 8);
    EXPECT_LT(stream.size(), 1000u);
    EXPECT_EQ(decompress(stream, text.size()), text);
    EXPECT_EQ(decompress(compress("", 8)), "");

    EXPECT_FALSE(decompress(stream, text.size() - 1));
    EXPECT_FALSE(decompress(stream + "x"));
    // Even a stream short of just its last byte is refused, so a cut download cannot pass for a
    // shorter text.
    for (std::size_t length = 0; length < stream.size(); ++length) EXPECT_FALSE(decompress(stream.substr(0, length)));
}

TEST(Zip, HoldsEachFileUnderItsEntryNameOrIsNotWritten) {
    const TempFolder folder;
    const auto archive = folder.path() / "a.zip";
    const std::string contents(5000, 'q');
    ASSERT_FALSE(replaceFile(folder.path() / "file", contents));
    const ZipEntry entries[] = {{folder.path() / "file", "bb/v39s"}, {folder.path() / "missing", "missing"}};

    // One missing file fails the whole archive, and the entry that could be read leaves nothing
    // behind.
    EXPECT_FALSE(writeZip(archive, entries, 9));
    EXPECT_FALSE(std::filesystem::exists(archive));

    // Level 0 stores the bytes as they are, so the contents follow the entry name directly and can
    // be searched for.
    ASSERT_TRUE(writeZip(archive, std::span(entries, 1), 0));
    EXPECT_THAT(readWholeFile(archive).value(), AllOf(testing::StartsWith("PK"), HasSubstr("bb/v39s" + contents)));
    ASSERT_TRUE(writeZip(archive, std::span(entries, 1), 9));
    EXPECT_LT(std::filesystem::file_size(archive), 500u);
}

}  // namespace
}  // namespace platform
