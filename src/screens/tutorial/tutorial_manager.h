#pragma once

#include <string_view>

#include "platform/scene/component.h"

class MainGame;

namespace platform {
class Label;
}

/// The speech bubble that leads a new player through the first steps. It destroys its node when they are done.
class TutorialManager : public platform::Component {
public:
    // Set by the scene.
    platform::Node* objRT = nullptr;  ///< The bubble, inactive while there is no hint.
    platform::Label* objText = nullptr;
    MainGame* mainC = nullptr;

private:
    enum class Mode { Hidden, Welcome, Hero, Soldier };

    void onFrame() override;

    /// Picks the hint that is due.
    void func();
    /// True when that is a change.
    bool enter(Mode next);
    void welcome();
    void pointAt(const platform::Component& tab, std::string_view key, float width);
    void unlockTabs(bool unlocked) const;
    void finish();

    Mode mode = Mode::Hidden;
    float time = 10;  ///< Seconds since the last look; the first is due at once.
};
