#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

/// Turns pointer events into callbacks that carry a number, so that one manager can serve many rows or buttons.
class NumberedButton : public platform::Component {
public:
    using Callback = std::function<void(int buttonId)>;

    int buttonId = 0;

protected:
    void tell(const Callback& callback) const {
        if (callback) callback(buttonId);
    }
};

class ButtonScriptEnter : public NumberedButton, public platform::HoverHandler {
public:
    Callback enter, exit;

    void onPointerEnter(const platform::PointerEvent&) override { tell(enter); }
    void onPointerExit(const platform::PointerEvent&) override { tell(exit); }
};

/// For whole list rows. It has no exit event, despite its name.
class ButtonScriptUpDownExit : public NumberedButton, public platform::PressHandler {
public:
    Callback down, up;

    void onPointerDown(const platform::PointerEvent&) override { tell(down); }
    void onPointerUp(const platform::PointerEvent&) override { tell(up); }
};

class ButtonScriptUpDownClick : public NumberedButton, public platform::PressHandler {
public:
    Callback down, up, click;

    void onPointerDown(const platform::PointerEvent&) override { tell(down); }
    void onPointerUp(const platform::PointerEvent&) override { tell(up); }
    void onPointerClick(const platform::PointerEvent&) override { tell(click); }
};

/// All five events.
class ButtonScript : public ButtonScriptUpDownClick, public platform::HoverHandler {
public:
    Callback enter, exit;

    void onPointerEnter(const platform::PointerEvent&) override { tell(enter); }
    void onPointerExit(const platform::PointerEvent&) override { tell(exit); }
};

/// Also logs each event, for finding out why a button does not react.
class TestButtonScript : public ButtonScript {
public:
    void onPointerEnter(const platform::PointerEvent& event) override;
    void onPointerExit(const platform::PointerEvent& event) override;
    void onPointerDown(const platform::PointerEvent& event) override;
    void onPointerUp(const platform::PointerEvent& event) override;
    void onPointerClick(const platform::PointerEvent& event) override;
};
