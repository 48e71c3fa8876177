/*
 * Loads small translation tables from a temporary folder and checks which language is picked, what
 * a lookup returns and what a change of language refreshes. The fixture writes the tables, and
 * wake() then builds the language object on top of them. The saved choice and the device locale
 * are read while it wakes, so a test must set the saved choice first. The chosen language is
 * static and visible to every lookup.
 */
#include <gmock/gmock.h>

#include "foundation/text/l.h"
#include "foundation/text/table_localize_rtx.h"
#include "foundation/text/text_tag.h"
#include "platform/host/device.h"
#include "platform/text/font.h"
#include "platform/text/label.h"
#include "platform/text/missing.h"
#include "progression/items/item_data_do.h"
#include "progression/items/item_parame.h"
#include "save/records/data_v_iro13.h"
#include "support/temp_store.h"
#include "support/test_world.h"

namespace {

struct Language : testing::Test, TestWorld {
    Language() {
        std::filesystem::create_directory(folder.path() / "plain");
        const char* header = "key\tja\ten\tzh-CN\tzh-TW\tko\tes\tid\tfr\n";
        // Each cell holds what GetContryStr() returns for its column, so one comparison covers a
        // language; that is why the es column says "sp".
        std::ofstream(folder.path() / "plain/a.tsv") << header << "階\tja\ten\tzh-CN\tzh-TW\tko\tsp\tid\tfr\n"
                                                     << "a\\nb\t未\tone\\ntwo\\t[0]\n";
        // Repeats a key from a.tsv with other texts, to show that the first row wins.
        std::ofstream(folder.path() / "plain/b.tsv") << header << "階\tlater\tlater\n";
        std::filesystem::create_directory(folder.path() / "items");
        std::ofstream(folder.path() / "items/a.tsv") << header << "con1name\t剣\tSword\n";
    }

    L& wake(const char* locale) {
        // Must come before the object is built, which chooses its language from it.
        platform::Device::locale = locale;
        return root().instantiate("language", [&](platform::Node& node) -> L& {
            L& language = node.add<L>();
            // The tables are attached inside the callback, before instantiate returns the object.
            language.loc = std::make_shared<Table_localizeRtx>(Table_localizeRtx::load(folder.path()));
            return language;
        });
    }

    TempStore store;
    TempFolder folder;
};

TEST_F(Language, IsTheSavedChoiceUnlessTheDeviceIsJapanese) {
    constexpr int kNone = DataVIro13::kNoLanguageChosen;
    const struct {
        const char* locale;
        int saved, language;
    } cases[] = {{"fr_FR.UTF-8", kNone, L::kFrench},       {"de_DE", kNone, L::kEnglish},
                 {"zh_HK", kNone, L::kTraditionalChinese}, {"fr_FR", L::kKorean, L::kKorean},
                 {"ja_JP", L::kEnglish, L::kJapanese},     {"id_ID", 99, L::kIndonesian}};
    // A saved choice beats the device, except on a Japanese one. An unknown locale falls back to
    // English, and a saved number out of range, 99, counts as no choice.
    for (const auto& [locale, saved, language] : cases) {
        DataVIro13::inst().setLange = saved;
        wake(locale);
        EXPECT_EQ(L::gcountryNum, language) << locale << " with " << saved;
    }
}

TEST_F(Language, EveryLookupFollowsAChangeAndReadsTheFirstRow) {
    L& language = wake("en_US");
    for (int number = 0; number < L::kLanguageCount; ++number) {
        language.chengLang(number);
        EXPECT_EQ(L::g("階"), L::GetContryStr());
        // The result equals the language number, as if the arguments were added up to that
        // language: for 3, 0 + 1 + 1 + 1.
        EXPECT_EQ(L::LZ(0, 1, 1, 1, 1, 1, 1, 1), number);
    }
    EXPECT_FALSE(platform::containsMissingText("fr"));
}

TEST_F(Language, AChangeDropsTheCachedItemNames) {
    L& language = wake("ja_JP");
    ItemParame sword(1, 0, ItemData_DO{});
    sword.SetShopStrData();
    EXPECT_THAT(sword.name, testing::StartsWith("剣"));
    language.chengLang(L::kEnglish);
    // The same call gave the Japanese name before, so it has to notice the change and build the
    // name again.
    sword.SetShopStrData();
    EXPECT_THAT(sword.name, testing::StartsWith("Sword"));
}

TEST_F(Language, AMissingTextIsShownAndReported) {
    wake("ko_KR");
    // The Korean cell is absent, so the English text is shown and noted as missing. The file
    // spells the line break as a backslash and n, while the key here has a real one.
    EXPECT_EQ(L::g("a\nb"), "one\ntwo\t[0]");
    EXPECT_TRUE(platform::containsMissingText("one\ntwo\t[0]"));
    // The key exists among the plain texts, but this lookup does not use them and gives the key
    // back.
    EXPECT_EQ(L::gRtx("階"), "階");
    EXPECT_TRUE(platform::containsMissingText("階"));
    EXPECT_EQ(L::getStr_FirstL_Rtx("key", 9), "key");
}

TEST_F(Language, SimplifiedChineseUnboldsTaggedPlainLabels) {
    const auto addLabel = [&](bool tagged, bool rich) -> platform::Label& {
        platform::Node& node = root().addChild("label");
        // The labels sit on inactive nodes, so a change of language has to reach those as well.
        node.setActive(false);
        if (tagged) node.add<TextTag>();
        return node.add<platform::Label>("", platform::TextStyle{.bold = true, .rich = rich});
    };
    const auto &tagged = addLabel(true, false), &rich = addLabel(true, true), &untagged = addLabel(false, false);

    L& language = wake("zh_TW");
    EXPECT_TRUE(tagged.style().bold);
    language.chengLang(L::kSimplifiedChinese);
    EXPECT_EQ(platform::textLocale(), "zh-CN");
    EXPECT_FALSE(tagged.style().bold);
    EXPECT_TRUE(rich.style().bold && untagged.style().bold);
}

TEST(Placeholders, AreFilledInOnePass) {
    // The text put in for [1] is itself "[0]" and must not be filled again. A number without an
    // argument, a name and an open bracket stay as written.
    EXPECT_EQ(L::fill("[1]: [0]/[0] [2] [x] [", 0.1f, "[0]"), "[0]: 0.1/0.1 [2] [x] [");
}

}  // namespace
