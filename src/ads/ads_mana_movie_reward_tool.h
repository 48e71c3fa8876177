#pragma once

#include <functional>

#include "platform/scene/world_values.h"

/// The front through which every rewarded video is played, whichever of the two networks has one.
class AdsMana_MovieRewardTool {
public:
    using Callback = std::function<void()>;

    /// Which network plays when both have a video.
    enum class MovieType { orla_zeb, zeb_orla };

    /// Cheap enough for every frame: it asks the networks, and starts their loads, at most every five seconds.
    [[nodiscard]] static bool IsReady(bool ifNullToLoadStart);

    /// Plays a video with the music faded out, and ends in exactly one of the last three callbacks. With no video at
    /// hand it fails at once, without `onStart`. Any of the four may be empty.
    static void Show(Callback onStart, Callback onFailedOrNoPlay, Callback onCloseRewardOK, Callback onCloseRewardNO);

    /// The networks' weights. A negative one counts as 0.
    static void SetServerInfo(int tdougaZEB, int tdougaOrla);
    /// Draws the network to prefer. Unless `fixedWeight`, one that keeps being drawn loses weight.
    static void SetRandamPriorityADType(bool fixedWeight);
    /// Starts a load on the preferred network.
    static void RewardLoad();

private:
    friend class AdsMana;

    static bool IsLoaded_ORLA(bool ifNullToLoadStart);
    static bool IsLoaded_ZEB(bool ifNullToLoadStart);
    static void Load_ORLA();
    static void Load_ZEB();
    static void Reward_ORLA();
    static void Reward_ZEB();

    static void Show_AfterFeadVolume();
    /// Forgets the callbacks and then runs `outcome`, which is thus free to show another video.
    static void End(Callback outcome);

    // What the playing network reports.
    static void Callback_PlayStart();
    static void Callback_PlayCompOrRewardOK();
    static void Callback_Close();
    static void Callback_PlayFailed();

    static inline double ReadyCheckTime = 0;  ///< In real time.
    static inline bool ReadyTemp = false;

    static inline MovieType priorityType = MovieType::orla_zeb;
    static inline float Server_ZEB = 1, Server_ORLA = 1;
    /// How many times in a row each network has been drawn.
    static inline float WeightCount_ZEB = 0, WeightCount_ORLA = 0;

    static inline Callback Callback_MovieEnd_PlayStart;
    static inline Callback Callback_MovieEnd_PlayFailedOrNoPlay;
    static inline Callback Callback_MovieEnd_CloseRewardOK;
    static inline Callback Callback_MovieEnd_CloseRewardNO;
    static inline bool isCallback_PlayCompOrRewardOK = false;
    static inline platform::WorldValues ofTheGame{ReadyCheckTime,
                                                  ReadyTemp,
                                                  priorityType,
                                                  Server_ZEB,
                                                  Server_ORLA,
                                                  WeightCount_ZEB,
                                                  WeightCount_ORLA,
                                                  Callback_MovieEnd_PlayStart,
                                                  Callback_MovieEnd_PlayFailedOrNoPlay,
                                                  Callback_MovieEnd_CloseRewardOK,
                                                  Callback_MovieEnd_CloseRewardNO,
                                                  isCallback_PlayCompOrRewardOK};
};
