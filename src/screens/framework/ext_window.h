#pragma once

#include "platform/scene/component.h"

/// A modal window: it clicks when it opens and closes, and the back key closes it.
class ExtWindow : public platform::Component {
public:
    virtual void Open() = 0;
    virtual void Close() = 0;

protected:
    /// The first step of every `Open`.
    void WinActiveTrueAndEscape();
    /// The first step of every `Close`.
    void WinActiveFalse();
};
