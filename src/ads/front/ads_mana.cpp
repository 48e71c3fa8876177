/*
 * Brings the ads up in one timed sequence. The server's weights and a fallback timer both lead to
 * StartADInit, and whichever comes first launches startUp, which waits for the screen, starts both
 * networks, starts the banner and later loads the first video. The destructor clears the shared
 * video callbacks.
 */
#include "ads/front/ads_mana.h"

#include "ads/ads_mana_movie_reward_tool.h"
#include "ads/networks/banner_orla.h"
#include "ads/networks/orla_init_mana.h"
#include "ads/networks/zeb_init_mana.h"
#include "foundation/screen/screen_mana.h"

namespace {

// In seconds of frame time.
constexpr double kFallbackStart = 6;
constexpr double kBannerAfterInit = 1;
constexpr double kFirstLoadAfterBanner = 6;

// Without the server's word.
constexpr int kDefaultZEBWeight = 10;
constexpr int kDefaultOrlaWeight = 20;

bool screenIsSetUp() {
    return ScreenMana::IsScreenInit;
}

}  // namespace

void AdsMana::SetServerInfo(int /*baGogl*/, int /*baApbn*/, int /*baPim*/, int dougaZEB, int dougaOrla) {
    AdsMana_MovieRewardTool::SetServerInfo(dougaZEB, dougaOrla);
    StartADInit();
}

void AdsMana::SetServerInfo() {
    AdsMana_MovieRewardTool::SetServerInfo(kDefaultZEBWeight, kDefaultOrlaWeight);
}

void AdsMana::StartADInit() {
    if (std::exchange(IsStartADInit, true)) return;
    run(startUp());
}

platform::Task AdsMana::startUp() {
    co_await platform::until(screenIsSetUp);
    _OrlaInitMana->Init();
    _ZEBInitMana->Init();
    co_await platform::seconds(kBannerAfterInit);
    SelectBanner();
    co_await platform::seconds(kFirstLoadAfterBanner);
    // The draw comes before the load, because RewardLoad goes to the network just drawn. This is 7
    // seconds after the networks start: 1 for the banner and 6 more.
    AdsMana_MovieRewardTool::SetRandamPriorityADType(true);
    AdsMana_MovieRewardTool::RewardLoad();
}

void AdsMana::SelectBanner() {
    if (std::exchange(isSelectBanner, true)) return;
    if (!Disabled_OrlaBanner && _OrlaInitMana->_BannerOrla) _OrlaInitMana->_BannerOrla->StartBanner();
}

AdsMana::~AdsMana() {
    // A duplicate that never became inst must leave the live one's callbacks alone.
    if (inst != this) return;
    inst = nullptr;
    AdsMana_MovieRewardTool::End({});
}

void AdsMana::onWake() {
    if (!inst) inst = this;
}

void AdsMana::onStart() {
    run(AsyncStart());
}

platform::Task AdsMana::AsyncStart() {
    co_await platform::seconds(kFallbackStart);
    StartADInit();
}
