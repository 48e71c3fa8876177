/*
 * Plays rewarded videos through a single utility object that is reused for each showing. Init
 * hooks its callbacks and has to succeed before Load does anything, because the stock starts as
 * 未初期化 and Load wants 在庫なし. The callbacks keep the atomic stock up to date and pass the caller's
 * actions, held in actions_ under lock_, to the main thread through post.
 */
#include "ads/networks/reward_zeb.h"

#include "ads/networks/zeb_init_mana.h"
#include "foundation/debug/vkr_log.h"
#include "platform/log.h"
#include "platform/services/ad_networks.h"
#include "play/hub/update_mana.h"

void ZEBInitMana::Init() {
    if (_RewardZEB) _RewardZEB->Init();
}

void RewardZEB::Init() {
    // The flag goes up before the utility is checked, so rewardUtility has to be set before the
    // first call.
    if (std::exchange(isInit, true)) return;
    if (!rewardUtility) {
        platform::Log::line("未アタッチエラー");
        return;
    }
    try {
        rewardUtility->setCallbacks({
            .prepareSuccess = [this] { currentMovieStock = MovieStock::在庫あり; },
            // Only the stock: a video that plays meanwhile keeps its actions.
            .prepareFailure =
                [this](const std::string& message) {
                    VKRLog::AD("ZEB 読込失敗 {}", message);
                    currentMovieStock = MovieStock::在庫なし;
                },
            .startPlaying = [this] { post(&Actions::play, false); },
            .finishPlaying =
                [this] {
                    emptyUnlessLoading();
                    // The actions are kept, since `close` is still to come; closeAd and
                    // failedPlaying clear them.
                    post(&Actions::reward, false);
                },
            .failedPlaying =
                [this](const std::string& message) {
                    VKRLog::AD("ZEB 再生失敗 {}", message);
                    emptyUnlessLoading();
                    post(&Actions::error, true);
                },
            .closeAd =
                [this] {
                    emptyUnlessLoading();
                    post(&Actions::close, true);
                },
        });
        currentMovieStock = MovieStock::在庫なし;
    } catch (const std::exception& error) {
        platform::Log::line(error.what());
        currentMovieStock = MovieStock::未初期化;
    }
}

void RewardZEB::emptyUnlessLoading() {
    MovieStock stock = currentMovieStock;
    // A failed exchange puts the current value into `stock`, so a load that began after the first
    // read ends the loop and keeps its 在庫読込中. A plain store would wipe that out and let Load ask a
    // second time.
    while (stock != MovieStock::在庫読込中 && !currentMovieStock.compare_exchange_weak(stock, MovieStock::在庫なし)) {
    }
}

void RewardZEB::post(Action Actions::*action, bool drop) {
    Action posted;
    {
        const std::scoped_lock hold(lock_);
        posted = actions_.*action;
        if (drop) actions_ = {};
    }
    if (posted) UpdateMana::AddMainThreadRunFunction(posted);
}

void RewardZEB::Load() {
    if (!rewardUtility || rewardUtility->isPrepared() || currentMovieStock != MovieStock::在庫なし) return;
    try {
        rewardUtility->load();
        currentMovieStock = MovieStock::在庫読込中;
    } catch (const std::exception& error) {
        // If the load call itself throws, the stock is still 在庫なし and a later call can try again.
        platform::Log::line(error.what());
    }
}

bool RewardZEB::IsLoaded(bool ifNullToLoadStart) {
    if (currentMovieStock == MovieStock::未初期化 || !rewardUtility) return false;
    const bool prepared = rewardUtility->isPrepared();
    if (prepared || !ifNullToLoadStart) return prepared;
    // The outcome arrives later through the callbacks, so this call answers false even when it
    // starts a load.
    Load();
    return false;
}

void RewardZEB::Show(Action playBefore, Action play, Action reward, Action close, Action error) {
    if (!rewardUtility || !rewardUtility->isPrepared()) {
        {
            const std::scoped_lock hold(lock_);
            actions_ = {};
        }
        if (error) error();
        return;
    }
    {
        // Stored before play, as the first callback may follow at once.
        const std::scoped_lock hold(lock_);
        actions_ = {play, reward, close, error};
    }
    if (playBefore) playBefore();
    rewardUtility->play();
}
