/*
 * Writes tagged values to a store in a temporary folder, then reads them back, often after harming
 * the file or cutting a write short. Three layers are tested: encodeTags and decodeTags turn tags
 * into bytes, Envelope seals bytes under a password, and SaveStore keeps the sealed bytes in files
 * named by identifiers such as "file?tag=a". A folder admits one store at a time, so a test that
 * opens a second one must first let the earlier one go out of scope.
 */
#include "platform/storage/save_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <limits>

#include "platform/codec/base64.h"
#include "platform/host/assets.h"
#include "platform/storage/tag_encoding.h"
#include "support/temp_store.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Gives paths relative to the folder and includes whatever else a write left there, such as drafts
// and files set aside. The iterator promises no order, so callers with several files sort the
// result or compare it unordered.
std::vector<std::string> filesUnder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder));
    }
    return names;
}

Tags oneOfEachType() {
    // The string is given its length of 8 because it holds a zero byte: two characters of three
    // bytes each, the zero and the "!". Without the length it would end at the zero.
    const StoredValue values[] = {
        true,
        std::numeric_limits<int>::min(),
        7.2f,
        1.7976931348623157e308,
        std::string("勇者\0!", 8),
        std::vector{true, false, true},
        std::vector{-1, 0, 5},
        std::vector{0.1, std::numeric_limits<double>::infinity()},
        std::vector<std::string>{"2.0.5", ""},
        std::map<int, int>{{1, 2}, {-3, 4}},
        std::map<int, std::string>{{0, "a"}, {9, ""}},
        std::map<std::string, int>{{"a", 1}},
    };
    Tags tags;
    // The type's name is the key, so a second value of the same type would be dropped here.
    for (const StoredValue& value : values) tags.emplace(typeName(value), value);
    return tags;
}

TEST(SaveStore, KeepsEveryTypeAcrossLaunches) {
    const TempFolder folder;
    const Tags tags = oneOfEachType();
    // Fails when StoredValue gains a type that has no sample in oneOfEachType, so a new type
    // cannot go untested.
    ASSERT_EQ(tags.size(), std::variant_size_v<StoredValue>);
    {
        // The inner scope closes this store, so the values read below must come from the disk and
        // the folder is free to be opened again.
        SaveStore store(folder.path(), "password");
        for (const auto& [tag, value] : tags) ASSERT_TRUE(store.write("sub/file?tag=" + tag, value));
    }
    EXPECT_EQ(SaveStore(folder.path(), "password").readFile("sub/file").value, tags);
    for (const auto& [tag, value] : tags) EXPECT_EQ(emptyValueOfType(tag).value().index(), value.index());
    EXPECT_FALSE(emptyValueOfType("long"));
}

TEST(SaveStore, TellsMissingFromEmptyAndFromTheWrongType) {
    TempStore store;
    store.put("file?tag=empty", std::vector<int>());
    EXPECT_EQ(store->readAs<std::vector<int>>("file?tag=empty").status, ReadStatus::Found);
    // An empty list still has its element type, so asking for doubles is a mismatch and not an
    // empty result.
    EXPECT_EQ(store->readAs<std::vector<double>>("file?tag=empty").status, ReadStatus::WrongType);
    EXPECT_EQ(store->readAs<int>("file?tag=other").status, ReadStatus::Missing);
    EXPECT_EQ(store->readAs<int>("other").status, ReadStatus::Missing);
}

TEST(SaveStore, RemovesATagOrAWholeFile) {
    TempStore store;
    store.put("file?tag=a", 1);
    store.put("file?tag=b", 2);
    EXPECT_TRUE(store->remove("file?tag=a"));
    EXPECT_EQ(store->readFile("file").value, (Tags{{"b", 2}}));
    EXPECT_TRUE(store->remove("file"));
    EXPECT_FALSE(store->exists("file"));
    // The file is already gone: removing what is not there counts as success.
    EXPECT_TRUE(store->remove("file"));
}

TEST(SaveStore, DetectsEveryTruncationAndEveryFlippedBit) {
    for (const std::string_view password : {"password", ""}) {
        const Envelope envelope(password);
        const std::string good = envelope.seal("forty-two coins");
        ASSERT_EQ(envelope.open(good), "forty-two coins");
        for (std::size_t length = 0; length < good.size(); ++length)
            EXPECT_FALSE(envelope.open(good.substr(0, length)));
        for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
            std::string flipped = good;
            // The operators bind as flipped ^ (1 << (bit % 8)). Bit 10, for example, is in byte 1
            // under the mask 1 << 2, which is 4.
            flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ 1 << bit % 8);
            EXPECT_FALSE(envelope.open(flipped)) << bit;
        }
    }
}

TEST(SaveStore, RejectsMalformedContentsBehindAGoodChecksum) {
    const std::string good = encodeTags(oneOfEachType());
    for (std::size_t length = 0; length < good.size(); ++length) EXPECT_FALSE(decodeTags(good.substr(0, length)));
    EXPECT_FALSE(decodeTags(good + "x"));
    // These literals contain zero bytes, so their lengths are passed along; a plain conversion
    // would stop at the first zero and test a shorter input.
    EXPECT_FALSE(decodeTags(std::string_view("\1\0\0\0\0\0\0\0\x63", 9))) << "an unknown type";
    EXPECT_FALSE(decodeTags(std::string_view("\1\0\0\0\0\0\0\0\7\xff\xff\xff\xff", 13))) << "a wild count";
}

// Players' saves depend on these bytes: a change here needs a new format version.
TEST(SaveStore, OpensAFileOfTheFirstFormat) {
    TempStore store;
    // The bytes go to the disk without passing through the current writer. A change made alike to
    // writer and reader would pass the round trips above but fail here.
    store.setBytes("crystal",
                   fromBase64("UVZTVgEB42hvfse15MfT8DyHQJ6mGXrZV1VEWNCHQjAGboVlO3oz5SBAGUZFhpedyM0E").value());
    EXPECT_EQ(store.get<int>("crystal"), 1234);
}

TEST(SaveStore, WritesNothingInTheClear) {
    TempStore store;
    store.put("file?tag=UUID", std::string("a secret"));
    EXPECT_EQ(store.bytes("file").find("secret"), std::string::npos);
    EXPECT_EQ(store.bytes("file").find("UUID"), std::string::npos);
}

TEST(SaveStore, SetsADamagedFileAsideBeforeWritingOverIt) {
    TempStore store;
    store.put("crystal", 5);
    store.damage("crystal");
    // Copied now because the next put replaces the file; the copy is later compared with the one
    // set aside.
    const std::string damaged = store.bytes("crystal");
    EXPECT_EQ(store->read("crystal").status, ReadStatus::Damaged);
    EXPECT_FALSE(store->copyFile("crystal", "copy"));

    store.put("crystal", 6);
    auto files = filesUnder(store->folder());
    // The plain name is a prefix of the other, so sorting puts it first and files[1] is the
    // damaged one.
    std::ranges::sort(files);
    ASSERT_THAT(files, ElementsAre("crystal", StartsWith("crystal.damaged")));
    EXPECT_EQ(store.bytes(files[1]), damaged);
    EXPECT_EQ(store.get<int>("crystal"), 6);
}

TEST(SaveStore, KeepsTheOldFileWhenAWriteStopsHalfWay) {
    TempStore store;
    store.put("units", std::vector{1, 2, 3});

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered: a process may raise that again up to the hard limit, which
    // the restoring call below relies on.
    const rlimit tight{.rlim_cur = 100'000, .rlim_max = usual.rlim_max};
    // Passing the file size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the system call fail with an error that write can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // At four bytes each, 50,000 ints come to 200,000 bytes, twice the limit.
    const bool written = store->write("units", std::vector<int>(50'000));
    // Restored before the checks, since the limit holds for the whole process and would affect
    // whatever is written next.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_THAT(store.get<std::vector<int>>("units"), ElementsAre(1, 2, 3));
    EXPECT_THAT(filesUnder(store->folder()), ElementsAre("units"));
}

TEST(SaveStore, KeepsTheOldFileWhenKilledHalfWay) {
    TempStore store;
    store.put("units", std::vector{1, 2, 3});
    const auto dieWhileWriting = [&] {
        const rlimit tight{.rlim_cur = 100'000, .rlim_max = 100'000};
        // SIGKILL cannot be caught, so no destructor or cleanup runs and the half-written draft
        // stays on the disk.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        setrlimit(RLIMIT_FSIZE, &tight);
        store.put("units", std::vector<int>(50'000));
    };
    // The lambda runs in a child process, so the lowered hard limit and the signal handler end
    // with it and this process can still write.
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_THAT(store.get<std::vector<int>>("units"), ElementsAre(1, 2, 3));
    store.put("units", std::vector{4});
    EXPECT_THAT(filesUnder(store->folder()), ElementsAre("units")) << "the next write clears the draft away";
}

TEST(SaveStore, NoIdentifierLeavesTheFolder) {
    TempStore store;
    const fs::path outside = store->folder().parent_path();
    store.put("inside", 1);
    // The bait is a valid save, so a read that got out of the folder would report Found and not
    // merely Damaged.
    fs::copy(store->folder() / "inside", outside / "victim");

    // The last entry is built with its length of 3, which keeps the zero byte inside the
    // identifier.
    const std::string escapes[] = {"../victim", "bb/../../victim", outside / "victim", "", ".", "a//b", {"a\0b", 3}};
    for (const std::string& id : escapes) {
        EXPECT_EQ(store->read(id).status, ReadStatus::Missing) << id;
        EXPECT_FALSE(store->write(id, 2)) << id;
        EXPECT_FALSE(store->copyFile("inside", id)) << id;
        // The result is not looked at; the listing below shows that both files are still there and
        // that nothing was added.
        store->remove(id);
    }
    EXPECT_THAT(filesUnder(outside), UnorderedElementsAre("save/inside", "victim"));
}

TEST(SaveStore, AllowsOneGameInAFolder) {
    const TempFolder folder;
    {
        const SaveStore first(folder.path(), "password");
        EXPECT_THROW(SaveStore(folder.path(), "password"), StartupError);
        // The failed second construction must leave the first store registered as the current one.
        EXPECT_EQ(&SaveStore::current(), &first);
    }
    EXPECT_NO_THROW(SaveStore(folder.path(), "password"));
}

TEST(SaveStore, RefusesToStartUnderAnotherPasswordButReadsUnencryptedFiles) {
    const TempFolder encrypted;
    // The temporary store ends with this statement, which frees the folder for the next one.
    ASSERT_TRUE(SaveStore(encrypted.path(), "password").write("crystal", 5));
    EXPECT_THROW(SaveStore(encrypted.path(), "mistyped"), StartupError);

    const TempFolder plain;
    ASSERT_TRUE(SaveStore(plain.path(), "").write("crystal", 5));
    EXPECT_EQ(SaveStore(plain.path(), "password").readAs<int>("crystal").value, 5);
}

}  // namespace
}  // namespace platform
