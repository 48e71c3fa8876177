/*
 * Lowers the resolution once a main camera is attached, then derives the shared measures from the
 * device and lowered sizes. onStart launches the wait for the camera, which leads through
 * ScreenInit to AsyncScreenInit. IsScreenInit is raised last and releases the tasks that wait for
 * it, such as those of SafeAreaUIAdjust. Apart from that, onFrame watches the screen's size and
 * raises OnChangeScreenSize after a delay.
 */
#include "foundation/screen/screen_mana.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/debug/vkr_log.h"
#include "foundation/screen/safe_area_ui_adjust.h"
#include "foundation/screen/static_main_camera_mana.h"
#include "platform/host/device.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

using platform::Device;
using platform::Task;

namespace {

constexpr float kWantedHeight = 1200;
constexpr float kHighestRate = 0.9f;
/// Below this rate, a taller screen loses its pixels only half as fast.
constexpr float kEasedRate = 0.6f;

/// The denser the screen, the further it can be lowered before that shows.
struct RateFloor {
    float fromDotsPerInch;
    float rate;
};
// Highest density first, because the search takes the first match: 460 dots per inch gets 0.55.
constexpr std::array<RateFloor, 3> kRateFloors{{{500, 0.5f}, {450, 0.55f}, {400, 0.6f}}};
constexpr float kCoarseScreenFloor = 0.75f;

/// Lets every phase of a frame pass, after which a new resolution is in force everywhere.
Task layoutSettled() {
    co_await platform::nextPhysicsStep();
    co_await platform::endOfLateHooks();
    co_await platform::nextFrame();
}

}  // namespace

void ScreenMana::SetInst() {
    if (!Inst) Inst = &platform::World::current().root().addChild("ScreenMana").add<ScreenMana>();
}

float ScreenMana::GetScreenRate(float height, float dotsPerInch) {
    float rate = std::min(kWantedHeight / height, kHighestRate);
    // The two formulas meet at 0.6, so the rate does not jump there. A height of 3000 gives 0.4,
    // eased to 0.5; at 420 dots per inch the floor then lifts it to 0.6.
    if (rate < kEasedRate) rate = 0.5f * rate + 0.3f;

    const auto floor = std::ranges::find_if(kRateFloors, [=](RateFloor f) { return dotsPerInch >= f.fromDotsPerInch; });
    return std::max(rate, floor != kRateFloors.end() ? floor->rate : kCoarseScreenFloor);
}

float ScreenMana::GetDPIY_Inch_x_func() {
    const float inches = static_cast<float>(Device::screenSize().y) / Device::kDotsPerInch;
    return 1 / (inches / 5);
}

void ScreenMana::SetRes(int width, int height) {
    Device::setResolution({width, height});
}

void ScreenMana::onStart() {
    run(AsyncStart());
    run(AsyncStartCheck());
}

void ScreenMana::onFrame() {
    const int sum = Device::screenSize().x + Device::screenSize().y;
    // tempWH starts at 0, so the first frame counts as a change too.
    if (std::exchange(tempWH, sum) != sum) run(AsyncChangeScreenSize());
}

Task ScreenMana::AsyncStart() {
    co_await platform::until(StaticMainCameraMana::IsAttach);
    ScreenInit();
}

void ScreenMana::ScreenInit() {
    if (!std::exchange(isInit_ScreenInit, true)) run(AsyncScreenInit());
}

Task ScreenMana::AsyncStartCheck() {
    // The frame's delay gives a camera that wakes later in the same frame time to attach. The
    // check only logs; AsyncStart goes on waiting.
    co_await platform::nextFrame();
    if (!StaticMainCameraMana::IsAttach()) platform::Log::error("StaticMainCameraManaがAttachされていない");
}

Task ScreenMana::AsyncScreenInit() {
    co_await platform::nextFrame();

    // Read before SetRes, since screenSize gives the lowered size afterwards.
    firstScreenW = static_cast<float>(Device::screenSize().x);
    firstScreenH = static_cast<float>(Device::screenSize().y);
    const float rate = GetScreenRate(firstScreenH, Device::kDotsPerInch);
    ScreenRate_x = 1 / rate;
    SetRes(static_cast<int>(firstScreenW * rate), static_cast<int>(firstScreenH * rate));
    co_await layoutSettled();

    VKRLog::SystemOther("解像度比率:{}", rate);
    measureDensity();

    // Read after the layout has settled, so that the insets come out in lowered pixels.
    const platform::Rect safe = Device::safeArea();
    const glm::ivec2 size = Device::screenSize();
    VKRLog::SystemOther("セーフエリア:{} {} {} {}", safe.x, safe.y, safe.width, safe.height);
    VKRLog::SystemOther("解像度 w:{} h:{}", size.x, size.y);
    // The top inset is what remains above the safe area: height 1320 with a safe area from 40 to
    // 1240 gives top 80 and bottom 40. The task holds these values until the flag below is set.
    run(SafeAreaUIAdjust::SetSafeArea(static_cast<float>(size.y) - safe.max().y, safe.y));
    IsScreenInit = true;
}

Task ScreenMana::AsyncChangeScreenSize() {
    co_await platform::nextFrame();
    co_await layoutSettled();
    OnChangeScreenSize();
}

void ScreenMana::measureDensity() {
    GetDPIY_Inch_x = GetDPIY_Inch_x_func();
    // A main camera must be attached by now. Its size is half the view's height: size 6 on 2400
    // device pixels gives 0.005 units per pixel.
    ScreenResH_x = StaticMainCameraMana::inst->cameraCmponent->size * 2 / firstScreenH;
    // The two divisors multiplied are the world units per lowered pixel.
    OffResDPI_x = GetDPIY_Inch_x / ScreenResH_x / ScreenRate_x;
    VKRLog::SystemOther("GetDPIY_Inch_x:{} ScreenResH_x:{} OffResDPI_x:{}", GetDPIY_Inch_x, ScreenResH_x, OffResDPI_x);
}
