#pragma once

#include "platform/scene/component.h"

class GuildHat;
class MahounoRanmp;
class MainGame;
class ScreenTranslationOverRideWall;

/// Hides the move to a new dungeon behind a white wall, and brings on the guild's hat and the magic lamp. It sits on
/// the camera's node.
class GameCamera_ResetAnime : public platform::Component {
public:
    // Set by the scene.
    MainGame* mainC = nullptr;
    ScreenTranslationOverRideWall* screenOverRideWall = nullptr;
    GuildHat* girudoBousiObj = nullptr;
    MahounoRanmp* MahounoRanmp_ = nullptr;

    /// The wall is still up.
    bool resetAnimeOn = false;

    // A reset calls these three in order, while the ended run's records still stand.
    void StartResetAnime();
    /// Decides whether a quest comes with the new run, and if so readies the hat.
    void StartResetAnime_CheckGirudoBousi();
    void StartResetAnime_CheckMahouRanpu();

    /// Run by the camera every frame.
    void UPD();

private:
    void stepQuest(float seconds);
    /// Returns the wall's new alpha, and ends the animation when hardly any is left.
    float thinWall(float amount);
    void finish();

    float resetAnimeTime = 0;
    bool resetAnimeKuesutoOn = false;  ///< A quest starts with this reset.
};
