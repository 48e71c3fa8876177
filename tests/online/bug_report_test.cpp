/*
 * Sends bug reports through the options screen and reads what reached the test server's folder,
 * then packs small folders with ZipKit directly and lists the archives. The server numbers reports
 * from 1 as they arrive, so the file names checked here depend on the order of the sends and on a
 * refused report using up no number.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include <array>

#include "online/reports/zip_kit.h"
#include "platform/storage/files.h"
#include "support/running_game.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Empty for what does not open as a zip.
std::vector<std::string> entriesOf(const fs::path& file) {
    // ZIP_CHECKCONS makes opening fail on an inconsistent archive too. Names are listed in archive
    // order, so ElementsAre also checks the order of packing.
    std::vector<std::string> names;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    if (!archive) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) names.emplace_back(zip_get_name(archive, i, 0));
    zip_close(archive);
    return names;
}

class BugReports : public RunningGame {
protected:
    void send(const std::string& text) {
        run("tap \"options\"\n wait 0.5\n tap \"bug report\"\n wait 0.5\n tap 270 400\n type " + text);
        run("tap \"send\"\n wait 0.5");
    }
    // Goes back twice, out of the report window and then the options, so that the next send() can
    // begin from the game.
    void leave() { run("back\n wait 0.3\n back\n wait 0.3"); }

    fs::path report(const std::string& name) const { return folder.path() / "server/reports" / name; }
};

TEST_F(BugReports, OnlyALongOneTakesTheSavesAlong) {
    start();
    send("あ");
    run("expect-no \"Thank you\"");
    leave();

    // Six characters go without the saves and the seven of "a&b=c #" take them along. The Japanese
    // text is 18 bytes in UTF-8, so the length that counts is in characters, not bytes.
    send("音が出ない。");
    run("expect \"Thank you\"");
    const std::string text = platform::readWholeFile(report("1.txt")).value_or("");
    EXPECT_THAT(text, HasSubstr("Quenvale不具合報告:A,en,0\n\nID : "));
    EXPECT_THAT(text, HasSubstr("MB\n音が出ない。"));
    EXPECT_FALSE(fs::exists(report("1.zip")));
    leave();

    send("a&b=c #");
    // These characters have a meaning in form data and must arrive as typed.
    EXPECT_THAT(platform::readWholeFile(report("2.txt")).value_or(""), HasSubstr("a&b=c #"));
    EXPECT_THAT(entriesOf(report("2.zip")), testing::IsSupersetOf({"viroD7", "viroD81"}));
    // The archive is built inside the save folder and must be gone after a send, whether that
    // succeeded or, as below, failed.
    EXPECT_FALSE(fs::exists(folder.path() / "save/aaa.zip"));
    leave();

    run("net off");
    send("nobody hears this");
    run("expect \"could not be sent\"");
    EXPECT_FALSE(fs::exists(folder.path() / "save/aaa.zip"));
}

TEST(ZipKit, LeavesOutLargeFilesAndExcludedNamesBelowTheFolderOnly) {
    const TempFolder temp;
    const fs::path saves = temp.path() / "my.js.stuff";
    // With a limit of 100 bytes, 99 fits and 100 does not. The packed folder has ".js" in its own
    // name, which must not exclude everything in it, while the subfolder x.js is left out with its
    // content.
    for (const auto& [name, size] : {std::pair{"fits", 99}, {"large", 100}, {"bb/copy", 1}, {"x.js/inside", 1}}) {
        ASSERT_FALSE(platform::replaceFile(saves / name, std::string(size, 'x')));
    }
    constexpr std::array<std::string_view, 1> kExcluded{".js"};
    ASSERT_TRUE(ZipKit::compressDir_SizeLimit(saves, 9, temp.path() / "out.zip", false, 100, kExcluded));
    EXPECT_THAT(entriesOf(temp.path() / "out.zip"), testing::ElementsAre("bb/copy", "fits"));
    EXPECT_FALSE(ZipKit::compressDir_SizeLimit(temp.path() / "absent", 9, {}, false, 100, {}));
}

TEST(ZipKit, LeavesOutLinksToWhatLiesElsewhere) {
    const TempFolder temp;
    const fs::path saves = temp.path() / "save";
    ASSERT_FALSE(platform::replaceFile(saves / "viroD7", "x"));
    ASSERT_FALSE(platform::replaceFile(temp.path() / "private/letter", "secret"));
    fs::create_symlink(temp.path() / "private/letter", saves / "letter");
    fs::create_symlink(temp.path() / "private", saves / "private");
    // This link stays inside the folder, yet it is left out like the two that lead elsewhere.
    fs::create_symlink("viroD7", saves / "copy");

    testing::internal::CaptureStderr();
    ASSERT_TRUE(ZipKit::compressDir_SizeLimit(saves, 9, temp.path() / "out.zip", false, 100, {}));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(entriesOf(temp.path() / "out.zip"), testing::ElementsAre("viroD7"));
    for (const char* link : {"letter", "private", "copy"}) EXPECT_THAT(log, HasSubstr("link " + std::string(link)));
}

}  // namespace
