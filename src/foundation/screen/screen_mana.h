#pragma once

#include "platform/delegate.h"
#include "platform/scene/component.h"
#include "platform/scene/world_values.h"

/// Lowers the resolution in which the game sees the screen, once at start-up, and then watches the screen's size.
class ScreenMana : public platform::Component {
public:
    static inline ScreenMana* Inst = nullptr;
    ~ScreenMana() override {
        if (Inst == this) Inst = nullptr;
    }

    /// Raised a few frames after each change of the screen's size, when the layout has settled.
    static inline platform::Event<> OnChangeScreenSize;

    /// From here on the figures below are final.
    static inline bool IsScreenInit = false;
    /// Device pixels per lowered pixel.
    static inline float ScreenRate_x = 1;
    /// The screen in device pixels.
    static inline float firstScreenW = -1, firstScreenH = -1;
    /// World units per device pixel.
    static inline float ScreenResH_x = 0;
    /// The density figure per world unit and lowered pixel.
    static inline float OffResDPI_x = 0;
    static inline platform::WorldValues measures{OnChangeScreenSize, IsScreenInit, ScreenRate_x, firstScreenW,
                                                 firstScreenH,       ScreenResH_x, OffResDPI_x};

    /// Makes the one instance, on a node of its own. To be called when the scene has woken.
    static void SetInst();
    /// Starts the set-up, once. It runs by itself as soon as there is a main camera.
    void ScreenInit();

    /// By how much a screen of that height in pixels and that density is lowered: 0.5 to 0.9.
    [[nodiscard]] static float GetScreenRate(float height, float dotsPerInch);
    /// The density figure: five over the screen's height in inches.
    [[nodiscard]] static float GetDPIY_Inch_x_func();

    static void SetRes(int width, int height);

private:
    void onStart() override;
    void onFrame() override;

    platform::Task AsyncStart();
    platform::Task AsyncScreenInit();
    static platform::Task AsyncStartCheck();
    static platform::Task AsyncChangeScreenSize();

    void measureDensity();

    bool isInit_ScreenInit = false;
    int tempWH = 0;  ///< Width plus height in the last frame.
    float GetDPIY_Inch_x = 0;
};
