#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

/// The debug switches, fixed for the run. With all of them off the game runs normally.
class DebugMana : public platform::Component {
public:
    static inline DebugMana* inst = nullptr;
    ~DebugMana() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene: the categories of DebugLog.
    bool isDebugLogGameInit = false;
    bool isDebugLogOther = false;
    bool isDebugLogSave = false;
    bool isDebugLogWWW = false;
    bool isDebugLogAD = false;
    bool isDebugLogReWWW = false;
    bool isDebugLogUpdOrTime = false;

    // Set by the scene.
    bool isDebugLogALL = false;            ///< The log stays on after start-up, and the debug buttons act.
    bool isDisabaleBackend = false;        ///< No login to the backend.
    bool isDisabaleBackendUpload = false;  ///< No user data, events or statistics go to the backend.
    bool isDebugDisabledNet = false;       ///< Every request answers at once with no reply.
    bool isDebugOutPutPlayerData = false;  ///< The save state is dumped at start-up.
    bool isDebugDisabledSyutugen = false;  ///< No hero or soldier appears.
    bool isDebugShortcutButton = false;    ///< `ShortcutButtonObj` stays in the scene.
    platform::Handle<platform::Node> ShortcutButtonObj;

    /// Publishes the switches, and turns the log off unless full logging is on.
    void InitInst();

    /// Reads a switch, all of which are off until `InitInst`: `DebugMana::isOn(&DebugMana::isDebugDisabledNet)`.
    [[nodiscard]] static bool isOn(bool DebugMana::*flag) { return inst && inst->*flag; }
};
