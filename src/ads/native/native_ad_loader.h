#pragma once

#include <functional>

#include "platform/scene/component.h"

class NativeAdView;

/// Loads one native ad of its template into the panel's view.
class NativeAdLoader : public platform::Component {
public:
    // Set by the scene.
    int templateIndex = 0;
    NativeAdView* view = nullptr;
    std::function<void()> loadSucceeded, loadFailed, adShown;

    void Load();
};
