#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {
class Label;
}

/// The curtain with running dots that covers a server exchange. It blocks the play field.
class AllLoadingScreen : public platform::Component {
public:
    static inline AllLoadingScreen* inst = nullptr;
    ~AllLoadingScreen() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene.
    platform::Label* loadText = nullptr;

    bool isON = false;

    void awakeInit() { inst = this; }

    void on();
    void off();

private:
    void onStart() override;
    void onFrame() override;

    std::string loadStr;
    float t = 0;        ///< Seconds towards the next dot.
    std::size_t m = 0;  ///< The dots that show.
};
