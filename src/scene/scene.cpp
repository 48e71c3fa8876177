/*
 * Loads the whole game scene and the data it needs. Builders run one after another on a shared
 * Stage, and the wiring is finished after the last of them, so links may name components that come
 * later, while direct fetches depend on the order of the list. The other functions read tables,
 * fonts, sounds and pictures ahead of use, so that trouble shows at startup.
 */
#include "scene/scene.h"

#include <algorithm>
#include <array>

#include "foundation/screen/screen_mana.h"
#include "foundation/text/l.h"
#include "foundation/text/table_localize_rtx.h"
#include "platform/audio/audio_clip.h"
#include "platform/host/assets.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/text/font.h"
#include "progression/tables/master_data.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "serverlink/backend/backend_game_mana.h"

namespace scene {
namespace {

/// Under each root, components wake and run in this order, and later windows lie in front of earlier ones.
constexpr std::array kBuilders{
    buildShell, buildCurtains, buildQuitWindow,

    buildTitle, buildBackup,

    buildHub, buildProgression, buildEconomy,

    buildTower, buildUnits, buildEffects,

    // The HUD and the lists.
    buildHud, buildLeftTopButtons, buildLists, buildBoostPanel, buildTabBar, buildTutorial, buildDebugPanel,

    // Windows.
    buildQuests, buildSoldierDetails, buildMainWindows, buildAutoSeal, buildOptions, buildStatistics, buildLoginBonus,
    buildChests, buildTimeRanking, buildBattleResult, buildVideoOffer, buildReviewPrompt, buildMessages,

    // Online.
    buildRankings,

    // Ads.
    buildAds};

}  // namespace

const MasterData& masterData() {
    // Loaded on the first call and kept until the program ends, so pointers into the tables may be
    // stored. If loading throws, the next call tries again.
    static const MasterData tables = MasterData::load(platform::assetPath("tables"));
    return tables;
}

void readTitleArt() {
    // The sky, the tower, and the logo with the clouds: a page each.
    constexpr std::array kOnePerPage{"title/sky", "title/tower", "title/logo_en"};
    // Sized from the list of names, so the transform below cannot run past its end.
    std::array<const platform::Texture*, kOnePerPage.size()> pages{};
    std::ranges::transform(kOnePerPage, pages.begin(), [](const char* name) { return platform::sprite(name).page; });
    platform::Texture::prefetch(pages);
}

void checkData() {
    // The result is dropped on purpose: the call itself makes the tables load now.
    static_cast<void>(masterData());
    L::gloc = std::make_shared<const Table_localizeRtx>(Table_localizeRtx::load());
    static_cast<void>(platform::Font::current(false));

    // One picture of each atlas, and every sound.
    for (const char* name : {"ads/banner", "backdrop/forest", "digits/Num1_0", "effects/coin", "enemies/mon_takarabako",
                             "floor/wall", "icons/coin", "title/sky", "ui/window", "units/hero/0"}) {
        // Tests only that the page's file exists; its contents are not read here.
        if (const auto& page = platform::sprite(name).page->file(); !std::filesystem::exists(page)) {
            throw platform::StartupError("cannot read " + page.string());
        }
    }
    for (const char* name : {"title", "play_low", "play_high", "button", "purchase", "summon", "floor_open", "reset"}) {
        static_cast<void>(platform::AudioClip::named(name));
    }
}

void load(platform::World& world) {
    world.load([](platform::Node& root) {
        // The Stage lives only for this callback, so steps deferred to it have to be done by
        // finishWiring.
        Stage stage(root);
        for (const auto build : kBuilders) build(stage);
        stage.finishWiring();
    });
    // The instances are set after the world has loaded, when the builders have added their
    // components.
    ScreenMana::SetInst();
    BackendGameMana::SetInst();
}

}  // namespace scene
