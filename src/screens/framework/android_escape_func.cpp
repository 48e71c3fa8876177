/*
 * Keeps one static stack of windows and their callbacks, newest first, and decides who gets a
 * released back key. `UPD` offers the key to the windows, and turns to the quit window only when
 * no stacked window is visible. A confirmed quit is just a flag that `UPD` counts down before it
 * asks the device to stop, so `UPD` must go on being called after `EndON`.
 */
#include "screens/framework/android_escape_func.h"

#include <algorithm>

#include "platform/host/device.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "play/hub/main_game.h"
#include "play/hub/main_tuch_check.h"
#include "screens/framework/game_end_kakunin_window.h"

using platform::Node;

namespace {

/// From this many entries on, those of windows that were hidden without a word are dropped.
constexpr std::size_t kCrowdedStack = 10;
constexpr float kQuitDelay = 0.2f;

}  // namespace

bool AndroidEscapeFunc::Obj_Func::visible() const {
    return obj && obj->activeInTree();
}

void AndroidEscapeFunc::AddEscapeFunc(Node& obj, std::function<void()> func) {
    escapeFunc.insert(escapeFunc.begin(), {obj, std::move(func)});
}

void AndroidEscapeFunc::SetFuncNull(const Node& obj) {
    for (Obj_Func& entry : escapeFunc) {
        if (entry.obj.get() == &obj) entry.func = nullptr;
    }
}

void AndroidEscapeFunc::RemoveEscapeFunc(const Node& obj) {
    std::erase_if(escapeFunc, [&obj](const Obj_Func& entry) { return entry.obj.get() == &obj; });
    // Runs only when ten or more entries are left after the removal, so a hidden window in a short
    // stack keeps its entry.
    if (escapeFunc.size() >= kCrowdedStack) std::erase_if(escapeFunc, std::not_fn(&Obj_Func::visible));
}

void AndroidEscapeFunc::EndON() {
    if (endOn) return;
    if (mainGame) mainGame->allSave();
    endOn = true;
}

void AndroidEscapeFunc::UPD() {
    if (platform::Input::state().back.released) {
        if (!offerToWindows()) offerToQuit();
    } else if (endOn && (endTime += platform::Clock::frameTime()) > kQuitDelay) {
        endOn = false;
        platform::Device::requestQuit();
    }
}

bool AndroidEscapeFunc::offerToWindows() {
    // The quit window lies over all the others, so it comes before newer ones.
    auto taker = std::ranges::find_if(
        escapeFunc, [this](const Obj_Func& entry) { return entry.visible() && entry.obj == endKakuninWindow->node(); });
    if (taker == escapeFunc.end()) taker = std::ranges::find_if(escapeFunc, &Obj_Func::visible);
    if (taker == escapeFunc.end()) {
        // Each entry left here belongs to a hidden or vanished node, so none is worth keeping.
        AllRemoveEscapeFunc();
        return false;
    }

    // A copy, since `RemoveEscapeFunc` erases the element behind `taker`. The entry goes before
    // the call, so one that the callback adds for the same node survives. An entry without a
    // callback stays and swallows the key.
    if (const Obj_Func entry = *taker; entry.func) {
        RemoveEscapeFunc(*entry.obj);
        entry.func();
    }
    return true;
}

void AndroidEscapeFunc::offerToQuit() {
    const bool blocked = mainGame && MainTuchCheck::inst && !MainTuchCheck::inst->IsGameTouch();
    if (blocked || endOn || endKakuninWindow->node().activeInTree()) return;
    if (mainGame) mainGame->allSave();
    endKakuninWindow->Open();
}
