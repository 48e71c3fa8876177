#pragma once

#include "platform/scene/component.h"
#include "platform/time/task.h"

class OrlaInitMana;
class PimInitMana;
class ZEBInitMana;

/// Starts the ad networks once a run: at the server's word, or six seconds into play when the server says nothing.
class AdsMana : public platform::Component {
public:
    static inline AdsMana* inst = nullptr;
    /// Also forgets what a video that is still playing would call back in the world that it leaves.
    ~AdsMana() override;

    // Set by the scene.
    bool Disabled_OrlaBanner = false;
    bool Disabled_ZEB = false;
    bool Disabled_OrlaReward = false;
    ZEBInitMana* _ZEBInitMana = nullptr;
    OrlaInitMana* _OrlaInitMana = nullptr;
    PimInitMana* _PimInitMana = nullptr;

    /// The server's weights of the two video networks, which start the ads. The banner's values are not used.
    void SetServerInfo(int baGogl, int baApbn, int baPim, int dougaZEB, int dougaOrla);
    /// The weights to use without the server's, which start nothing.
    void SetServerInfo();

    /// Once.
    void StartADInit();
    /// Once.
    void SelectBanner();

private:
    void onWake() override;
    void onStart() override;

    platform::Task AsyncStart();
    platform::Task startUp();

    bool IsStartADInit = false;
    bool isSelectBanner = false;
};
