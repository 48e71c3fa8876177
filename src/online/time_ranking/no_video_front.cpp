// Until the ad networks are part of the game, no video is ever ready. The definitions are weak, so that the real
// front replaces them as soon as it is linked.
// TODO: delete this file once AdsMana_MovieRewardTool::IsReady and AdsMana_MovieRewardTool::Show are built.
#include "ads/ads_mana_movie_reward_tool.h"

[[gnu::weak]] bool AdsMana_MovieRewardTool::IsReady(bool /*ifNullToLoadStart*/) {
    return false;
}

[[gnu::weak]] void AdsMana_MovieRewardTool::Show(Callback /*onStart*/, Callback onFailedOrNoPlay,
                                                 Callback /*onCloseRewardOK*/, Callback /*onCloseRewardNO*/) {
    if (onFailedOrNoPlay) onFailedOrNoPlay();
}
