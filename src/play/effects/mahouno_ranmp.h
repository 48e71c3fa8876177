#pragma once

#include "platform/scene/component.h"

class CamrraScriptExt;
class MainGame;

namespace platform {
class SpriteRenderer;
}

/// The magic lamp, which rises above the hero tab after a reset and drops red chests from the ended run's floors.
class MahounoRanmp : public platform::Component {
public:
    // Set by the scene.
    MainGame* mainC = nullptr;
    CamrraScriptExt* view = nullptr;
    platform::SpriteRenderer* mahouRanpuSR = nullptr;

    /// Draws how many chests a lamp whose effect is `percent` gives for a run of at least 100 floors.
    [[nodiscard]] static int drawChestCount(int bestFloor, float percent);
    /// Draws the floor index of one of them: a boss floor from the hundredth up.
    [[nodiscard]] static int drawChestFloor(int bestFloor);

    /// Readies the lamp if the player owns it and the ended run has earned it.
    void StartResetAnime_CheckMahouRanpu_FromGameCameraResetAnime();
    /// Run every frame once the reset's wall has gone.
    void UPD_FromGameCameraResetAnime();

    /// The world heights from which and to which it rises.
    [[nodiscard]] float item_mahounoRanpu_y1() const { return heightAboveHeroTab(80); }
    [[nodiscard]] float item_mahounoRanpu_y2() const { return heightAboveHeroTab(140); }

private:
    enum class Mode { Rising, Dropping, Sinking, Away };

    [[nodiscard]] float heightAboveHeroTab(float canvasUnits) const;
    /// `risen` runs from 0 at the lower height to 1 at the upper.
    void show(float risen, float alpha);

    void enter(Mode next);
    void rise();
    void grantChests() const;
    void drop();
    void sink();

    Mode mahouRanpuMode = Mode::Away;
    float mahouRanpuTime = 0;
    int mahouRanpu_getItemTimes = 0;  ///< Chests still to show.
    int mahouRanpu_bestFloor = 0;     ///< Of the ended run.
};
