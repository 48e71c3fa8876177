/*
 * Keeps one rewarded ad loaded ahead of its showing and turns the network's events into actions on
 * the main thread. A load waits until the network is ready, then pairs the new ad with a fresh
 * Video record that the ad's event handlers capture. Show moves the ad out and fills that record
 * with the caller's actions, where later events find them. Closing a video queues the next load.
 * The held ad and its record are replaced and cleared together under lock_.
 */
#include "ads/networks/reward_orla.h"

#include "ads/networks/orla_init_mana.h"
#include "ads/networks/vkr_orla_init_ext.h"
#include "foundation/debug/vkr_log.h"
#include "platform/services/ad_networks.h"
#include "play/hub/update_mana.h"

void RewardOrla::CreateAndLoadRewardedAd() {
    run(createAndLoad());
}

platform::Task RewardOrla::createAndLoad() {
    // While requests must wait, one waiter is enough.
    if (rewardedAd || waitingToCreate_) co_return;
    waitingToCreate_ = true;
    // Until the network has been started this stays false and waitingToCreate_ stays set, so
    // further calls return at once instead of adding waiters.
    co_await platform::until([this] { return _VKROrlaInitExt && _VKROrlaInitExt->isReadyToRequest(); });
    waitingToCreate_ = false;
    if (!rewardedAd) hookAndLoad();
}

void RewardOrla::hookAndLoad() {
    if (!platform::AdNetwork::inst) return;
    ++createTimes;
    // The handlers below share ownership of this record, so an event that comes after current_ was
    // reset still finds its own actions.
    auto video = std::make_shared<Video>();
    {
        const std::scoped_lock hold(lock_);
        rewardedAd = platform::AdNetwork::inst->createRewarded(_VKROrlaInitExt->GetReward());
        current_ = video;
    }

    platform::AdRequest request;
    OrlaInitMana::SetTestDevicve(request);
    const auto ad = rewardedAd;  // An event may drop the held one.
    ad->load(request, {
                          .loaded = [] { VKRLog::AD("Orla 読込完了"); },
                          .failedToLoad =
                              [this, video](const std::string& message) {
                                  VKRLog::AD("Orla 読込失敗 {} {}", ++errorTimes, message);
                                  // No retry is queued here. With the held ad gone, the next
                                  // IsLoaded(true) starts a new load.
                                  drop(video);
                              },
                          .opening =
                              [this, video] {
                                  ++openTimes;
                                  post(video->play);
                              },
                          .failedToShow =
                              [this, video](const std::string& message) {
                                  VKRLog::AD("Orla 再生失敗 {} {}", ++errorTimes, message);
                                  // Has to come before drop, which blanks the record that `error`
                                  // is read from.
                                  post(video->error);
                                  drop(video);
                              },
                          .rewarded =
                              [this, video] {
                                  ++rewardTimes;
                                  post(video->reward);
                              },
                          .closed =
                              [this, video] {
                                  post(video->close);
                                  drop(video);
                                  // Queued because the event may come on another thread, and no
                                  // lock guards waitingToCreate_.
                                  UpdateMana::AddMainThreadRunFunction({this, &RewardOrla::CreateAndLoadRewardedAd});
                              },
                      });
}

void RewardOrla::drop(const std::shared_ptr<Video>& video) {
    const std::scoped_lock hold(lock_);
    *video = {};
    // If ad A closes while B is already held, current_ is B's record, so only A's actions are
    // cleared and B stays.
    if (current_ == video) {
        current_.reset();
        rewardedAd.reset();
    }
}

void RewardOrla::post(const Action& action) {
    if (action) UpdateMana::AddMainThreadRunFunction(action);
}

bool RewardOrla::IsLoaded(bool ifNullToLoadStart) {
    std::shared_ptr<platform::VideoAd> ad;
    {
        const std::scoped_lock hold(lock_);
        ad = rewardedAd;
    }
    if (ad) return ad->isLoaded();
    if (ifNullToLoadStart) CreateAndLoadRewardedAd();
    return false;
}

void RewardOrla::Show(Action playBefore, Action play, Action reward, Action close, Action error) {
    std::shared_ptr<platform::VideoAd> ad;
    {
        const std::scoped_lock hold(lock_);
        // An ad that is still loading is given up here as well, and the caller gets `error`.
        if (!rewardedAd || !rewardedAd->isLoaded()) {
            current_.reset();
            rewardedAd.reset();
        } else {
            *current_ = {play, reward, close, error};
            // The next load makes a new ad; this one lives on until its last event.
            ad = std::exchange(rewardedAd, {});
            current_.reset();
        }
    }
    // From here on lock_ is free, so an action may call back into this class; std::mutex cannot be
    // taken twice by one thread.
    if (!ad) {
        if (error) error();
        return;
    }
    if (playBefore) playBefore();
    ad->show();
}
