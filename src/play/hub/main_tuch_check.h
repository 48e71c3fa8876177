#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class KuesutoMana;

/// Decides whether a touch may act on the play field or the bottom menu.
class MainTuchCheck : public platform::Component {
public:
    static inline MainTuchCheck* inst = nullptr;
    ~MainTuchCheck() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene.
    platform::Handle<platform::Node> optionWindow;
    platform::Handle<platform::Node> uiWallBackObj;
    KuesutoMana* kuestMana = nullptr;

    /// Blocks the play field for as long as `window` is active. A window registers each time it opens.
    void AddNotTouchObj(platform::Handle<platform::Node> window);
    void RemoveNotTouchObj(platform::Handle<platform::Node> window);

    /// False while a window, a curtain or a waiting quest covers the field.
    [[nodiscard]] bool IsGameTouch();
    /// The same for the bottom menu, which also waits for the start of play.
    [[nodiscard]] bool IsMenuTouch() const;

    // Whether a screen point lies over an area of the UI.
    [[nodiscard]] static bool IsBottomMenuAndList(platform::Vec2 point);
    [[nodiscard]] static bool IsSkillButtonTouch(platform::Vec2 point);
    [[nodiscard]] static bool IsTopJump(platform::Vec2 point);

private:
    void onWake() override { inst = this; }

    [[nodiscard]] bool isMessageOrQuestWaiting() const;

    std::vector<platform::Handle<platform::Node>> blockers_;
};
