#pragma once

#include "platform/scene/node.h"

class BlueSuisyouAnime_Crystal_Takarabako;

namespace platform {
struct Sprite;
class SpriteRenderer;
}  // namespace platform

/// The blue crystal that appears for a video's reward, and bursts into crystals and chests.
class BlueSuisyouAnime : public platform::Component {
public:
    // Set by the scene.
    platform::Prefab<BlueSuisyouAnime_Crystal_Takarabako> GetItemCryP;
    const platform::Sprite* itemSp = nullptr;
    const platform::Sprite* crySp = nullptr;
    platform::SpriteRenderer* AoiSuisyouSR = nullptr;

    /// Shows `getcry` crystals and `getitem` chests, and grants none of them.
    void AnimeOn(int getcry, int getitem);

private:
    void scatter(int count, const platform::Sprite* sprite, float scale);
};
